/*
 * Parameterised tests drive velnor::Solve on in-memory form fields and check the texts it leaves
 * behind. Each SolveCase row starts from checks::InitialTexts, writes its dB and Z0 texts, and
 * runs Solve through checks::Run. The row then compares the ending and the text of every box, Zin
 * and Loss included. SolveTiny checks very small attenuations against a relative tolerance rather
 * than exact text. The last test fills R1 to R3 with unusable texts to show that Solve only writes
 * those boxes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/calc/calculation_cases.h"
#include "tests/support/named_cases.h"

namespace velnor {
namespace {

using checks::Failed;
using checks::kCompleted;
using enum CalcFailure;

// Z0 and dB typed by the user; the boxes afterwards. Before each run R1, R2 and R3 hold the
// window's initial texts 300, 18 and 300, so an unchanged box reads as those.
struct SolveCase {
  std::string name;
  std::string dB;
  std::string Z0;
  // The dB text expected after the run. It differs from dB only where the attenuation is limited:
  // 40.5 and 50 read back as "40", while "40.0" stays as typed. The limited rows expect the same
  // resistor texts as the exact-40 row.
  std::string dBAfter;
  std::string R1;
  std::string R2;
  std::string R3;
  // Either kCompleted or Failed(failure, box), where box is the one the failure is blamed on. The
  // 0 dB row with Z0 "abc" still blames dB, so dB is checked before Z0 is read.
  checks::Ending ending;
  // Lets gtest print a failing row as its name rather than as the raw bytes of the struct.
  friend void PrintTo(const SolveCase& c, std::ostream* out) { *out << c.name; }
};

// Failing rows expect R1 to R3 at 300, 18 and 300, meaning nothing was written. The exception is
// power_ratio_underflows_to_zero, where R1 already holds the negated Z0 when the division fails.
const SolveCase kDesigns[] = {
    {.name = "initial_texts",
     .dB = "3",
     .Z0 = "50",
     .dBAfter = "3",
     .R1 = "292.4",
     .R2 = "17.61",
     .R3 = "292.4",
     .ending = kCompleted},
    {.name = "6_dB_at_50_ohms",
     .dB = "6",
     .Z0 = "50",
     .dBAfter = "6",
     .R1 = "150.48",
     .R2 = "37.35",
     .R3 = "150.48",
     .ending = kCompleted},
    {.name = "6_dB_at_75_ohms",
     .dB = "6",
     .Z0 = "75",
     .dBAfter = "6",
     .R1 = "225.71",
     .R2 = "56.03",
     .R3 = "225.71",
     .ending = kCompleted},
    {.name = "10_dB_at_600_ohms",
     .dB = "10",
     .Z0 = "600",
     .dBAfter = "10",
     .R1 = "1154.97",
     .R2 = "853.81",
     .R3 = "1154.97",
     .ending = kCompleted},
    {.name = "20_dB_at_50_ohms",
     .dB = "20",
     .Z0 = "50",
     .dBAfter = "20",
     .R1 = "61.11",
     .R2 = "247.5",
     .R3 = "61.11",
     .ending = kCompleted},
    {.name = "exactly_40_dB_is_kept",
     .dB = "40.0",
     .Z0 = "50",
     .dBAfter = "40.0",
     .R1 = "51.01",
     .R2 = "2499.75",
     .R3 = "51.01",
     .ending = kCompleted},
    {.name = "40_5_dB_is_limited",
     .dB = "40.5",
     .Z0 = "50",
     .dBAfter = "40",
     .R1 = "51.01",
     .R2 = "2499.75",
     .R3 = "51.01",
     .ending = kCompleted},
    {.name = "50_dB_is_limited",
     .dB = "50",
     .Z0 = "50",
     .dBAfter = "40",
     .R1 = "51.01",
     .R2 = "2499.75",
     .R3 = "51.01",
     .ending = kCompleted},
    {.name = "negative_attenuation",
     .dB = "-3",
     .Z0 = "50",
     .dBAfter = "-3",
     .R1 = "-292.4",
     .R2 = "-17.61",
     .R3 = "-292.4",
     .ending = kCompleted},
    {.name = "comma_decimal_mark_and_blanks",
     .dB = "6,0",
     .Z0 = " 50 ",
     .dBAfter = "6,0",
     .R1 = "150.48",
     .R2 = "37.35",
     .R3 = "150.48",
     .ending = kCompleted},
    {.name = "0_dB_divides_by_zero",
     .dB = "0",
     .Z0 = "50",
     .dBAfter = "0",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(DivisionByZero, Box::dB)},
    {.name = "0_dB_fails_before_Z0_is_read",
     .dB = "0",
     .Z0 = "abc",
     .dBAfter = "0",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(DivisionByZero, Box::dB)},
    {.name = "attenuation_so_small_that_K_minus_1_underflows",
     .dB = "1e-323",
     .Z0 = "50",
     .dBAfter = "1e-323",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(DivisionByZero, Box::dB)},
    {.name = "attenuation_so_small_that_the_shunts_leave_any_double",
     .dB = "1e-310",
     .Z0 = "abc",
     .dBAfter = "1e-310",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(Overflow, Box::dB)},
    // Small attenuations keep their digits: K - 1 is taken straight from the attenuation.
    {.name = "0_01_dB",
     .dB = "0.01",
     .Z0 = "602067.87",
     .dBAfter = "0.01",
     .R1 = "1045899130.22",
     .R2 = "693.16",
     .R3 = "1045899130.22",
     .ending = kCompleted},
    {.name = "0_0000001_dB",
     .dB = "0.0000001",
     .Z0 = "50",
     .dBAfter = "0.0000001",
     .R1 = "8685889638.07",
     .R2 = "0",
     .R3 = "8685889638.07",
     .ending = kCompleted},
    // Whole decibels give whole ratios: 10^4 - 1 is exactly 9999, not an ulp beside it.
    {.name = "40_dB_at_a_large_impedance",
     .dB = "40",
     .Z0 = "151467000000",
     .dBAfter = "40",
     .R1 = "154526939393.94",
     .R2 = "7572592665000",
     .R3 = "154526939393.94",
     .ending = kCompleted},
    {.name = "20_dB_at_a_large_impedance",
     .dB = "20",
     .Z0 = "151467000000",
     .dBAfter = "20",
     .R1 = "185126333333.33",
     .R2 = "749761650000",
     .R3 = "185126333333.33",
     .ending = kCompleted},
    {.name = "letters_in_dB",
     .dB = "abc",
     .Z0 = "50",
     .dBAfter = "abc",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(TypeMismatch, Box::dB)},
    {.name = "empty_dB",
     .dB = "",
     .Z0 = "50",
     .dBAfter = "",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(TypeMismatch, Box::dB)},
    {.name = "dB_beyond_a_double",
     .dB = "1e999",
     .Z0 = "50",
     .dBAfter = "1e999",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(Overflow, Box::dB)},
    {.name = "unit_after_Z0",
     .dB = "3",
     .Z0 = "50 ohm",
     .dBAfter = "3",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(TypeMismatch, Box::Z0)},
    {.name = "full_width_digits_in_both",
     .dB = "３",
     .Z0 = "５０",
     .dBAfter = "３",
     .R1 = "292.4",
     .R2 = "17.61",
     .R3 = "292.4",
     .ending = kCompleted},
    {.name = "a_cyrillic_multiplier_in_Z0",
     .dB = "3",
     .Z0 = "0,05к",
     .dBAfter = "3",
     .R1 = "292.4",
     .R2 = "17.61",
     .R3 = "292.4",
     .ending = kCompleted},
    {.name = "a_russian_unit_after_Z0",
     .dB = "3",
     .Z0 = "50 Ом",
     .dBAfter = "3",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(TypeMismatch, Box::Z0)},
    {.name = "a_chinese_number_word_in_Z0",
     .dB = "3",
     .Z0 = "5万",
     .dBAfter = "3",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(TypeMismatch, Box::Z0)},
    {.name = "an_italian_number_word_in_dB",
     .dB = "3 mila",
     .Z0 = "50",
     .dBAfter = "3 mila",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(TypeMismatch, Box::dB)},
    {.name = "unit_after_Z0_once_dB_is_limited",
     .dB = "50",
     .Z0 = "50 ohm",
     .dBAfter = "40",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(TypeMismatch, Box::Z0)},
    {.name = "shunt_value_beyond_a_double",
     .dB = "0.001",
     .Z0 = "1e308",
     .dBAfter = "0.001",
     .R1 = "300",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(Overflow, Box::Z0)},
    // 10^(-7000/10) underflows to 0: the series value divides by its square root. The shunt
    // value is already written, unrounded.
    {.name = "power_ratio_underflows_to_zero",
     .dB = "-7000",
     .Z0 = "50.123456",
     .dBAfter = "-7000",
     .R1 = "-50.123456",
     .R2 = "18",
     .R3 = "300",
     .ending = Failed(DivisionByZero, Box::dB)},
};

class Solve : public testing::TestWithParam<SolveCase> {};

TEST_P(Solve, DesignsTheMatchedPad) {
  const SolveCase& c = GetParam();
  // Starting from the initial texts is what lets an untouched box be expected as 300, 18 or 300.
  MemoryFormFields fields = checks::InitialTexts();
  fields.write(Box::dB, c.dB);
  fields.write(Box::Z0, c.Z0);
  // Run reports how Solve ended. Describe is printed only if the ending differs from the row's.
  const checks::Ending ending = checks::Run(velnor::Solve, fields);
  EXPECT_EQ(ending, c.ending) << checks::Describe(ending);
  // Z0 is expected back exactly as typed, blanks and full-width digits included. Zin and Loss are
  // expected empty in every row, so Solve must clear them or leave them empty.
  checks::ExpectTexts(fields,
                      {{Box::dB, c.dBAfter},
                       {Box::Z0, c.Z0},
                       {Box::R1, c.R1},
                       {Box::R2, c.R2},
                       {Box::R3, c.R3},
                       {Box::Zin, ""},
                       {Box::Loss, ""}},
                      c.name);
}

// checks::RowName turns each row into its test name, so row names must be unique and usable as
// identifiers.
INSTANTIATE_TEST_SUITE_P(Pads, Solve, testing::ValuesIn(kDesigns), checks::RowName());

// Where the shunt value needs more than two places' worth of digits, it is right to within a few
// units in the last place of a double, not 48 % off as (K + 1) / (K - 1) from K itself gives.
struct TinyCase {
  std::string name;
  std::string dB;
  // The expected R1 as a double. It is compared within 4e-16 of itself, which is a few units in
  // the last place.
  double shunt;
  friend void PrintTo(const TinyCase& c, std::ostream* out) { *out << c.name; }
};

// In both rows dB times shunt is about 868.59 (1e-15 × 8.686e17 and 1e-300 × 8.686e302). The
// 0.0000001 dB row above gives the same product, so the shunt grows as one over the attenuation.
const TinyCase kTinyAttenuations[] = {
    {.name = "1e_minus_15_dB", .dB = "1e-15", .shunt = 868588963806503655.30},
    {.name = "1e_minus_300_dB", .dB = "1e-300", .shunt = 8.6858896380650365530e302},
};

class SolveTiny : public testing::TestWithParam<TinyCase> {};

TEST_P(SolveTiny, KeepsTheShuntValuesDigits) {
  const TinyCase& c = GetParam();
  MemoryFormFields fields = checks::InitialTexts();
  fields.write(Box::dB, c.dB);
  // Solve is called directly and its ending ignored. Z0 keeps its initial text, since only dB is
  // written.
  velnor::Solve(fields);
  // StrictNumber reads the R1 text back as a number. The comparison therefore tests the digits
  // that were written, not an internal value.
  EXPECT_NEAR(StrictNumber(fields.read(Box::R1)), c.shunt, c.shunt * 4e-16);
  // At these attenuations the series resistor text rounds to "0".
  EXPECT_EQ(fields.read(Box::R2), "0");
}

INSTANTIATE_TEST_SUITE_P(Attenuations, SolveTiny, testing::ValuesIn(kTinyAttenuations),
                         checks::RowName());

// Unreadable, overflowing and empty texts in R1 to R3 leave the results equal to the initial_texts
// row. This shows Solve never reads those boxes before writing them.
TEST(SolveResistors, EarlierResistorTextsPlayNoPart) {
  MemoryFormFields fields = checks::InitialTexts();
  fields.write(Box::R1, "garbage");
  fields.write(Box::R2, "1e999");
  fields.write(Box::R3, "");
  velnor::Solve(fields);
  EXPECT_EQ(fields.read(Box::R1), "292.4");
  EXPECT_EQ(fields.read(Box::R2), "17.61");
  EXPECT_EQ(fields.read(Box::R3), "292.4");
}

}  // namespace
}  // namespace velnor
