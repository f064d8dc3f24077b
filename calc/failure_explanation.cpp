#include "calc/failure_explanation.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "calc/bounded_math.h"
#include "calc/box_numbers.h"
#include "calc/number_scan.h"

namespace velnor {
namespace {

constexpr double kUnread = std::numeric_limits<double>::quiet_NaN();

// The boxes' numbers as the calculations read them; not a number where a box cannot be read.
class Values {
 public:
  explicit Values(const FormFields& fields) {
    for (Box box : kAllBoxes) {
      try {
        numbers_[IndexOf(box)] = NumberIn(fields, box);
      } catch (const CalcError&) {
        numbers_[IndexOf(box)] = kUnread;
      }
    }
  }

  double operator[](Box box) const { return numbers_[IndexOf(box)]; }

  // The analysis's branches, computed as it computes them; not a number where they fail.
  double outputBranch() const {
    return Computed([&] { return OutputBranch().value; });
  }
  double throughBranch() const {
    return Computed([&] { return Sum(OutputBranch(), Typed((*this)[Box::R2])).value; });
  }

  // The largest in size, the first named among equals: the number to bring down.
  Box largest(std::span<const Box> boxes) const {
    Box found = boxes.front();
    for (Box box : boxes) {
      if (std::fabs((*this)[box]) > std::fabs((*this)[found])) {
        found = box;
      }
    }
    return found;
  }

 private:
  static std::size_t IndexOf(Box box) { return static_cast<std::size_t>(box); }

  Bounded OutputBranch() const {
    return Parallel(Typed((*this)[Box::Z0]), Typed((*this)[Box::R3]));
  }

  template <typename Compute>
  static double Computed(Compute compute) {
    try {
      return compute();
    } catch (const CalcError&) {
      return kUnread;
    }
  }

  std::array<double, kAllBoxes.size()> numbers_{};
};

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\r\v\f") == std::string_view::npos;
}

// How a box that shorts a side of the network reads to the user.
enum class ShownAs { Empty, Words, Zero, Number };

ShownAs HowShown(const FormFields& fields, Box box, double value) {
  const std::string text = fields.read(box);
  if (IsBlank(text)) {
    return ShownAs::Empty;
  }
  if (value != 0) {
    return ShownAs::Number;
  }
  const bool noDigit =
      scan::ScanLeading(text, fields.decimalMark()).kind == scan::Number::Kind::None;
  return noDigit ? ShownAs::Words : ShownAs::Zero;
}

// The reason among four that says how the box reads.
Reason AsShown(ShownAs shown, Reason empty, Reason words, Reason zero, Reason number) {
  switch (shown) {
    case ShownAs::Empty:
      return empty;
    case ShownAs::Words:
      return words;
    case ShownAs::Zero:
      return zero;
    case ShownAs::Number:
      break;
  }
  return number;
}

struct Blamed {
  Box box;
  Reason reason;
};

// The box whose text could not be read, and why.
Blamed Unreadable(const CalcError& error, Box box, const FormFields& fields) {
  const bool resistor = IsResistor(box);
  if (error.kind() == CalcFailure::Overflow) {
    return {box, resistor ? Reason::ResistanceTooLarge : Reason::NumberTooLarge};
  }
  if (!resistor && IsBlank(fields.read(box))) {
    return {box, Reason::EmptyNumber};
  }
  return {box, resistor ? Reason::NotAResistance : Reason::NotANumber};
}

// The boxes whose numbers a step works on: a result out of range is laid at the largest.
std::span<const Box> OperandsOf(Step step) {
  static constexpr Box kAttenuation[] = {Box::dB};
  static constexpr Box kDesign[] = {Box::Z0, Box::dB};
  static constexpr Box kOutputBranch[] = {Box::Z0, Box::R3};
  static constexpr Box kThroughBranch[] = {Box::R2, Box::R3, Box::Z0};
  static constexpr Box kInputImpedance[] = {Box::R1, Box::R2};
  static constexpr Box kInverseRatio[] = {Box::R2, Box::R3};
  switch (step) {
    case Step::ShuntFactor:
    case Step::PowerRatio:
      return kAttenuation;
    case Step::ShuntValue:
    case Step::SeriesHalfExcess:
    case Step::SeriesValue:
      return kDesign;
    case Step::OutputBranch:
      return kOutputBranch;
    case Step::ThroughBranch:
    case Step::VoltageRatio:
      return kThroughBranch;
    case Step::InverseVoltageRatio:
      return kInverseRatio;
    default:
      break;
  }
  return kInputImpedance;
}

Blamed Blame(const CalcError& error, Step step, const FormFields& fields) {
  if (step <= Reading(Box::Loss)) {
    return Unreadable(error, static_cast<Box>(step), fields);
  }
  const Values values(fields);
  if (error.kind() == CalcFailure::Overflow) {
    return {values.largest(OperandsOf(step)), Reason::ResultTooLarge};
  }
  // Where the output is shorted: the smaller of the output shunt and the load, the shunt among
  // equals.
  const Box outputShort =
      std::fabs(values[Box::R3]) <= std::fabs(values[Box::Z0]) ? Box::R3 : Box::Z0;
  const ShownAs outputShortShown = HowShown(fields, outputShort, values[outputShort]);
  const bool loadShorts = outputShort == Box::Z0;
  switch (step) {
    case Step::ShuntFactor:
      return {Box::dB, Reason::NoAttenuation};
    case Step::SeriesValue:
      return {Box::dB, Reason::PowerRatioZero};
    case Step::OutputBranch:
      return {Box::R3, Reason::OutputShuntCancelsLoad};
    case Step::InputImpedance:
      if (values[Box::R1] != 0) {
        return {Box::R1, Reason::InputShuntCancelsRest};
      }
      [[fallthrough]];
    case Step::InputShorted: {
      // A shorted output, carried to the input by a 0 Ω series resistor, is the output's short;
      // else the smaller of the two parallel branches shorts the input: the input shunt, or the
      // through branch that the series resistor cancels.
      if (values[Box::R1] != 0 && values.outputBranch() == 0 && values[Box::R2] == 0) {
        // The load is read whole: it is never empty, nor words.
        return {outputShort, loadShorts
                                 ? AsShown(outputShortShown, Reason::ZeroLoadShortAtInput,
                                           Reason::ZeroLoadShortAtInput,
                                           Reason::ZeroLoadShortAtInput, Reason::LoadShortAtInput)
                                 : AsShown(outputShortShown, Reason::EmptyOutputShuntShortAtInput,
                                           Reason::WordsInOutputShuntShortAtInput,
                                           Reason::ZeroOutputShuntShortAtInput,
                                           Reason::OutputShuntShortAtInput)};
      }
      if (std::fabs(values[Box::R1]) <= std::fabs(values.throughBranch())) {
        return {Box::R1,
                AsShown(HowShown(fields, Box::R1, values[Box::R1]),
                        Reason::EmptyInputShuntShortsInput, Reason::WordsInInputShuntShortInput,
                        Reason::ZeroInputShuntShortsInput, Reason::InputShuntShortsInput)};
      }
      return {Box::R2, Reason::SeriesCancelsOutputSide};
    }
    case Step::VoltageRatio:
      // A level ratio that the typed values do not determine: the through branch nearly cancels.
      return {Box::R2, Reason::SeriesCancelsOutputSide};
    case Step::InverseVoltageRatio:
      return {outputShort,
              loadShorts
                  ? AsShown(outputShortShown, Reason::ZeroLoadShortsOutput,
                            Reason::ZeroLoadShortsOutput, Reason::ZeroLoadShortsOutput,
                            Reason::LoadShortsOutput)
                  : AsShown(outputShortShown, Reason::EmptyOutputShuntShortsOutput,
                            Reason::WordsInOutputShuntShortOutput,
                            Reason::ZeroOutputShuntShortsOutput, Reason::OutputShuntShortsOutput)};
    case Step::LevelRatio:
      // The output is inverted: by a negative series resistor, output shunt or load, else by
      // the values together.
      for (Box box : {Box::R2, Box::R3, Box::Z0}) {
        if (values[box] < 0) {
          return {box, Reason::NegativeValueInvertsOutput};
        }
      }
      return {Box::R1, Reason::ValuesInvertOutput};
    default:
      break;
  }
  return {OperandsOf(step).front(), Reason::CannotCompleteHere};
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
  if (!error.step()) {
    return {.kind = error.kind(),
            .box = std::nullopt,
            .reason = Reason::CannotComplete,
            .typed = {},
            .example = {}};
  }
  const Blamed blamed = Blame(error, *error.step(), fields);
  return {.kind = error.kind(),
          .box = blamed.box,
          .reason = blamed.reason,
          .typed = Shortened(fields.read(blamed.box)),
          .example = ExampleFor(blamed.box, fields.decimalMark())};
}

std::string Filled(std::string_view sentence, std::string_view box, std::string_view typed,
                   std::string_view example) {
  std::string filled;
  filled.reserve(sentence.size() + box.size() * 2 + typed.size() + example.size());
  for (std::size_t at = 0; at < sentence.size(); ++at) {
    const char next = at + 1 < sentence.size() ? sentence[at + 1] : '\0';
    if (sentence[at] == '%' && next >= '1' && next <= '3') {
      filled += next == '1' ? box : next == '2' ? typed : example;
      ++at;
    } else {
      filled += sentence[at];
    }
  }
  return filled;
}

}  // namespace velnor
