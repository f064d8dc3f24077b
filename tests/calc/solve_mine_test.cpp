/*
 * Drives the network analysis SolveMine through in-memory form fields. R1 is the input shunt, R2
 * the series resistor, R3 the output shunt and Z0 the load. A run writes the input impedance to
 * Zin and the loss in dB to Loss, or ends with a failure that names its kind and the box it
 * blames. The table cases write the boxes, run through checks::Run, and then compare the ending
 * and every box text. A random sweep builds networks whose typed values cancel exactly in decimal
 * and checks that no impedance is shown, and the comma cases run Solve and then SolveMine with ','
 * as the decimal mark.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/calc/calculation_cases.h"
#include "tests/support/exact_decimal.h"
#include "tests/support/named_cases.h"

namespace velnor {
namespace {

using checks::Failed;
using checks::kCompleted;
using enum CalcFailure;

// The resistor and impedance texts; Zin and Loss afterwards. Before each run Zin holds "7" and
// Loss "-1.23", so a result box the calculation did not reach reads as those.
struct AnalysisCase {
  std::string name;
  std::string R1;
  std::string R2;
  std::string R3;
  std::string Z0;
  // The Zin text expected after the run; "7" means the run failed before it wrote Zin.
  std::string Zin;
  // The expected Loss text; "-1.23" marks a run that stopped before it wrote the loss, which is
  // the case for every failing row, including those that show a Zin.
  std::string Loss;
  // kCompleted, or Failed with the failure kind and the box it is blamed on.
  checks::Ending ending;
  friend void PrintTo(const AnalysisCase& c, std::ostream* out) { *out << c.name; }
};

// The initial texts trace as follows: 300 in parallel with 50 is 42.857, plus 18 is 60.857, and
// that in parallel with 300 gives 50.59 ohms at the input. Resistor boxes read a leading number,
// so units and codes such as 4k7 and R47 are taken, "abc" and an empty box read as 0, and number
// words and "1_000" fail as TypeMismatch. Z0 is read strictly, so "50 ohm" fails. A shown Zin with
// the preset Loss means the impedance was written before the failing step.
const AnalysisCase kAnalyses[] = {
    {.name = "initial_texts",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "50.59",
     .Loss = "-3.05",
     .ending = kCompleted},
    {.name = "3_dB_design",
     .R1 = "292.4",
     .R2 = "17.61",
     .R3 = "292.4",
     .Z0 = "50",
     .Zin = "50",
     .Loss = "-3",
     .ending = kCompleted},
    {.name = "6_dB_design",
     .R1 = "150.48",
     .R2 = "37.35",
     .R3 = "150.48",
     .Z0 = "50",
     .Zin = "50",
     .Loss = "-6",
     .ending = kCompleted},
    {.name = "20_dB_design",
     .R1 = "61.11",
     .R2 = "247.5",
     .R3 = "61.11",
     .Z0 = "50",
     .Zin = "50",
     .Loss = "-20",
     .ending = kCompleted},
    {.name = "40_dB_design",
     .R1 = "51.01",
     .R2 = "2499.75",
     .R3 = "51.01",
     .Z0 = "50",
     .Zin = "50",
     .Loss = "-40",
     .ending = kCompleted},
    {.name = "40_dB_design_at_75_ohms",
     .R1 = "76.52",
     .R2 = "3749.63",
     .R3 = "76.52",
     .Z0 = "75",
     .Zin = "75",
     .Loss = "-40",
     .ending = kCompleted},
    {.name = "unequal_shunts",
     .R1 = "100",
     .R2 = "50",
     .R3 = "200",
     .Z0 = "50",
     .Zin = "47.37",
     .Loss = "-7.04",
     .ending = kCompleted},
    {.name = "units_after_the_resistors",
     .R1 = "300 ohm",
     .R2 = "18R",
     .R3 = "300,0 ohm",
     .Z0 = "50",
     .Zin = "50.59",
     .Loss = "-3.05",
     .ending = kCompleted},
    {.name = "no_series_resistor",
     .R1 = "300",
     .R2 = "0",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "37.5",
     .Loss = "0",
     .ending = kCompleted},
    {.name = "letters_in_R2_read_as_0",
     .R1 = "300",
     .R2 = "abc",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "37.5",
     .Loss = "0",
     .ending = kCompleted},
    {.name = "unit_after_Z0",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .Z0 = "50 ohm",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(TypeMismatch, Box::Z0)},
    {.name = "resistor_code_and_multipliers",
     .R1 = "300",
     .R2 = "4k7",
     .R3 = "0.3k",
     .Z0 = "50",
     .Zin = "282.15",
     .Loss = "-40.88",
     .ending = kCompleted},
    {.name = "an_exponent_after_a_mark_and_three_digits",
     .R1 = "300",
     .R2 = "18",
     .R3 = "4,700e-3",
     .Z0 = "50",
     .Zin = "16.99",
     .Loss = "-71.67",
     .ending = kCompleted},
    {.name = "a_parts_list_line_and_the_letter_first_code",
     .R1 = "300",
     .R2 = "10 k, 1%",
     .R3 = "R47",
     .Z0 = "50",
     .Zin = "291.26",
     .Loss = "-86.64",
     .ending = kCompleted},
    {.name = "russian_ohms_and_a_cyrillic_resistor_code",
     .R1 = "0,3 кОм",
     .R2 = "18 Ом",
     .R3 = "0к3",
     .Z0 = "50",
     .Zin = "50.59",
     .Loss = "-3.05",
     .ending = kCompleted},
    {.name = "chinese_ohms",
     .R1 = "300欧",
     .R2 = "18欧姆",
     .R3 = "0.3千欧",
     .Z0 = "50",
     .Zin = "50.59",
     .Loss = "-3.05",
     .ending = kCompleted},
    {.name = "japanese_ohms_and_full_width",
     .R1 = "300オーム",
     .R2 = "４．７ｋΩ",
     .R3 = "0.3キロオーム",
     .Z0 = "50",
     .Zin = "282.15",
     .Loss = "-40.88",
     .ending = kCompleted},
    {.name = "a_german_number_word_in_R1",
     .R1 = "2 tausend",
     .R2 = "18",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(TypeMismatch, Box::R1)},
    {.name = "a_chinese_number_word_in_R2",
     .R1 = "300",
     .R2 = "2千",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(TypeMismatch, Box::R2)},
    {.name = "a_russian_number_word_in_R3",
     .R1 = "300",
     .R2 = "18",
     .R3 = "2 тысячи",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(TypeMismatch, Box::R3)},
    {.name = "a_number_no_read_takes",
     .R1 = "300",
     .R2 = "18",
     .R3 = "1_000",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(TypeMismatch, Box::R3)},
    {.name = "output_shunt_cancels_the_load",
     .R1 = "300",
     .R2 = "18",
     .R3 = "-50",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R3)},
    {.name = "input_shunt_cancels_the_through_branch",
     .R1 = "-60",
     .R2 = "35",
     .R3 = "50",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R1)},
    // The input shunt typed as the exact negative of the rest: its doubles leave a residue that
    // is no input impedance.
    {.name = "input_shunt_cancels_the_rest_exactly_as_typed",
     .R1 = "-53.761",
     .R2 = "9.361",
     .R3 = "111",
     .Z0 = "74",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R1)},
    {.name = "input_shunt_a_thousandth_from_cancelling_the_rest",
     .R1 = "-53.760",
     .R2 = "9.361",
     .R3 = "111",
     .Z0 = "74",
     .Zin = "-2890191.36",
     .Loss = "-1.66",
     .ending = kCompleted},
    {.name = "input_shunt_a_hundredth_from_cancelling_the_rest",
     .R1 = "-31.36",
     .R2 = "10.37",
     .R3 = "70",
     .Z0 = "30",
     .Zin = "-98376.32",
     .Loss = "-3.49",
     .ending = kCompleted},
    // The series resistor leaves a hundredth of the output branch, and the input shunt cancels
    // that: the residue was made a step before the sum that cancels.
    {.name = "input_shunt_cancels_what_the_series_resistor_leaves",
     .R1 = "-0.01",
     .R2 = "-44.39",
     .R3 = "111",
     .Z0 = "74",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R1)},
    {.name = "input_shunt_cancels_a_residue_that_reads_as_a_plausible_Zin",
     .R1 = "-0.00000039",
     .R2 = "-3787.40624961",
     .R3 = "4260",
     .Z0 = "34140",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R1)},
    // The exact input impedance exists (-9.41e18), but doubles cannot tell it from infinite.
    {.name = "input_shunt_closer_to_cancelling_than_doubles_tell",
     .R1 = "-3067.999999999999",
     .R2 = "2850.8",
     .R3 = "362",
     .Z0 = "543",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R1)},
    {.name = "shorted_input",
     .R1 = "",
     .R2 = "18",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "0",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R1)},
    {.name = "input_shorted_through_the_series_resistor",
     .R1 = "300",
     .R2 = "-42.857142857142854",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "0",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R2)},
    // A shorted output that a 0 ohm series resistor carries to the input is the output's.
    {.name = "output_short_at_the_input",
     .R1 = "300",
     .R2 = "0",
     .R3 = "0",
     .Z0 = "50",
     .Zin = "0",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R3)},
    {.name = "empty_series_and_output_shunt",
     .R1 = "300",
     .R2 = "",
     .R3 = "",
     .Z0 = "50",
     .Zin = "0",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R3)},
    {.name = "no_load_and_no_series_resistor",
     .R1 = "300",
     .R2 = "0",
     .R3 = "300",
     .Z0 = "0",
     .Zin = "0",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::Z0)},
    // Nothing in any resistor box: the empty input shunt shorts the input.
    {.name = "all_resistor_boxes_empty",
     .R1 = "",
     .R2 = "",
     .R3 = "",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R1)},
    {.name = "input_shunt_too_small_to_show",
     .R1 = "0.001",
     .R2 = "18",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "0",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R1)},
    // The step that overflows is the input shunt against the through branch.
    {.name = "every_resistor_huge",
     .R1 = "1e300",
     .R2 = "1e300",
     .R3 = "1e300",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(Overflow, Box::R1)},
    // The through branch cancels to a residue: Zin shows 0, so the input is shorted.
    {.name = "through_branch_cancels",
     .R1 = "100",
     .R2 = "-6.6",
     .R3 = "-3.3",
     .Z0 = "2.2",
     .Zin = "0",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R2)},
    {.name = "shorted_output",
     .R1 = "50",
     .R2 = "50",
     .R3 = "0",
     .Z0 = "50",
     .Zin = "25",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R3)},
    {.name = "shorted_output_initial_texts",
     .R1 = "300",
     .R2 = "18",
     .R3 = "0",
     .Z0 = "50",
     .Zin = "16.98",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::R3)},
    {.name = "no_load",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .Z0 = "0",
     .Zin = "16.98",
     .Loss = "-1.23",
     .ending = Failed(DivisionByZero, Box::Z0)},
    {.name = "negative_series_resistor",
     .R1 = "300",
     .R2 = "-60",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "-18.18",
     .Loss = "-1.23",
     .ending = Failed(InvalidArgument, Box::R2)},
    {.name = "negative_output_shunt",
     .R1 = "300",
     .R2 = "100",
     .R3 = "-30",
     .Z0 = "50",
     .Zin = "23.08",
     .Loss = "-1.23",
     .ending = Failed(InvalidArgument, Box::R3)},
    {.name = "negative_load",
     .R1 = "300",
     .R2 = "100",
     .R3 = "30",
     .Z0 = "-20",
     .Zin = "35.29",
     .Loss = "-1.23",
     .ending = Failed(InvalidArgument, Box::Z0)},
    {.name = "R3_beyond_a_double",
     .R1 = "300",
     .R2 = "18",
     .R3 = "1e999",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(Overflow, Box::R3)},
    {.name = "R1_beyond_a_double",
     .R1 = "1e999",
     .R2 = "18",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(Overflow, Box::R1)},
    {.name = "product_beyond_a_double",
     .R1 = "300",
     .R2 = "18",
     .R3 = "1e300",
     .Z0 = "2e300",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(Overflow, Box::Z0)},
    {.name = "input_impedance_beyond_a_double",
     .R1 = "1e200",
     .R2 = "1e250",
     .R3 = "300",
     .Z0 = "50",
     .Zin = "7",
     .Loss = "-1.23",
     .ending = Failed(Overflow, Box::R2)},
};

class SolveMine : public testing::TestWithParam<AnalysisCase> {};

TEST_P(SolveMine, AnalysesTheNetwork) {
  const AnalysisCase& c = GetParam();
  // Starting from the initial texts leaves dB at "3", which the run must not change; Zin and Loss
  // are then preset so that a result box the run never touched is visible.
  MemoryFormFields fields = checks::InitialTexts();
  fields.write(Box::R1, c.R1);
  fields.write(Box::R2, c.R2);
  fields.write(Box::R3, c.R3);
  fields.write(Box::Z0, c.Z0);
  fields.write(Box::Zin, "7");
  fields.write(Box::Loss, "-1.23");
  // The qualified name is needed because the test class here is also called SolveMine.
  const checks::Ending ending = checks::Run(velnor::SolveMine, fields);
  EXPECT_EQ(ending, c.ending) << checks::Describe(ending);
  // Every box is checked, so the run must leave the typed texts exactly as they were, units and
  // codes included.
  checks::ExpectTexts(fields,
                      {{Box::dB, "3"},
                       {Box::Z0, c.Z0},
                       {Box::R1, c.R1},
                       {Box::R2, c.R2},
                       {Box::R3, c.R3},
                       {Box::Zin, c.Zin},
                       {Box::Loss, c.Loss}},
                      c.name);
}

INSTANTIATE_TEST_SUITE_P(Networks, SolveMine, testing::ValuesIn(kAnalyses), checks::RowName());

// A decimal in millionths of a millionth, written as a user types it.
std::string Picoscaled(std::int64_t units) {
  // The count is in picounits: -1500000000000 is written "-1.500000000000", with twelve fraction
  // digits.
  constexpr std::int64_t kPerUnit = 1'000'000'000'000;
  std::string text = units < 0 ? "-" : "";
  const std::uint64_t magnitude = static_cast<std::uint64_t>(std::llabs(units));
  std::string fraction = std::to_string(magnitude % kPerUnit);
  // Pads the fraction to twelve digits, so 5 picounits become "000000000005".
  fraction.insert(0, 12 - fraction.size(), '0');
  text += std::to_string(magnitude / kPerUnit) + "." + fraction;
  return text;
}

// Networks whose input shunt cancels the rest exactly in decimal, as a user types them: the input
// is open, and no analysis may show an input impedance made of the doubles' residue. The output
// branch Z0 R3 / (Z0 + R3) is a finite decimal where Z0 + R3 has no prime factor but 2 and 5.
// A sweep of 4000 random networks against the exact oracle: one case, whose failures name the
// network.
TEST(SolveMineSweep, ShowsNoInputImpedanceWhereTheTypedValuesCancel) {
  // A fixed seed makes a failing network repeat on every run.
  std::mt19937_64 random(20261213);
  // Each value is a product of 2s and 5s that divides 10^8, so the output branch below comes out
  // as a whole number of picounits.
  const std::int64_t loadSides[] = {100, 125, 200, 250, 400, 500, 800, 1000};
  // One hundredth is 10^10 picounits.
  constexpr std::int64_t kPicoPerHundredth = 10'000'000'000;
  for (int set = 0; set < 4000; ++set) {
    const std::int64_t loadSide = loadSides[random() % std::size(loadSides)];
    // Z0 and R3 in hundredths, summing to the load side.
    const std::int64_t impedance = 1 + static_cast<std::int64_t>(random() % (100 * loadSide - 1));
    const std::int64_t outputShunt = 100 * loadSide - impedance;
    // The product of the two hundredths counts over 100 times loadSide, times 10^10, folded as
    // 10^8 / loadSide so that it stays exact. With a load side of 100 and Z0 = R3 = 50, this is 25
    // ohms, or 2.5e13 picounits.
    const std::int64_t outputBranch =
        impedance * outputShunt * (kPicoPerHundredth / 10'000) * 100 / loadSide;
    // A series resistor in thousandths, or one that all but cancels the output branch, leaving
    // the input shunt a small rest to cancel: there a residue made before the last sum hides.
    const std::int64_t rest = static_cast<std::int64_t>(random() % 2'000'000) - 1'000'000;
    // Even sets take rest as thousandths, up to ±1000 ohms. Odd sets make the series resistor and
    // the output branch sum to rest picounits, at most a millionth of an ohm.
    const std::int64_t series = set % 2 == 0 ? rest * 1'000'000'000 : rest - outputBranch;
    // The input shunt is the exact negative of the series resistor plus the output branch, so in
    // decimal the input is open.
    const std::string R1 = Picoscaled(-(outputBranch + series));
    const std::string R2 = Picoscaled(series);
    const std::string R3 = Picoscaled(outputShunt * kPicoPerHundredth);
    const std::string Z0 = Picoscaled(impedance * kPicoPerHundredth);
    const std::string name = "R1 " + R1 + ", R2 " + R2 + ", R3 " + R3 + ", Z0 " + Z0;
    // The exact oracle, given the typed texts and the doubles the reads produce, must find the
    // input open before the run is judged.
    ASSERT_TRUE(checks::InputIsOpen(
        {R1, R2, R3, Z0}, '.',
        {LeadingNumber(R1), LeadingNumber(R2), LeadingNumber(R3), StrictNumber(Z0)}))
        << name;
    MemoryFormFields fields = checks::InitialTexts();
    fields.write(Box::R1, R1);
    fields.write(Box::R2, R2);
    fields.write(Box::R3, R3);
    fields.write(Box::Z0, Z0);
    const checks::Ending ending = checks::Run(velnor::SolveMine, fields);
    // The run must end in a failure and leave Zin showing nothing.
    EXPECT_TRUE(ending.failure) << name << ": shows Zin " << fields.read(Box::Zin);
    EXPECT_EQ(fields.read(Box::Zin), "") << name;
  }
}

// A user whose decimal mark is ',' types and reads every number with it.
struct CommaCase {
  std::string name;
  // The boxes the user fills before the design.
  MemoryFormFields typed;
  // Every box text expected after Solve and SolveMine.
  MemoryFormFields shown;
  friend void PrintTo(const CommaCase& c, std::ostream* out) { *out << c.name; }
};

// With ',' as the mark, the '.' in "1.000" groups thousands, so Z0 reads as 1000 while its text
// stays as typed. "40,5" dB is shown as 40, the most the design takes.
const CommaCase kCommaUses[] = {
    {.name = "6_dB_at_50_ohms",
     .typed = {{Box::dB, "6"}, {Box::Z0, "50"}},
     .shown = {{Box::dB, "6"},
               {Box::Z0, "50"},
               {Box::R1, "150,48"},
               {Box::R2, "37,35"},
               {Box::R3, "150,48"},
               {Box::Zin, "50"},
               {Box::Loss, "-6"}}},
    {.name = "grouped_impedance_and_a_decimal_attenuation",
     .typed = {{Box::dB, "0,5"}, {Box::Z0, "1.000"}},
     .shown = {{Box::dB, "0,5"},
               {Box::Z0, "1.000"},
               {Box::R1, "34753,15"},
               {Box::R2, "57,6"},
               {Box::R3, "34753,15"},
               {Box::Zin, "1000"},
               {Box::Loss, "-0,5"}}},
    {.name = "limited_to_40_dB",
     .typed = {{Box::dB, "40,5"}, {Box::Z0, "75"}},
     .shown = {{Box::dB, "40"},
               {Box::Z0, "75"},
               {Box::R1, "76,52"},
               {Box::R2, "3749,63"},
               {Box::R3, "76,52"},
               {Box::Zin, "75"},
               {Box::Loss, "-40"}}},
};

class CommaUser : public testing::TestWithParam<CommaCase> {};

TEST_P(CommaUser, DesignsAndAnalysesWithTheirMark) {
  const CommaCase& c = GetParam();
  MemoryFormFields fields = c.typed;
  // The mark is set before either run, so both reading and writing use it.
  fields.setDecimalMark(',');
  // Solve designs R1 to R3 from dB and Z0 and writes them with ','; SolveMine then reads those
  // texts back and writes Zin and Loss.
  Solve(fields);
  velnor::SolveMine(fields);
  checks::ExpectTexts(fields, c.shown, c.name);
}

INSTANTIATE_TEST_SUITE_P(Uses, CommaUser, testing::ValuesIn(kCommaUses), checks::RowName());

TEST(CommaUserValues, AnalysesResistorValuesAsWritten) {
  // "0,3 k" and "300,0 ohm" both read as 300, so together with 4k7 this is the network of
  // resistor_code_and_multipliers, whose 282.15 and -40.88 come back written with ','.
  MemoryFormFields fields = checks::InitialTexts();
  fields.setDecimalMark(',');
  fields.write(Box::R1, "0,3 k");
  fields.write(Box::R2, "4k7");
  fields.write(Box::R3, "300,0 ohm");
  velnor::SolveMine(fields);
  EXPECT_EQ(fields.read(Box::Zin), "282,15");
  EXPECT_EQ(fields.read(Box::Loss), "-40,88");
}

}  // namespace
}  // namespace velnor
