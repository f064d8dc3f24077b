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
  NotANumber,  // “%2” in %1 is not a number.
  Empty,       // %1 is empty.
  TooLarge,    // “%2” in %1 is too large in size for the calculator.
  // The design.
  NoAttenuation,    // a pad for 0 dB would need infinite shunts
  TooFarBelowZero,  // “%2” dB is too far below 0 dB
  ResultTooLarge,   // a result would be too large
  // The analysis.
  CancelsLoad,                 // the output shunt cancels the system impedance
  CancelsRestOfNetwork,        // the input shunt cancels the rest: no input impedance
  CancelsOutputSide,           // the series resistor cancels the output side, shorting the input
  EmptyCountsAsZero,           // %1 is empty, which counts as 0 Ω.
  WordsCountAsZero,            // %1 holds “%2”, which is not a number and counts as 0 Ω.
  IsZero,                      // %1 is 0 Ω.
  Holds,                       // %1 holds “%2”.
  ValuesInvertOutput,          // the values together give a negative voltage ratio
  NegativeValueInvertsOutput,  // the negative value in %1 gives one
  // Anything else.
  CannotComplete,
};

// What a box that reads as a short does to the network.
enum class Effect {
  None,
  ShortsInput,          // no signal passes
  ShortCarriedToInput,  // the output's short, carried to the input by R2 at 0 Ω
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
