#pragma once

#include <optional>
#include <string>

#include "calc/failure.h"
#include "calc/form_fields.h"

// Why a calculation failed, for the user: the box to change, what it holds or what the values do,
// what that does to the network, and what to do. Each part is one whole sentence of a report; the
// words are the front ends' (panel/report_sentences.h).
namespace velnor {

// What is wrong: what the box to change holds, or what the values do.
enum class Finding {
  // A box's text that cannot be read.
  NotANumber,
  Empty,     // a box that wants a number alone holds nothing but blanks
  TooLarge,  // beyond the range of a double
  // The design.
  NoAttenuation,    // 0 dB, or so near it that the shunts would be infinite
  TooFarBelowZero,  // an attenuation whose power ratio is 0
  ResultTooLarge,   // of the design or the analysis
  // The analysis.
  CancelsLoad,           // the output shunt cancels the load: the output branch divides by 0
  CancelsRestOfNetwork,  // the input shunt cancels the through branch: no input impedance
  CancelsOutputSide,     // the series resistor cancels, or all but cancels, the output branch
  // How a box that makes a short reads.
  EmptyCountsAsZero,  // a resistor box with nothing in it
  WordsCountAsZero,   // a resistor box with no digit
  IsZero,
  Holds,               // a number, too small for the input or the output to be told from a short
  ValuesInvertOutput,  // a negative voltage ratio, no one value to blame
  NegativeValueInvertsOutput,  // a negative voltage ratio from one negative value
  // Anything else.
  CannotComplete,
};

// What a box that reads as a short does to the network.
enum class Effect {
  None,
  ShortsInput,          // no signal passes
  ShortCarriedToInput,  // the output's short, carried to the input by a series resistor of 0 Ω
  ShortsOutput,         // no signal reaches the load
};

// What to do.
enum class Remedy {
  None,
  TypeANumber,      // a number alone, such as %3
  TypeAResistance,  // such as 300, 4k7 or %3 kΩ
  TypeASmallerNumber,
  TypeAnAttenuationAbove0,
  TypeAnAttenuation,
  UseASmallerValue,
  Change,
  TypeAnotherValue,  // for the load, which is the system's, not the pad's
  UseAPositiveValue,
  Check,
};

struct Explanation {
  CalcFailure kind;
  std::optional<Box> box;  // the box to change; every failure of a calculation names one
  Finding finding;
  Effect effect = Effect::None;
  Remedy remedy = Remedy::None;
  std::string typed;    // that box's text, shortened where it is long
  std::string example;  // a value to type instead, written with the user's decimal mark
};

// Explains a failure of Solve or SolveMine from the step at which it was met and what that step
// used; the box to change is quoted from `fields` as the calculation left it.
Explanation Explain(const CalcError& error, const FormFields& fields);

}  // namespace velnor
