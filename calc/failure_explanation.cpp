#include "calc/failure_explanation.h"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "calc/number_scan.h"
#include "calc/number_text.h"

namespace velnor {
namespace {

// The box to change, and the report's parts that say why.
struct Blamed {
  Box box;
  Finding finding;
  Effect effect;
  Remedy remedy;
};

// A box whose text could not be read.
Blamed Unreadable(CalcFailure kind, Box box, const FormFields& fields) {
  const bool resistor = IsResistor(box);
  if (kind == CalcFailure::Overflow) {
    return {box, Finding::TooLarge, Effect::None,
            resistor ? Remedy::TypeAResistance : Remedy::TypeASmallerNumber};
  }
  if (!resistor && scan::HoldsOnlyBlanks(fields.read(box))) {
    return {box, Finding::Empty, Effect::None, Remedy::TypeANumber};
  }
  return {box, Finding::NotANumber, Effect::None,
          resistor ? Remedy::TypeAResistance : Remedy::TypeANumber};
}

// How a box that shorts a side of the network reads to the user: a resistor box that is empty or
// holds no digit counts as 0 Ω.
Finding HowShown(const FormFields& fields, Box box, double value) {
  const std::string text = fields.read(box);
  if (scan::HoldsOnlyBlanks(text)) {
    return Finding::EmptyCountsAsZero;
  }
  if (value != 0) {
    return Finding::Holds;
  }
  const bool noDigit =
      scan::ScanLeading(text, fields.decimalMark()).kind == scan::Number::Kind::None;
  return noDigit ? Finding::WordsCountAsZero : Finding::IsZero;
}

// A box that reads as a short, and what that short does.
Blamed Shorting(Box box, Effect effect, const Used& used, const FormFields& fields) {
  return {box, HowShown(fields, box, used[box]), effect,
          box == Box::Z0 ? Remedy::TypeAnotherValue : Remedy::Change};
}

// Where the output is shorted: the smaller of the output shunt and the load, the shunt among
// equals.
Box OutputShort(const Used& used) {
  return std::fabs(used[Box::R3]) <= std::fabs(used[Box::Z0]) ? Box::R3 : Box::Z0;
}

// The largest in size of the numbers that made a result out of range, the first named among
// equals: the number to bring down.
Box Largest(const Used& used) {
  Operand found = used.outOfRangeSuspects().front();
  for (const Operand& operand : used.outOfRangeSuspects()) {
    if (std::fabs(operand.value) > std::fabs(found.value)) {
      found = operand;
    }
  }
  return found.box;
}

// A shorted input. A shorted output, carried to the input by a 0 Ω series resistor, is the
// output's short; else the smaller of the two parallel branches shorts the input: the input shunt,
// or the through branch that the series resistor cancels.
Blamed InputShort(const Used& used, const FormFields& fields) {
  if (used[Box::R1] != 0 && used.outputBranch() == 0 && used[Box::R2] == 0) {
    return Shorting(OutputShort(used), Effect::ShortCarriedToInput, used, fields);
  }
  if (std::fabs(used[Box::R1]) <= std::fabs(used.throughBranch())) {
    return Shorting(Box::R1, Effect::ShortsInput, used, fields);
  }
  return {Box::R2, Finding::CancelsOutputSide, Effect::None, Remedy::Change};
}

Blamed Blame(const CalcError& error, Step step, const FormFields& fields) {
  const Used& used = error.used();
  if (step != Step::Reading && error.kind() == CalcFailure::Overflow) {
    return {Largest(used), Finding::ResultTooLarge, Effect::None, Remedy::UseASmallerValue};
  }
  switch (step) {
    case Step::Reading:
      return Unreadable(error.kind(), used.operands().front().box, fields);
    case Step::ShuntFactor:
      return {Box::dB, Finding::NoAttenuation, Effect::None, Remedy::TypeAnAttenuationAbove0};
    case Step::SeriesValue:
      return {Box::dB, Finding::TooFarBelowZero, Effect::None, Remedy::TypeAnAttenuation};
    case Step::ShuntValue:
    case Step::PowerRatio:
    case Step::SeriesHalfExcess:
    case Step::ThroughBranch:
      // Only a result out of range, met above, stops these.
      return {used.operands().front().box, Finding::CannotComplete, Effect::None, Remedy::Check};
    case Step::OutputBranch:
      return {Box::R3, Finding::CancelsLoad, Effect::None, Remedy::Change};
    case Step::InputImpedance:
      if (used[Box::R1] != 0) {
        return {Box::R1, Finding::CancelsRestOfNetwork, Effect::None, Remedy::Change};
      }
      return InputShort(used, fields);
    case Step::InputShorted:
      return InputShort(used, fields);
    case Step::VoltageRatio:
      // A level ratio that the typed values do not determine: the through branch nearly cancels.
      return {Box::R2, Finding::CancelsOutputSide, Effect::None, Remedy::Change};
    case Step::InverseVoltageRatio:
      return Shorting(OutputShort(used), Effect::ShortsOutput, used, fields);
    case Step::LevelRatio:
      // The output is inverted: by a negative series resistor, output shunt or load, else by
      // the values together.
      for (Box box : {Box::R2, Box::R3, Box::Z0}) {
        if (used[box] < 0) {
          return {box, Finding::NegativeValueInvertsOutput, Effect::None,
                  Remedy::UseAPositiveValue};
        }
      }
      return {Box::R1, Finding::ValuesInvertOutput, Effect::None, Remedy::None};
  }
  return {used.operands().front().box, Finding::CannotComplete, Effect::None, Remedy::Check};
}

// The text as the report quotes it: at most 30 characters, a long one cut to 29 and an ellipsis.
std::string Shortened(std::string_view text) {
  constexpr std::size_t kLongest = 30;
  std::size_t characters = 0;
  std::size_t cutAt = text.size();
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool startsCharacter = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (!startsCharacter) {
      continue;
    }
    if (characters == kLongest - 1) {
      cutAt = at;
    }
    if (++characters > kLongest) {
      return std::string(text.substr(0, cutAt)) + "\u2026";
    }
  }
  return std::string(text);
}

// What to type instead: the window's own opening values for the top boxes, and a resistance
// written with a decimal mark for the resistor boxes.
std::string ExampleFor(Box box, char decimalMark) {
  if (IsResistor(box)) {
    return NumberText(2.2, decimalMark);
  }
  return box == Box::dB ? "3" : "50";
}

}  // namespace

Explanation Explain(const CalcError& error, const FormFields& fields) {
  // A failure of a lone operation, met outside the steps of a calculation, names no box.
  if (!error.step() || error.used().operands().empty()) {
    return {.kind = error.kind(),
            .box = std::nullopt,
            .finding = Finding::CannotComplete,
            .effect = Effect::None,
            .remedy = Remedy::None,
            .typed = {},
            .example = {}};
  }
  const Blamed blamed = Blame(error, *error.step(), fields);
  return {.kind = error.kind(),
          .box = blamed.box,
          .finding = blamed.finding,
          .effect = blamed.effect,
          .remedy = blamed.remedy,
          .typed = Shortened(fields.read(blamed.box)),
          .example = ExampleFor(blamed.box, fields.decimalMark())};
}

}  // namespace velnor
