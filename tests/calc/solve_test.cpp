#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calc/calculation_cases.h"

namespace velnor {
namespace {

using checks::Failed;
using checks::kCompleted;

// Z0 and dB typed by the user; the boxes afterwards. Before each run R1, R2 and R3 hold the
// window's initial texts 300, 18 and 300, so an unchanged box reads as those.
struct SolveCase {
  std::string name;
  std::string dB;
  std::string Z0;
  std::string dBAfter;
  std::string R1;
  std::string R2;
  std::string R3;
  checks::Ending ending;
};

TEST(Solve, DesignsTheMatchedPad) {
  using enum CalcFailure;
  const std::vector<SolveCase> cases = {
      {"initial texts", "3", "50", "3", "292.4", "17.61", "292.4", kCompleted},
      {"6 dB at 50 ohms", "6", "50", "6", "150.48", "37.35", "150.48", kCompleted},
      {"6 dB at 75 ohms", "6", "75", "6", "225.71", "56.03", "225.71", kCompleted},
      {"10 dB at 600 ohms", "10", "600", "10", "1154.97", "853.81", "1154.97", kCompleted},
      {"20 dB at 50 ohms", "20", "50", "20", "61.11", "247.5", "61.11", kCompleted},
      {"exactly 40 dB is kept", "40.0", "50", "40.0", "51.01", "2499.75", "51.01", kCompleted},
      {"40.5 dB is limited", "40.5", "50", "40", "51.01", "2499.75", "51.01", kCompleted},
      {"50 dB is limited", "50", "50", "40", "51.01", "2499.75", "51.01", kCompleted},
      {"negative attenuation", "-3", "50", "-3", "-292.4", "-17.61", "-292.4", kCompleted},
      {"comma decimal mark and blanks", "6,0", " 50 ", "6,0", "150.48", "37.35", "150.48",
       kCompleted},
      {"0 dB divides by zero", "0", "50", "0", "300", "18", "300", Failed(DivisionByZero, Box::dB)},
      {"0 dB fails before Z0 is read", "0", "abc", "0", "300", "18", "300",
       Failed(DivisionByZero, Box::dB)},
      {"attenuation so small that K - 1 underflows", "1e-323", "50", "1e-323", "300", "18", "300",
       Failed(DivisionByZero, Box::dB)},
      {"attenuation so small that the shunts leave any double", "1e-310", "abc", "1e-310", "300",
       "18", "300", Failed(Overflow, Box::dB)},
      // Small attenuations keep their digits: K - 1 is taken straight from the attenuation.
      {"0.01 dB", "0.01", "602067.87", "0.01", "1045899130.22", "693.16", "1045899130.22",
       kCompleted},
      {"0.0000001 dB", "0.0000001", "50", "0.0000001", "8685889638.07", "0", "8685889638.07",
       kCompleted},
      // Whole decibels give whole ratios: 10^4 - 1 is exactly 9999, not an ulp beside it.
      {"40 dB at a large impedance", "40", "151467000000", "40", "154526939393.94", "7572592665000",
       "154526939393.94", kCompleted},
      {"20 dB at a large impedance", "20", "151467000000", "20", "185126333333.33", "749761650000",
       "185126333333.33", kCompleted},
      {"letters in dB", "abc", "50", "abc", "300", "18", "300", Failed(TypeMismatch, Box::dB)},
      {"empty dB", "", "50", "", "300", "18", "300", Failed(TypeMismatch, Box::dB)},
      {"dB beyond a double", "1e999", "50", "1e999", "300", "18", "300", Failed(Overflow, Box::dB)},
      {"unit after Z0", "3", "50 ohm", "3", "300", "18", "300", Failed(TypeMismatch, Box::Z0)},
      {"unit after Z0 once dB is limited", "50", "50 ohm", "40", "300", "18", "300",
       Failed(TypeMismatch, Box::Z0)},
      {"shunt value beyond a double", "0.001", "1e308", "0.001", "300", "18", "300",
       Failed(Overflow, Box::Z0)},
      // 10^(-7000/10) underflows to 0: the series value divides by its square root. The shunt
      // value is already written, unrounded.
      {"power ratio underflows to zero", "-7000", "50.123456", "-7000", "-50.123456", "18", "300",
       Failed(DivisionByZero, Box::dB)},
  };
  for (const auto& c : cases) {
    MemoryFormFields fields = checks::InitialTexts();
    fields.write(Box::dB, c.dB);
    fields.write(Box::Z0, c.Z0);
    const checks::Ending ending = checks::Run(Solve, fields);
    EXPECT_EQ(ending, c.ending) << c.name << ": " << checks::Describe(ending);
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
}

// Where the shunt value needs more than two places' worth of digits, it is right to within a few
// units in the last place of a double, not 48 % off as (K + 1) / (K - 1) from K itself gives.
TEST(Solve, TinyAttenuationsKeepTheirDigits) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"1e-15", 868588963806503655.30},
      {"1e-300", 8.6858896380650365530e302},
  };
  for (const auto& [decibels, shunt] : cases) {
    MemoryFormFields fields = checks::InitialTexts();
    fields.write(Box::dB, decibels);
    Solve(fields);
    EXPECT_NEAR(StrictNumber(fields.read(Box::R1)), shunt, shunt * 4e-16) << decibels;
    EXPECT_EQ(fields.read(Box::R2), "0") << decibels;
  }
}

TEST(Solve, EarlierResistorTextsPlayNoPart) {
  MemoryFormFields fields = checks::InitialTexts();
  fields.write(Box::R1, "garbage");
  fields.write(Box::R2, "1e999");
  fields.write(Box::R3, "");
  Solve(fields);
  EXPECT_EQ(fields.read(Box::R1), "292.4");
  EXPECT_EQ(fields.read(Box::R2), "17.61");
  EXPECT_EQ(fields.read(Box::R3), "292.4");
}

}  // namespace
}  // namespace velnor
