/*
 * Holds, for each reason a failure report can give, one English sentence with slots %1, %2 and %3,
 * in a table that the reason's own number indexes. SentenceOf reads the row at that index, and the
 * compile-time check below the table keeps each row at its reason's place. The reasons are finer
 * than the findings of calc/failure_explanation.h: each short is split by where it acts (input,
 * output carried to the input, output), by which box makes it, and by how that box reads.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// What a failure report tells the user, one whole sentence (or two) for each reason, so that each
// can be translated whole. In each: %1 is what the screen calls the box to change ("R1 on the input
// side"), %2 the text typed in it, %3 an example value to type instead. Every front end fills them
// with Filled() (calc/failure_explanation.h); the desktop translates each sentence first.
namespace velnor {

// Each value is the index of its sentence in kReasonSentences. A new reason therefore needs a row
// at the same place and a larger array size, and inserting one shifts every later index.
enum class Reason {
  // A box's text cannot be read.
  NotANumber,
  // For the resistor boxes, which take a unit after the number; NotANumber is for dB and Z0, which
  // want the number alone.
  NotAResistance,
  // Only for a box that wants a number alone: an empty resistor box counts as 0 Ω and, where that
  // matters, is reported by one of the short reasons below.
  EmptyNumber,
  NumberTooLarge,
  ResistanceTooLarge,
  // The design.
  NoAttenuation,
  // Its sentence puts %2 straight before "dB", so it expects the dB box's text, the box the
  // design's series value step blames.
  PowerRatioZero,
  // %1 is the largest in size of the numbers that made the result; the sentence quotes no text.
  ResultTooLarge,
  // The analysis.
  OutputShuntCancelsLoad,
  InputShuntCancelsRest,
  // The reasons for each short run empty, words, zero, then a typed number, as the findings
  // EmptyCountsAsZero, WordsCountAsZero, IsZero and Holds do. Only the words and number rows quote
  // %2: an empty box has nothing to quote, and a zero needs no quote.
  EmptyInputShuntShortsInput,
  WordsInInputShuntShortInput,
  ZeroInputShuntShortsInput,
  InputShuntShortsInput,
  // Blamed on R2 when it cancels, or all but cancels, the output branch; its sentence quotes no
  // text.
  SeriesCancelsOutputSide,
  // Here R2 at 0 Ω carries an output short to the input; the sentences name R2 in words, since %1
  // is the output shunt or load that makes the short.
  EmptyOutputShuntShortAtInput,
  WordsInOutputShuntShortAtInput,
  ZeroOutputShuntShortAtInput,
  OutputShuntShortAtInput,
  // The load's rows end with "Type another value", not "Change", since Z0 is the system's
  // impedance and not the pad's. The load has no empty or wordless rows: only resistor boxes count
  // those as 0 Ω.
  ZeroLoadShortAtInput,
  LoadShortAtInput,
  EmptyOutputShuntShortsOutput,
  WordsInOutputShuntShortOutput,
  ZeroOutputShuntShortsOutput,
  OutputShuntShortsOutput,
  ZeroLoadShortsOutput,
  LoadShortsOutput,
  // Its sentence uses no slot: no one value is to blame, so it names no box and gives no remedy.
  ValuesInvertOutput,
  NegativeValueInvertsOutput,
  // Anything else.
  CannotCompleteHere,
  CannotComplete,
};

// The reason is kept beside its sentence so that the order check below can compare a row's reason
// with the row's index.
struct ReasonSentence {
  Reason reason;
  std::string_view sentence;
};

// The size counts the reasons, so a row too many fails to compile. %3 is the example for the
// blamed box: 3 for dB, 50 for Z0, and 2.2 written with the user's decimal mark for a resistor
// box.
inline constexpr std::array<ReasonSentence, 31> kReasonSentences{{
    {.reason = Reason::NotANumber,
     .sentence = "\u201c%2\u201d in %1 is not a number. Type a number alone in %1, such as %3, "
                 "with no unit."},
    {.reason = Reason::NotAResistance,
     .sentence = "\u201c%2\u201d in %1 is not a number. Type a resistance such as 300, 4k7 or %3 "
                 "k\u03a9 in %1."},
    {.reason = Reason::EmptyNumber,
     .sentence = "%1 is empty. Type a number alone in %1, such as %3, with no unit."},
    {.reason = Reason::NumberTooLarge,
     .sentence = "\u201c%2\u201d in %1 is too large in size for the calculator. Type a smaller "
                 "number in %1, such as %3."},
    {.reason = Reason::ResistanceTooLarge,
     .sentence = "\u201c%2\u201d in %1 is too large in size for the calculator. Type a resistance "
                 "such as 300, 4k7 or %3 k\u03a9 in %1."},
    {.reason = Reason::NoAttenuation,
     .sentence = "A pad for 0 dB, or for an attenuation this close to 0 dB, would need shunt "
                 "resistors of infinite value. Type an attenuation above 0 dB, such as %3."},
    {.reason = Reason::PowerRatioZero,
     .sentence = "\u201c%2\u201d dB is too far below 0 dB for a pad to be computed. Type an "
                 "attenuation such as %3."},
    {.reason = Reason::ResultTooLarge,
     .sentence = "A result would be too large for the calculator. Use a smaller value in %1."},
    {.reason = Reason::OutputShuntCancelsLoad,
     .sentence = "%1 cancels the system impedance: in parallel they divide by zero. Change %1."},
    {.reason = Reason::InputShuntCancelsRest,
     .sentence = "%1 cancels the rest of the network, exactly or too nearly for the calculator to "
                 "tell, so it has no input impedance to show. Change %1."},
    {.reason = Reason::EmptyInputShuntShortsInput,
     .sentence = "%1 is empty, which counts as 0 \u03a9, and shorts the input, so no signal passes "
                 "and there is no level ratio. Change %1."},
    {.reason = Reason::WordsInInputShuntShortInput,
     .sentence =
         "%1 holds \u201c%2\u201d, which is not a number and counts as 0 \u03a9, and shorts "
         "the input, so no signal passes and there is no level ratio. Change %1."},
    {.reason = Reason::ZeroInputShuntShortsInput,
     .sentence = "%1 is 0 \u03a9 and shorts the input, so no signal passes and there is no level "
                 "ratio. Change %1."},
    {.reason = Reason::InputShuntShortsInput,
     .sentence =
         "%1 holds \u201c%2\u201d and shorts the input, so no signal passes and there is no "
         "level ratio. Change %1."},
    {.reason = Reason::SeriesCancelsOutputSide,
     .sentence = "%1 cancels the output side of the network, or nearly, which shorts the input, so "
                 "there is no level ratio. Change %1."},
    {.reason = Reason::EmptyOutputShuntShortAtInput,
     .sentence = "%1 is empty, which counts as 0 \u03a9, and shorts the output, and R2, at 0 "
                 "\u03a9, carries that short to the input: no signal passes, so there is no level "
                 "ratio. Change %1."},
    {.reason = Reason::WordsInOutputShuntShortAtInput,
     .sentence =
         "%1 holds \u201c%2\u201d, which is not a number and counts as 0 \u03a9, and shorts "
         "the output, and R2, at 0 \u03a9, carries that short to the input: no signal "
         "passes, so there is no level ratio. Change %1."},
    {.reason = Reason::ZeroOutputShuntShortAtInput,
     .sentence = "%1 is 0 \u03a9 and shorts the output, and R2, at 0 \u03a9, carries that short to "
                 "the input: no signal passes, so there is no level ratio. Change %1."},
    {.reason = Reason::OutputShuntShortAtInput,
     .sentence = "%1 holds \u201c%2\u201d and shorts the output, and R2, at 0 \u03a9, carries that "
                 "short to the input: no signal passes, so there is no level ratio. Change %1."},
    {.reason = Reason::ZeroLoadShortAtInput,
     .sentence = "%1 is 0 \u03a9 and shorts the output, and R2, at 0 \u03a9, carries that short to "
                 "the input: no signal passes, so there is no level ratio. Type another value in "
                 "%1."},
    {.reason = Reason::LoadShortAtInput,
     .sentence = "%1 holds \u201c%2\u201d and shorts the output, and R2, at 0 \u03a9, carries that "
                 "short to the input: no signal passes, so there is no level ratio. Type another "
                 "value in %1."},
    {.reason = Reason::EmptyOutputShuntShortsOutput,
     .sentence = "%1 is empty, which counts as 0 \u03a9, and shorts the output: no signal reaches "
                 "the load, so there is no level ratio in dB. Change %1."},
    {.reason = Reason::WordsInOutputShuntShortOutput,
     .sentence =
         "%1 holds \u201c%2\u201d, which is not a number and counts as 0 \u03a9, and shorts "
         "the output: no signal reaches the load, so there is no level ratio in dB. Change "
         "%1."},
    {.reason = Reason::ZeroOutputShuntShortsOutput,
     .sentence = "%1 is 0 \u03a9 and shorts the output: no signal reaches the load, so there is no "
                 "level ratio in dB. Change %1."},
    {.reason = Reason::OutputShuntShortsOutput,
     .sentence = "%1 holds \u201c%2\u201d and shorts the output: no signal reaches the load, so "
                 "there is no level ratio in dB. Change %1."},
    {.reason = Reason::ZeroLoadShortsOutput,
     .sentence = "%1 is 0 \u03a9 and shorts the output: no signal reaches the load, so there is no "
                 "level ratio in dB. Type another value in %1."},
    {.reason = Reason::LoadShortsOutput,
     .sentence = "%1 holds \u201c%2\u201d and shorts the output: no signal reaches the load, so "
                 "there is no level ratio in dB. Type another value in %1."},
    {.reason = Reason::ValuesInvertOutput,
     .sentence = "These values turn the output upside down (a negative voltage ratio), which has "
                 "no level in dB."},
    {.reason = Reason::NegativeValueInvertsOutput,
     .sentence = "The negative value in %1 turns the output upside down (a negative voltage "
                 "ratio), which has no level in dB. Use a positive value in %1."},
    {.reason = Reason::CannotCompleteHere,
     .sentence = "The calculation cannot be completed with these values. Check %1."},
    {.reason = Reason::CannotComplete,
     .sentence = "The calculation cannot be completed with these values."},
}};

// The table's rows stand in the order of their reasons.
static_assert([] {
  // Runs at compile time: a row whose reason differs from its index makes the static_assert fail,
  // so SentenceOf can index the table without searching it.
  for (std::size_t i = 0; i < kReasonSentences.size(); ++i) {
    if (static_cast<std::size_t>(kReasonSentences[i].reason) != i) {
      return false;
    }
  }
  return true;
}());

// Takes the row at the reason's index; this is right only because of the order check above, and
// only for values within the table.
constexpr std::string_view SentenceOf(Reason reason) {
  return kReasonSentences[static_cast<std::size_t>(reason)].sentence;
}

}  // namespace velnor
