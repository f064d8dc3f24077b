/*
 * Checks Explain, which turns a CalcError and the boxes' texts into a box to change, a finding, an
 * effect, a remedy and a quote of what was typed. Quotes are held to 30 characters counted as
 * UTF-8 code points; a longer text is cut to 29 and an ellipsis is added. A failure with no step
 * names no box, and for a step the box is chosen from the values in its Used.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/calc/calculation_cases.h"

namespace velnor {
namespace {

// The report quotes a long text shortened, by characters, not bytes.
struct QuoteCase {
  // name is both the printed row and, through the lambda below, the test's name.
  const char* name;
  std::string typed;
  std::string quoted;
};

void PrintTo(const QuoteCase& c, std::ostream* out) {
  *out << c.name;
}

class Quotes : public testing::TestWithParam<QuoteCase> {};

TEST_P(Quotes, AtMostThirtyCharacters) {
  MemoryFormFields fields = checks::InitialTexts();
  // Z0 takes the text, which Solve must fail to read, so the quote comes from a real failure.
  fields.write(Box::Z0, GetParam().typed);
  try {
    Solve(fields);
    ADD_FAILURE() << GetParam().typed << " was read";
  } catch (const CalcError& error) {
    EXPECT_EQ(Explain(error, fields).typed, GetParam().quoted);
  }
}

// Each Greek capital omega is two bytes in UTF-8, so this is 10 characters in 20 bytes. Three
// copies make 30 characters in 60 bytes, kept whole. With an x added they make 31, which is cut to
// 29: substr(0, 18) is 9 omegas, and the ellipsis follows.
const std::string kTenOhms = "\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9\u03a9";

INSTANTIATE_TEST_SUITE_P(
    Texts, Quotes,
    testing::Values(
        QuoteCase{"ThirtyWhole", std::string(30, 'x'), std::string(30, 'x')},
        QuoteCase{"ThirtyOneCut", std::string(31, 'x'), std::string(29, 'x') + "\u2026"},
        QuoteCase{"ThirtyTwoByteCharactersWhole", kTenOhms + kTenOhms + kTenOhms,
                  kTenOhms + kTenOhms + kTenOhms},
        QuoteCase{"ThirtyOneCharactersCutBetweenCharacters", kTenOhms + kTenOhms + kTenOhms + "x",
                  kTenOhms + kTenOhms + kTenOhms.substr(0, 18) + "\u2026"}),
    [](const testing::TestParamInfo<QuoteCase>& info) { return std::string(info.param.name); });

TEST(FailureExplanation, AFailureOutsideACalculationNamesNoBox) {
  // A CalcError built from a kind alone carries no step, so there is nothing to pick a box from.
  const Explanation explanation = Explain(CalcError(CalcFailure::Overflow), MemoryFormFields());
  EXPECT_EQ(explanation.box, std::nullopt);
  EXPECT_EQ(explanation.finding, Finding::CannotComplete);
  EXPECT_EQ(explanation.remedy, Remedy::None);
}

// The box to change is found from the numbers the failing step used, not from the boxes read again:
// here the boxes hold the window's opening values, which would explain nothing. Their texts are
// read only to quote the box to change and say how it reads.
struct UsedCase {
  const char* name;
  CalcFailure kind;
  Step step;
  Used used;
  Box box;
  Finding finding;
  Effect effect;
  Remedy remedy;
};

void PrintTo(const UsedCase& c, std::ostream* out) {
  *out << c.name;
}

class FromWhatTheStepUsed : public testing::TestWithParam<UsedCase> {};

TEST_P(FromWhatTheStepUsed, TheBoxToChangeAndWhy) {
  const UsedCase& c = GetParam();
  const Explanation explanation =
      Explain(CalcError(c.kind, c.step, c.used), checks::InitialTexts());
  EXPECT_EQ(explanation.box, c.box);
  EXPECT_EQ(explanation.finding, c.finding);
  EXPECT_EQ(explanation.effect, c.effect);
  EXPECT_EQ(explanation.remedy, c.remedy);
}

// -1e301 is the largest in magnitude, its sign aside. With outOfRangeAmong(2), R2 is blamed as the
// larger of 1 and 2, not either 1e300. Z0 7 and dB -7 tie, and the first listed is blamed. A zero
// load below a 300 ohm shunt is blamed, but when both are 0 the shunt is. 0.001 is below both
// branches: 42.86 is 300 ∥ 50, and 60.86 is that plus 18. -3.3 ∥ 2.2 is -7.26 / -1.1 = 6.6, which
// the -6.6 series cancels to a through branch of 0.
INSTANTIATE_TEST_SUITE_P(
    Steps, FromWhatTheStepUsed,
    testing::Values(
        UsedCase{"OutOfRangeBlamesTheLargest", CalcFailure::Overflow, Step::ThroughBranch,
                 Used{{Box::R2, 1e300}, {Box::R3, -1e301}, {Box::Z0, 5}}, Box::R3,
                 Finding::ResultTooLarge, Effect::None, Remedy::UseASmallerValue},
        UsedCase{
            "OutOfRangeBlamesOnlyTheValuesThatMadeIt", CalcFailure::Overflow, Step::InputImpedance,
            Used{{Box::R1, 1}, {Box::R2, 2}, {Box::R3, 1e300}, {Box::Z0, 1e300}}.outOfRangeAmong(2),
            Box::R2, Finding::ResultTooLarge, Effect::None, Remedy::UseASmallerValue},
        UsedCase{"OutOfRangeBlamesTheFirstAmongEquals", CalcFailure::Overflow, Step::ShuntValue,
                 Used{{Box::Z0, 7}, {Box::dB, -7}}, Box::Z0, Finding::ResultTooLarge, Effect::None,
                 Remedy::UseASmallerValue},
        UsedCase{"OutputShortIsTheSmallerOfShuntAndLoad", CalcFailure::DivisionByZero,
                 Step::InverseVoltageRatio, Used{{Box::R2, 18}, {Box::R3, 300}, {Box::Z0, 0}},
                 Box::Z0, Finding::IsZero, Effect::ShortsOutput, Remedy::TypeAnotherValue},
        UsedCase{"OutputShortIsTheShuntAmongEquals", CalcFailure::DivisionByZero,
                 Step::InverseVoltageRatio, Used{{Box::R2, 18}, {Box::R3, 0}, {Box::Z0, 0}},
                 Box::R3, Finding::IsZero, Effect::ShortsOutput, Remedy::Change},
        UsedCase{
            "OutputShortCarriedByAZeroSeries", CalcFailure::DivisionByZero, Step::InputShorted,
            Used{{Box::R1, 300}, {Box::R2, 0}, {Box::R3, 300}, {Box::Z0, 0}}.withBranches(0, 0),
            Box::Z0, Finding::IsZero, Effect::ShortCarriedToInput, Remedy::TypeAnotherValue},
        UsedCase{"InputShortIsTheSmallerBranch", CalcFailure::DivisionByZero, Step::InputShorted,
                 Used{{Box::R1, 0.001}, {Box::R2, 18}, {Box::R3, 300}, {Box::Z0, 50}}.withBranches(
                     42.86, 60.86),
                 Box::R1, Finding::Holds, Effect::ShortsInput, Remedy::Change},
        UsedCase{
            "ThroughBranchSmallerThanInputShunt", CalcFailure::DivisionByZero, Step::InputShorted,
            Used{{Box::R1, 100}, {Box::R2, -6.6}, {Box::R3, -3.3}, {Box::Z0, 2.2}}.withBranches(6.6,
                                                                                                0),
            Box::R2, Finding::CancelsOutputSide, Effect::None, Remedy::Change},
        UsedCase{"NegativeOutputShuntInverts", CalcFailure::InvalidArgument, Step::LevelRatio,
                 Used{{Box::R1, 300}, {Box::R2, 18}, {Box::R3, -30}, {Box::Z0, 50}}, Box::R3,
                 Finding::NegativeValueInvertsOutput, Effect::None, Remedy::UseAPositiveValue}),
    [](const testing::TestParamInfo<UsedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velnor
