/*
 * Maps each part of a failure explanation, its finding, effect and remedy, to one English sentence
 * with placeholders, at compile time. ReportOf in outcome.cpp looks each sentence up, translates
 * it in the report context and fills %1 to %3 in one pass, leaving out any sentence that comes
 * back empty. AddSentences in words.cpp walks these same functions by integer to list every
 * sentence for translators, and stops at the first empty one. So an empty result both marks a part
 * that says nothing and ends that walk.
 */
#pragma once

#include <string_view>

#include "calc/failure_explanation.h"

// What a failure report says: one whole sentence for each part of an explanation, none for
// `None`, so that each is translated whole. In each, %1 is what the screen calls the box to change
// ("R1 on the input side"), %2 the text typed in it, %3 a value to type instead. A no-break space
// keeps a number with its unit.
namespace velnor::panel {

// What is wrong.
constexpr std::string_view SentenceOf(Finding finding) {
  // Every finding has a sentence, so each report has at least this one. A finding whose sentence
  // names no box (no %1), such as NoAttenuation, reads the same whatever box the explanation
  // carries.
  switch (finding) {
    case Finding::NotANumber:
      return "\u201c%2\u201d in %1 is not a number.";
    case Finding::Empty:
      return "%1 is empty.";
    case Finding::TooLarge:
      return "\u201c%2\u201d in %1 is too large in size for the calculator.";
    case Finding::NoAttenuation:
      return "A pad for 0\u00a0dB, or for an attenuation this close to 0\u00a0dB, would need "
             "shunt resistors of infinite value.";
    case Finding::TooFarBelowZero:
      // Here %2 stands before the unit, so the typed text is read as a number of decibels, and no
      // box is named.
      return "\u201c%2\u201d\u00a0dB is too far below 0\u00a0dB for a pad to be computed.";
    case Finding::ResultTooLarge:
      return "A result would be too large for the calculator.";
    case Finding::CancelsLoad:
      return "%1 cancels the system impedance: in parallel they divide by zero.";
    case Finding::CancelsRestOfNetwork:
      return "%1 cancels the rest of the network, exactly or too nearly for the calculator to "
             "tell, so there is no input impedance to show.";
    case Finding::CancelsOutputSide:
      return "%1 cancels the output side of the network, or nearly, which shorts the input, so "
             "there is no level ratio.";
    case Finding::EmptyCountsAsZero:
      return "%1 is empty, which counts as 0\u00a0\u03a9.";
    case Finding::WordsCountAsZero:
      return "%1 holds \u201c%2\u201d, which is not a number and counts as 0\u00a0\u03a9.";
    case Finding::IsZero:
      return "%1 is 0\u00a0\u03a9.";
    case Finding::Holds:
      return "%1 holds \u201c%2\u201d.";
    case Finding::ValuesInvertOutput:
      return "These values turn the output upside down (a negative voltage ratio), which has no "
             "level in dB.";
    case Finding::NegativeValueInvertsOutput:
      return "The negative value in %1 turns the output upside down (a negative voltage ratio), "
             "which has no level in dB.";
    case Finding::CannotComplete:
      return "The calculation cannot be completed with these values.";
  }
  // Reached only for a value outside the listed cases, such as one past the last when AddSentences
  // counts upward; the empty view ends its loop.
  return {};
}

// What that does to the network.
constexpr std::string_view SentenceOf(Effect effect) {
  switch (effect) {
    case Effect::None:
      // Empty, so ReportOf leaves the effect out and the report goes straight from finding to
      // remedy.
      return {};
    case Effect::ShortsInput:
      return "It shorts the input, so no signal passes and there is no level ratio.";
    case Effect::ShortCarriedToInput:
      return "It shorts the output, and R2, at 0\u00a0\u03a9, carries that short to the input: no "
             "signal passes, so there is no level ratio.";
    case Effect::ShortsOutput:
      return "It shorts the output: no signal reaches the load, so there is no level ratio in "
             "dB.";
  }
  return {};
}

// What to do.
constexpr std::string_view SentenceOf(Remedy remedy) {
  switch (remedy) {
    case Remedy::None:
      return {};
    case Remedy::TypeANumber:
      return "Type a number alone in %1, such as %3, with no unit.";
    case Remedy::TypeAResistance:
      // %3 stands before a no-break space and kΩ, so it is meant to be filled with a bare number.
      return "Type a resistance such as 300, 4k7 or %3\u00a0k\u03a9 in %1.";
    case Remedy::TypeASmallerNumber:
      return "Type a smaller number in %1, such as %3.";
    case Remedy::TypeAnAttenuationAbove0:
      return "Type an attenuation above 0\u00a0dB, such as %3.";
    case Remedy::TypeAnAttenuation:
      return "Type an attenuation such as %3.";
    case Remedy::UseASmallerValue:
      return "Use a smaller value in %1.";
    case Remedy::Change:
      return "Change %1.";
    case Remedy::TypeAnotherValue:
      return "Type another value in %1.";
    case Remedy::UseAPositiveValue:
      return "Use a positive value in %1.";
    case Remedy::Check:
      return "Check %1.";
  }
  // As above, empty for any value past the last case.
  return {};
}

}  // namespace velnor::panel
