/*
 * Runs the panel's two commands on in-memory boxes and checks what the user is told. Each case in
 * the table stands for one way typed values make a calculation fail. It starts from the window's
 * opening texts, writes its own texts and decimal mark over them, and runs one command. It then
 * compares the report's headline, the box the report points at and the joined detail text. Other
 * tests give Run a translation callback and record what it asks for, check how Report joins
 * sentences, and check the spoken summary and the texts written back after a successful design or
 * analysis.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "panel/outcome.h"
#include "tests/calc/calculation_cases.h"

// Every way typed values make a calculation fail, named once, with what the report then says in
// English, written out here as a user reads it: the boxes are called as the screen calls them.
// Two parts of a report no typed values reach are left out: values that invert the output with
// none of them negative, and the last resort "Check %1".
namespace velnor::panel {
namespace {

using layout::Command;

// One expected failure: the command and the typed texts that reach it, and the report that should
// come back.
struct ReportCase {
  // The generator at the instantiation turns this into the gtest parameter name, so it must be
  // unique in kReports and hold only letters, digits and underscores.
  const char* name;
  // Solve designs a pad from Desired Attenuation and System Impedance and writes the resistors.
  // SolveMine analyses the typed resistors into an input impedance and a level ratio, as the last
  // two tests show.
  Command command;
  std::vector<std::pair<Box, std::string_view>> typed;  // over the window's opening texts
  // Compared exactly. The cases use four headlines: Not a number, Number too large, Division by
  // zero and No real result.
  std::string headline;
  // The box the report points at, as an enum value, while the text names it as the screen does.
  // Box::R1 reads as R1 on the input side and Box::R3 as R1 on the output side, so a case that
  // blames R3 says R1.
  std::optional<Box> boxToChange;
  // The expected Report::detail(): the report's sentences joined, in English with one space
  // between them, after the box names, typed texts and example values have been put in.
  std::string detail;
  // Decimal mark of the boxes. With ',' a typed 0,001 reads as a number, and the example
  // resistance in the report is written 2,2 rather than 2.2, as the two comma cases show.
  char decimalMark = '.';
};

// gtest finds this overload by argument-dependent lookup and prints a parameter with it in failure
// messages. Printing only the name keeps the typed texts, some of them long, out of the log.
void PrintTo(const ReportCase& c, std::ostream* out) {
  *out << c.name;
}

// The window's texts when it opens, with the case's written over them.
MemoryFormFields Boxes(const ReportCase& c) {
  // Starts from the texts the window opens with, so a case lists only the boxes it must change to
  // reach its failure, and every other box keeps its opening text.
  MemoryFormFields fields = checks::InitialTexts();
  // Run takes no decimal mark of its own here, so the mark travels with the fields it reads.
  fields.setDecimalMark(c.decimalMark);
  // Each pair overwrites that box's opening text, in the order listed.
  for (const auto& [box, text] : c.typed) {
    fields.write(box, text);
  }
  return fields;
}

class Reports : public testing::TestWithParam<ReportCase> {};

TEST_P(Reports, SayWhatIsWrongWhatItDoesAndWhatToChange) {
  const ReportCase& c = GetParam();
  MemoryFormFields fields = Boxes(c);
  // No translation callback is passed, and every expected text is in English.
  const Outcome outcome = panel::Run(c.command, fields);
  // ASSERT rather than EXPECT: a run that completed has no report to compare, so the case stops
  // here. In SeriesNearlyCancelsOutputSide, 54e9 in parallel with 54e9 is 27e9, and R2 leaves only
  // 0.005 of it, yet the report matches the one for an exact cancel.
  ASSERT_FALSE(outcome.completed);
  // Between the output shunt and the load, a short is laid on the smaller typed value. With both
  // at 1e-200 the report names R3, and with R3 raised to 1e-199 it names System Impedance. Their
  // product in both cases is below the smallest positive double.
  EXPECT_EQ(outcome.report.headline, c.headline);
  // The values are compared as optionals, so a report that points at no box fails against a case
  // that names one. An overflow is laid on the value that made it: with R2 at -1e300 the report
  // blames R2 though Z0 is 1e308, and with R1 at -1e200 it blames R1 beside R3 at 2e200.
  EXPECT_EQ(outcome.report.boxToChange, c.boxToChange);
  // Compared whole, quotes and no-break spaces included. The first sentence tells how the box
  // read: empty counts as 0 Ω, words count as not a number and 0 Ω, 0 reads as 0 Ω, and any other
  // value is quoted as typed, as with 0,001 or 1e-200.
  EXPECT_EQ(outcome.report.detail(), c.detail);
}

// A no-break space keeps a number with its unit.
#define NBSP "\u00a0"

const std::vector<ReportCase> kReports = {
    // Texts no read takes.
    {.name = "LettersInAttenuation",
     .command = Command::Solve,
     .typed = {{Box::dB, "three"}},
     .headline = "Not a number",
     .boxToChange = Box::dB,
     .detail = "\u201cthree\u201d in Desired Attenuation (dB) is not a number. Type a number alone "
               "in Desired Attenuation (dB), such as 3, with no unit."},
    {.name = "UnitInSystemImpedance",
     .command = Command::Solve,
     .typed = {{Box::Z0, "50 ohm"}},
     .headline = "Not a number",
     .boxToChange = Box::Z0,
     .detail = "\u201c50 ohm\u201d in System Impedance (Ohms) is not a number. Type a number alone "
               "in System Impedance (Ohms), such as 50, with no unit."},
    {.name = "SystemImpedanceOfUnicodeBlanksIsEmpty",
     .command = Command::SolveMine,
     .typed = {{Box::Z0, "\u00a0\u2009 "}},
     .headline = "Not a number",
     .boxToChange = Box::Z0,
     .detail = "System Impedance (Ohms) is empty. Type a number alone in System Impedance (Ohms), "
               "such as 50, with no unit."},
    {.name = "ResistorNoReadTakes",
     .command = Command::SolveMine,
     .typed = {{Box::R2, "1_000"}},
     .headline = "Not a number",
     .boxToChange = Box::R2,
     .detail = "\u201c1_000\u201d in R2 is not a number. Type a resistance such as 300, 4k7 or "
               "2.2" NBSP "k\u03a9 in R2."},
    {.name = "CommaUsersExampleHasAComma",
     .command = Command::SolveMine,
     .typed = {{Box::R2, "1_000"}},
     .headline = "Not a number",
     .boxToChange = Box::R2,
     .detail = "\u201c1_000\u201d in R2 is not a number. Type a resistance such as 300, 4k7 or "
               "2,2" NBSP "k\u03a9 in R2.",
     .decimalMark = ','},
    {.name = "PlaceholdersTypedStayAsTyped",
     .command = Command::Solve,
     .typed = {{Box::dB, "%1 %2 %3"}},
     .headline = "Not a number",
     .boxToChange = Box::dB,
     .detail = "\u201c%1 %2 %3\u201d in Desired Attenuation (dB) is not a number. Type a number "
               "alone in Desired Attenuation (dB), such as 3, with no unit."},
    {.name = "LongTextQuotedShort",
     .command = Command::Solve,
     .typed = {{Box::dB, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}},
     .headline = "Not a number",
     .boxToChange = Box::dB,
     .detail = "\u201cxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026\u201d in Desired Attenuation (dB) is not "
               "a number. Type a number alone in Desired Attenuation (dB), such as 3, with no "
               "unit."},
    {.name = "NumberTooLargeInSize",
     .command = Command::Solve,
     .typed = {{Box::Z0, "-1e400"}},
     .headline = "Number too large",
     .boxToChange = Box::Z0,
     .detail = "\u201c-1e400\u201d in System Impedance (Ohms) is too large in size for the "
               "calculator. Type a smaller number in System Impedance (Ohms), such as 50."},
    {.name = "ResistanceTooLargeInSize",
     .command = Command::SolveMine,
     .typed = {{Box::R3, "1e999"}},
     .headline = "Number too large",
     .boxToChange = Box::R3,
     .detail = "\u201c1e999\u201d in R1 on the output side is too large in size for the "
               "calculator. Type a resistance such as 300, 4k7 or 2.2" NBSP
               "k\u03a9 in R1 on the output side."},
    // The design.
    {.name = "NoAttenuation",
     .command = Command::Solve,
     .typed = {{Box::dB, "0"}},
     .headline = "Division by zero",
     .boxToChange = Box::dB,
     .detail = "A pad for 0" NBSP "dB, or for an attenuation this close to 0" NBSP
               "dB, would need shunt resistors of infinite value. Type an attenuation above "
               "0" NBSP "dB, such as 3."},
    {.name = "AttenuationFarBelowZero",
     .command = Command::Solve,
     .typed = {{Box::dB, "-7000"}},
     .headline = "Division by zero",
     .boxToChange = Box::dB,
     .detail = "\u201c-7000\u201d" NBSP "dB is too far below 0" NBSP
               "dB for a pad to be computed. Type an attenuation such as 3."},
    {.name = "DesignBeyondAnyNumber",
     .command = Command::Solve,
     .typed = {{Box::dB, "0.001"}, {Box::Z0, "1e308"}},
     .headline = "Number too large",
     .boxToChange = Box::Z0,
     .detail = "A result would be too large for the calculator. Use a smaller value in System "
               "Impedance (Ohms)."},
    // The analysis: values that cancel.
    {.name = "OutputShuntCancelsLoad",
     .command = Command::SolveMine,
     .typed = {{Box::R3, "-50"}},
     .headline = "Division by zero",
     .boxToChange = Box::R3,
     .detail = "R1 on the output side cancels the system impedance: in parallel they divide by "
               "zero. Change R1 on the output side."},
    {.name = "InputShuntCancelsRestExactly",
     .command = Command::SolveMine,
     .typed = {{Box::R1, "-53.761"}, {Box::R2, "9.361"}, {Box::R3, "111"}, {Box::Z0, "74"}},
     .headline = "Division by zero",
     .boxToChange = Box::R1,
     .detail = "R1 on the input side cancels the rest of the network, exactly or too nearly for "
               "the calculator to tell, so there is no input impedance to show. Change R1 on the "
               "input side."},
    {.name = "SeriesCancelsOutputSide",
     .command = Command::SolveMine,
     .typed = {{Box::R1, "100"}, {Box::R2, "-6.6"}, {Box::R3, "-3.3"}, {Box::Z0, "2.2"}},
     .headline = "Division by zero",
     .boxToChange = Box::R2,
     .detail = "R2 cancels the output side of the network, or nearly, which shorts the input, so "
               "there is no level ratio. Change R2."},
    // The analysis: a short, and how the box that makes it reads.
    {.name = "EmptyInputShuntShortsInput",
     .command = Command::SolveMine,
     .typed = {{Box::R1, ""}},
     .headline = "Division by zero",
     .boxToChange = Box::R1,
     .detail = "R1 on the input side is empty, which counts as 0" NBSP
               "\u03a9. It shorts the input, so no signal passes and there is no level ratio. "
               "Change R1 on the input side."},
    {.name = "WordsInInputShuntShortInput",
     .command = Command::SolveMine,
     .typed = {{Box::R1, "abc"}},
     .headline = "Division by zero",
     .boxToChange = Box::R1,
     .detail =
         "R1 on the input side holds \u201cabc\u201d, which is not a number and counts as "
         "0" NBSP "\u03a9. It shorts the input, so no signal passes and there is no level ratio. "
         "Change R1 on the input side."},
    {.name = "ZeroInputShuntShortsInput",
     .command = Command::SolveMine,
     .typed = {{Box::R1, "0"}},
     .headline = "Division by zero",
     .boxToChange = Box::R1,
     .detail = "R1 on the input side is 0" NBSP
               "\u03a9. It shorts the input, so no signal passes and there is no level ratio. "
               "Change R1 on the input side."},
    {.name = "SmallInputShuntShortsInputAsShown",
     .command = Command::SolveMine,
     .typed = {{Box::R1, "0,001"}},
     .headline = "Division by zero",
     .boxToChange = Box::R1,
     .detail = "R1 on the input side holds \u201c0,001\u201d. It shorts the input, so no signal "
               "passes and there is no level ratio. Change R1 on the input side.",
     .decimalMark = ','},
    {.name = "EmptyOutputShuntShortCarriedToInput",
     .command = Command::SolveMine,
     .typed = {{Box::R2, ""}, {Box::R3, ""}},
     .headline = "Division by zero",
     .boxToChange = Box::R3,
     .detail = "R1 on the output side is empty, which counts as 0" NBSP
               "\u03a9. It shorts the output, and R2, at 0" NBSP
               "\u03a9, carries that short to the input: no signal passes, so there is no level "
               "ratio. Change R1 on the output side."},
    {.name = "WordsInOutputShuntShortCarriedToInput",
     .command = Command::SolveMine,
     .typed = {{Box::R2, "0"}, {Box::R3, "none"}},
     .headline = "Division by zero",
     .boxToChange = Box::R3,
     .detail = "R1 on the output side holds \u201cnone\u201d, which is not a number and counts as "
               "0" NBSP "\u03a9. It shorts the output, and R2, at 0" NBSP
               "\u03a9, carries that short to the input: no signal passes, so there is no level "
               "ratio. Change R1 on the output side."},
    {.name = "ZeroOutputShuntShortCarriedToInput",
     .command = Command::SolveMine,
     .typed = {{Box::R2, "0"}, {Box::R3, "0"}},
     .headline = "Division by zero",
     .boxToChange = Box::R3,
     .detail = "R1 on the output side is 0" NBSP "\u03a9. It shorts the output, and R2, at 0" NBSP
               "\u03a9, carries that short to the input: no signal passes, so there is no level "
               "ratio. Change R1 on the output side."},
    {.name = "TinyOutputShuntShortCarriedToInput",
     .command = Command::SolveMine,
     .typed = {{Box::R2, "0"}, {Box::R3, "1e-200"}, {Box::Z0, "1e-200"}},
     .headline = "Division by zero",
     .boxToChange = Box::R3,
     .detail =
         "R1 on the output side holds \u201c1e-200\u201d. It shorts the output, and R2, at "
         "0" NBSP "\u03a9, carries that short to the input: no signal passes, so there is no level "
         "ratio. Change R1 on the output side."},
    {.name = "ZeroLoadShortCarriedToInput",
     .command = Command::SolveMine,
     .typed = {{Box::R2, "0"}, {Box::Z0, "0"}},
     .headline = "Division by zero",
     .boxToChange = Box::Z0,
     .detail =
         "System Impedance (Ohms) is 0" NBSP "\u03a9. It shorts the output, and R2, at "
         "0" NBSP "\u03a9, carries that short to the input: no signal passes, so there is no level "
         "ratio. Type another value in System Impedance (Ohms)."},
    {.name = "TinyLoadShortCarriedToInput",
     .command = Command::SolveMine,
     .typed = {{Box::R2, "0"}, {Box::R3, "1e-199"}, {Box::Z0, "1e-200"}},
     .headline = "Division by zero",
     .boxToChange = Box::Z0,
     .detail = "System Impedance (Ohms) holds \u201c1e-200\u201d. It shorts the output, and R2, "
               "at 0" NBSP
               "\u03a9, carries that short to the input: no signal passes, so there is no level "
               "ratio. Type another value in System Impedance (Ohms)."},
    {.name = "EmptyOutputShuntShortsOutput",
     .command = Command::SolveMine,
     .typed = {{Box::R3, ""}},
     .headline = "Division by zero",
     .boxToChange = Box::R3,
     .detail = "R1 on the output side is empty, which counts as 0" NBSP
               "\u03a9. It shorts the output: no signal reaches the load, so there is no level "
               "ratio in dB. Change R1 on the output side."},
    {.name = "WordsInOutputShuntShortOutput",
     .command = Command::SolveMine,
     .typed = {{Box::R3, "abc"}},
     .headline = "Division by zero",
     .boxToChange = Box::R3,
     .detail =
         "R1 on the output side holds \u201cabc\u201d, which is not a number and counts as "
         "0" NBSP "\u03a9. It shorts the output: no signal reaches the load, so there is no level "
         "ratio in dB. Change R1 on the output side."},
    {.name = "ZeroOutputShuntShortsOutput",
     .command = Command::SolveMine,
     .typed = {{Box::R3, "0"}},
     .headline = "Division by zero",
     .boxToChange = Box::R3,
     .detail = "R1 on the output side is 0" NBSP
               "\u03a9. It shorts the output: no signal reaches the load, so there is no level "
               "ratio in dB. Change R1 on the output side."},
    {.name = "TinyOutputShuntShortsOutput",
     .command = Command::SolveMine,
     .typed = {{Box::R3, "1e-200"}, {Box::Z0, "1e-200"}},
     .headline = "Division by zero",
     .boxToChange = Box::R3,
     .detail = "R1 on the output side holds \u201c1e-200\u201d. It shorts the output: no signal "
               "reaches the load, so there is no level ratio in dB. Change R1 on the output "
               "side."},
    {.name = "ZeroLoadShortsOutput",
     .command = Command::SolveMine,
     .typed = {{Box::Z0, "0"}},
     .headline = "Division by zero",
     .boxToChange = Box::Z0,
     .detail = "System Impedance (Ohms) is 0" NBSP
               "\u03a9. It shorts the output: no signal reaches the load, so there is no level "
               "ratio in dB. Type another value in System Impedance (Ohms)."},
    {.name = "TinyLoadShortsOutput",
     .command = Command::SolveMine,
     .typed = {{Box::R3, "1e-199"}, {Box::Z0, "1e-200"}},
     .headline = "Division by zero",
     .boxToChange = Box::Z0,
     .detail = "System Impedance (Ohms) holds \u201c1e-200\u201d. It shorts the output: no signal "
               "reaches the load, so there is no level ratio in dB. Type another value in System "
               "Impedance (Ohms)."},
    // The analysis: an inverted output, a result out of range.
    {.name = "NegativeSeriesInvertsOutput",
     .command = Command::SolveMine,
     .typed = {{Box::R2, "-60"}},
     .headline = "No real result",
     .boxToChange = Box::R2,
     .detail = "The negative value in R2 turns the output upside down (a negative voltage ratio), "
               "which has no level in dB. Use a positive value in R2."},
    {.name = "NegativeLoadInvertsOutput",
     .command = Command::SolveMine,
     .typed = {{Box::R2, "100"}, {Box::R3, "30"}, {Box::Z0, "-20"}},
     .headline = "No real result",
     .boxToChange = Box::Z0,
     .detail = "The negative value in System Impedance (Ohms) turns the output upside down (a "
               "negative voltage ratio), which has no level in dB. Use a positive value in System "
               "Impedance (Ohms)."},
    // A result out of range is laid at the value that made it, not at the largest typed.
    {.name = "InputImpedanceBeyondAnyNumberBlamesTheSeries",
     .command = Command::SolveMine,
     .typed = {{Box::Z0, "1e308"}, {Box::R1, "0.5"}, {Box::R2, "-1e300"}, {Box::R3, "1e-10"}},
     .headline = "Number too large",
     .boxToChange = Box::R2,
     .detail = "A result would be too large for the calculator. Use a smaller value in R2."},
    {.name = "InputImpedanceBeyondAnyNumberBlamesTheInputShunt",
     .command = Command::SolveMine,
     .typed = {{Box::Z0, "40"}, {Box::R1, "-1e200"}, {Box::R2, "1e150"}, {Box::R3, "2e200"}},
     .headline = "Number too large",
     .boxToChange = Box::R1,
     .detail = "A result would be too large for the calculator. Use a smaller value in R1 on the "
               "input side."},
    {.name = "LevelRatioBeyondAnyNumberBlamesTheSeries",
     .command = Command::SolveMine,
     .typed = {{Box::R2, "1e10"}, {Box::R3, "1e-300"}},
     .headline = "Number too large",
     .boxToChange = Box::R2,
     .detail = "A result would be too large for the calculator. Use a smaller value in R2."},
    // The input impedance is shown, but the level ratio's digits are lost: the series resistor
    // all but cancels the output branch.
    {.name = "SeriesNearlyCancelsOutputSide",
     .command = Command::SolveMine,
     .typed = {{Box::Z0, "54000000000"},
               {Box::R1, "1000000"},
               {Box::R2, "-26999999999.995"},
               {Box::R3, "54000000000"}},
     .headline = "Division by zero",
     .boxToChange = Box::R2,
     .detail = "R2 cancels the output side of the network, or nearly, which shorts the input, so "
               "there is no level ratio. Change R2."},
    {.name = "AnalysisBeyondAnyNumber",
     .command = Command::SolveMine,
     .typed = {{Box::R1, "1e300"}, {Box::R2, "1e300"}, {Box::R3, "1e300"}},
     .headline = "Number too large",
     .boxToChange = Box::R1,
     .detail = "A result would be too large for the calculator. Use a smaller value in R1 on the "
               "input side."},
};

// Each case shows as EveryFailure/Reports.SayWhatIsWrongWhatItDoesAndWhatToChange followed by a
// slash and its name. gtest stops at registration on a duplicate name or one that is not an
// identifier.
INSTANTIATE_TEST_SUITE_P(EveryFailure, Reports, testing::ValuesIn(kReports),
                         [](const testing::TestParamInfo<ReportCase>& info) {
                           // The name is a const char*, turned into the std::string the generator
                           // must return.
                           return std::string(info.param.name);
                         });

// The words come from the front end, each sentence whole and in its context, before the boxes'
// names and texts go in: a translation may place them where its language wants them.
TEST(Reports, TakeEachSentenceInTheFrontEndsWords) {
  // Starts from the opening texts, then puts abc in R1. That reaches the short at the input, whose
  // first sentence holds both %1 and %2.
  MemoryFormFields fields = checks::InitialTexts();
  fields.write(Box::R1, "abc");
  std::vector<std::string> asked;
  const Outcome outcome = panel::Run(
      Command::SolveMine, fields, [&asked](std::string_view context, std::string_view english) {
        asked.push_back(std::string(context) + ": " + std::string(english));
        return "[" + std::string(english) + "]";
      });
  // The requests come in this order: the headline, the box's name under its own context, then each
  // sentence of the detail still holding its %1 and %2, so a translation can move them.
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "report: Division by zero", "box in a report: R1 on the input side",
                       "report: %1 holds \u201c%2\u201d, which is not a number and "
                       "counts as 0" NBSP "\u03a9.",
                       "report: It shorts the input, so no signal passes and there is no level "
                       "ratio.",
                       "report: Change %1."}));
  // The headline is used exactly as the callback returned it.
  EXPECT_EQ(outcome.report.headline, "[Division by zero]");
  // The box name was translated before it went into the translated sentence, hence the nested
  // brackets. The typed abc has no brackets, since it is never asked for.
  EXPECT_EQ(outcome.report.sentences.front(),
            "[[R1 on the input side] holds \u201cabc\u201d, which is not a number and counts as "
            "0" NBSP "\u03a9.]");
}

// The results are told by the captions the screen shows, in the front end's words.
TEST(Outcome, TellsTheResultsByTheCaptionsInTheFrontEndsWords) {
  // The opening texts complete an analysis unchanged, so the outcome has results to speak.
  MemoryFormFields fields = checks::InitialTexts();
  // This callback answers with its context and English joined by a colon. The captions come back
  // under caption, while the numbers follow without being asked for.
  const Outcome outcome = panel::Run(Command::SolveMine, fields,
                                     [](std::string_view context, std::string_view english) {
                                       return std::string(context) + ":" + std::string(english);
                                     });
  // Two results joined by a comma and a space, each caption followed by its value, here 50.59 and
  // -3.05.
  EXPECT_EQ(outcome.spoken, "caption:Input Z 50.59, caption:Loss in dB -3.05");
}

// Chinese and Japanese sentences end with a full stop of their own and follow one another with
// no space; others with one.
TEST(Reports, JoinSentencesAsTheirLanguageDoes) {
  // The two reports differ only in their sentences, so the joining rule rests on those.
  const Report english{
      .headline = "", .sentences = {"R2 is empty.", "Check R2."}, .boxToChange = {}};
  const Report japanese{
      .headline = "",
      .sentences = {"R2\u304c\u7a7a\u3067\u3059\u3002", "R2\u3092\u78ba\u8a8d\u3002"},
      .boxToChange = {}};
  // English sentences are joined with one space.
  EXPECT_EQ(english.detail(), "R2 is empty. Check R2.");
  EXPECT_EQ(japanese.detail(), "R2\u304c\u7a7a\u3067\u3059\u3002R2\u3092\u78ba\u8a8d\u3002");
}

TEST(Outcome, AfterADesignTellsTheShuntAndSeriesValues) {
  // Every box is given, so no opening text takes part: 6 dB at 50 Ω, with all resistor and result
  // boxes empty.
  MemoryFormFields fields{{Box::dB, "6"}, {Box::Z0, "50"}, {Box::R1, ""},  {Box::R2, ""},
                          {Box::R3, ""},  {Box::Zin, ""},  {Box::Loss, ""}};
  const Outcome outcome = panel::Run(Command::Solve, fields);
  EXPECT_TRUE(outcome.completed);
  // The summary names only R1 and R2, with two places: 150.48 and 37.35.
  EXPECT_EQ(outcome.spoken, "R1 150.48, R2 37.35");
  // The output shunt box receives the same text as the input shunt, so the design writes R3 even
  // though the summary does not speak it.
  EXPECT_EQ(fields.read(Box::R3), "150.48");
}

TEST(Outcome, AfterAnAnalysisTellsInputImpedanceAndLevelRatio) {
  // The designed values from the test above, typed back in for an analysis.
  MemoryFormFields fields{{Box::dB, "6"},     {Box::Z0, "50"},     {Box::R1, "150.48"},
                          {Box::R2, "37.35"}, {Box::R3, "150.48"}, {Box::Zin, ""},
                          {Box::Loss, ""}};
  const Outcome outcome = panel::Run(Command::SolveMine, fields);
  EXPECT_TRUE(outcome.completed);
  // Analysing them gives 50 and -6, spoken with no trailing places, so the design and its analysis
  // agree to the digits shown.
  EXPECT_EQ(outcome.spoken, "Input Z 50, Loss in dB -6");
}

}  // namespace
}  // namespace velnor::panel
