#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "tests/calc/calculation_cases.h"
#include "tests/support/exact_decimal.h"

namespace velnor {
namespace {

using checks::Failed;
using checks::kCompleted;

// The resistor and impedance texts; Zin and Loss afterwards. Before each run Zin holds "7" and
// Loss "-1.23", so a result box the calculation did not reach reads as those.
struct AnalysisCase {
  std::string name;
  std::string R1;
  std::string R2;
  std::string R3;
  std::string Z0;
  std::string Zin;
  std::string Loss;
  checks::Ending ending;
};

TEST(SolveMine, AnalysesTheNetwork) {
  using enum CalcFailure;
  const std::vector<AnalysisCase> cases = {
      {"initial texts", "300", "18", "300", "50", "50.59", "-3.05", kCompleted},
      {"3 dB design", "292.4", "17.61", "292.4", "50", "50", "-3", kCompleted},
      {"6 dB design", "150.48", "37.35", "150.48", "50", "50", "-6", kCompleted},
      {"20 dB design", "61.11", "247.5", "61.11", "50", "50", "-20", kCompleted},
      {"40 dB design", "51.01", "2499.75", "51.01", "50", "50", "-40", kCompleted},
      {"40 dB design at 75 ohms", "76.52", "3749.63", "76.52", "75", "75", "-40", kCompleted},
      {"unequal shunts", "100", "50", "200", "50", "47.37", "-7.04", kCompleted},
      {"units after the resistors", "300 ohm", "18R", "300,0 ohm", "50", "50.59", "-3.05",
       kCompleted},
      {"no series resistor", "300", "0", "300", "50", "37.5", "0", kCompleted},
      {"letters in R2 read as 0", "300", "abc", "300", "50", "37.5", "0", kCompleted},
      {"unit after Z0", "300", "18", "300", "50 ohm", "7", "-1.23", Failed(TypeMismatch, Box::Z0)},
      {"resistor code and multipliers", "300", "4k7", "0.3k", "50", "282.15", "-40.88", kCompleted},
      {"an exponent after a mark and three digits", "300", "18", "4,700e-3", "50", "16.99",
       "-71.67", kCompleted},
      {"a parts-list line and the letter-first code", "300", "10 k, 1%", "R47", "50", "291.26",
       "-86.64", kCompleted},
      {"a number no read takes", "300", "18", "1_000", "50", "7", "-1.23",
       Failed(TypeMismatch, Box::R3)},
      {"output shunt cancels the load", "300", "18", "-50", "50", "7", "-1.23",
       Failed(DivisionByZero, Box::R3)},
      {"input shunt cancels the through branch", "-60", "35", "50", "50", "7", "-1.23",
       Failed(DivisionByZero, Box::R1)},
      // The input shunt typed as the exact negative of the rest: its doubles leave a residue that
      // is no input impedance.
      {"input shunt cancels the rest exactly as typed", "-53.761", "9.361", "111", "74", "7",
       "-1.23", Failed(DivisionByZero, Box::R1)},
      {"input shunt a thousandth from cancelling the rest", "-53.760", "9.361", "111", "74",
       "-2890191.36", "-1.66", kCompleted},
      {"input shunt a hundredth from cancelling the rest", "-31.36", "10.37", "70", "30",
       "-98376.32", "-3.49", kCompleted},
      // The series resistor leaves a hundredth of the output branch, and the input shunt cancels
      // that: the residue was made a step before the sum that cancels.
      {"input shunt cancels what the series resistor leaves", "-0.01", "-44.39", "111", "74", "7",
       "-1.23", Failed(DivisionByZero, Box::R1)},
      {"input shunt cancels a residue that reads as a plausible Zin", "-0.00000039",
       "-3787.40624961", "4260", "34140", "7", "-1.23", Failed(DivisionByZero, Box::R1)},
      // The exact input impedance exists (-9.41e18), but doubles cannot tell it from infinite.
      {"input shunt closer to cancelling than doubles tell", "-3067.999999999999", "2850.8", "362",
       "543", "7", "-1.23", Failed(DivisionByZero, Box::R1)},
      {"shorted input", "", "18", "300", "50", "0", "-1.23", Failed(DivisionByZero, Box::R1)},
      {"input shorted through the series resistor", "300", "-42.857142857142854", "300", "50", "0",
       "-1.23", Failed(DivisionByZero, Box::R2)},
      // A shorted output that a 0 ohm series resistor carries to the input is the output's.
      {"output short at the input", "300", "0", "0", "50", "0", "-1.23",
       Failed(DivisionByZero, Box::R3)},
      {"empty series and output shunt", "300", "", "", "50", "0", "-1.23",
       Failed(DivisionByZero, Box::R3)},
      {"no load and no series resistor", "300", "0", "300", "0", "0", "-1.23",
       Failed(DivisionByZero, Box::Z0)},
      // Nothing in any resistor box: the empty input shunt shorts the input.
      {"all resistor boxes empty", "", "", "", "50", "7", "-1.23", Failed(DivisionByZero, Box::R1)},
      {"input shunt too small to show", "0.001", "18", "300", "50", "0", "-1.23",
       Failed(DivisionByZero, Box::R1)},
      // The step that overflows is the input shunt against the through branch.
      {"every resistor huge", "1e300", "1e300", "1e300", "50", "7", "-1.23",
       Failed(Overflow, Box::R1)},
      // The through branch cancels to a residue: Zin shows 0, so the input is shorted.
      {"through branch cancels", "100", "-6.6", "-3.3", "2.2", "0", "-1.23",
       Failed(DivisionByZero, Box::R2)},
      {"shorted output", "50", "50", "0", "50", "25", "-1.23", Failed(DivisionByZero, Box::R3)},
      {"shorted output, initial texts", "300", "18", "0", "50", "16.98", "-1.23",
       Failed(DivisionByZero, Box::R3)},
      {"no load", "300", "18", "300", "0", "16.98", "-1.23", Failed(DivisionByZero, Box::Z0)},
      {"negative series resistor", "300", "-60", "300", "50", "-18.18", "-1.23",
       Failed(InvalidArgument, Box::R2)},
      {"negative output shunt", "300", "100", "-30", "50", "23.08", "-1.23",
       Failed(InvalidArgument, Box::R3)},
      {"negative load", "300", "100", "30", "-20", "35.29", "-1.23",
       Failed(InvalidArgument, Box::Z0)},
      {"R3 beyond a double", "300", "18", "1e999", "50", "7", "-1.23", Failed(Overflow, Box::R3)},
      {"R1 beyond a double", "1e999", "18", "300", "50", "7", "-1.23", Failed(Overflow, Box::R1)},
      {"product beyond a double", "300", "18", "1e300", "2e300", "7", "-1.23",
       Failed(Overflow, Box::Z0)},
      {"input impedance beyond a double", "1e200", "1e250", "300", "50", "7", "-1.23",
       Failed(Overflow, Box::R2)},
  };
  for (const auto& c : cases) {
    MemoryFormFields fields = checks::InitialTexts();
    fields.write(Box::R1, c.R1);
    fields.write(Box::R2, c.R2);
    fields.write(Box::R3, c.R3);
    fields.write(Box::Z0, c.Z0);
    fields.write(Box::Zin, "7");
    fields.write(Box::Loss, "-1.23");
    const checks::Ending ending = checks::Run(SolveMine, fields);
    EXPECT_EQ(ending, c.ending) << c.name << ": " << checks::Describe(ending);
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
}

// A decimal in millionths of a millionth, written as a user types it.
std::string Picoscaled(std::int64_t units) {
  constexpr std::int64_t kPerUnit = 1'000'000'000'000;
  std::string text = units < 0 ? "-" : "";
  const std::uint64_t magnitude = static_cast<std::uint64_t>(std::llabs(units));
  std::string fraction = std::to_string(magnitude % kPerUnit);
  fraction.insert(0, 12 - fraction.size(), '0');
  text += std::to_string(magnitude / kPerUnit) + "." + fraction;
  return text;
}

// Networks whose input shunt cancels the rest exactly in decimal, as a user types them: the input
// is open, and no analysis may show an input impedance made of the doubles' residue. The output
// branch Z0 R3 / (Z0 + R3) is a finite decimal where Z0 + R3 has no prime factor but 2 and 5.
TEST(SolveMine, ShowsNoInputImpedanceWhereTheTypedValuesCancel) {
  std::mt19937_64 random(20261213);
  const std::int64_t loadSides[] = {100, 125, 200, 250, 400, 500, 800, 1000};
  constexpr std::int64_t kPicoPerHundredth = 10'000'000'000;
  for (int set = 0; set < 4000; ++set) {
    const std::int64_t loadSide = loadSides[random() % std::size(loadSides)];
    // Z0 and R3 in hundredths, summing to the load side.
    const std::int64_t impedance = 1 + static_cast<std::int64_t>(random() % (100 * loadSide - 1));
    const std::int64_t outputShunt = 100 * loadSide - impedance;
    const std::int64_t outputBranch =
        impedance * outputShunt * (kPicoPerHundredth / 10'000) * 100 / loadSide;
    // A series resistor in thousandths, or one that all but cancels the output branch, leaving
    // the input shunt a small rest to cancel: there a residue made before the last sum hides.
    const std::int64_t rest = static_cast<std::int64_t>(random() % 2'000'000) - 1'000'000;
    const std::int64_t series = set % 2 == 0 ? rest * 1'000'000'000 : rest - outputBranch;
    const std::string R1 = Picoscaled(-(outputBranch + series));
    const std::string R2 = Picoscaled(series);
    const std::string R3 = Picoscaled(outputShunt * kPicoPerHundredth);
    const std::string Z0 = Picoscaled(impedance * kPicoPerHundredth);
    const std::string name = "R1 " + R1 + ", R2 " + R2 + ", R3 " + R3 + ", Z0 " + Z0;
    ASSERT_TRUE(checks::InputIsOpen(
        {R1, R2, R3, Z0}, '.',
        {LeadingNumber(R1), LeadingNumber(R2), LeadingNumber(R3), StrictNumber(Z0)}))
        << name;
    MemoryFormFields fields = checks::InitialTexts();
    fields.write(Box::R1, R1);
    fields.write(Box::R2, R2);
    fields.write(Box::R3, R3);
    fields.write(Box::Z0, Z0);
    const checks::Ending ending = checks::Run(SolveMine, fields);
    EXPECT_TRUE(ending.failure) << name << ": shows Zin " << fields.read(Box::Zin);
    EXPECT_EQ(fields.read(Box::Zin), "") << name;
  }
}

// A user whose decimal mark is ',' types and reads every number with it.
TEST(CommaUser, DesignsAndAnalysesWithTheirMark) {
  struct CommaCase {
    std::string name;
    MemoryFormFields typed;
    MemoryFormFields shown;
  };
  const std::vector<CommaCase> cases = {
      {"6 dB at 50 ohms",
       {{Box::dB, "6"}, {Box::Z0, "50"}},
       {{Box::dB, "6"},
        {Box::Z0, "50"},
        {Box::R1, "150,48"},
        {Box::R2, "37,35"},
        {Box::R3, "150,48"},
        {Box::Zin, "50"},
        {Box::Loss, "-6"}}},
      {"grouped impedance and a decimal attenuation",
       {{Box::dB, "0,5"}, {Box::Z0, "1.000"}},
       {{Box::dB, "0,5"},
        {Box::Z0, "1.000"},
        {Box::R1, "34753,15"},
        {Box::R2, "57,6"},
        {Box::R3, "34753,15"},
        {Box::Zin, "1000"},
        {Box::Loss, "-0,5"}}},
      {"limited to 40 dB",
       {{Box::dB, "40,5"}, {Box::Z0, "75"}},
       {{Box::dB, "40"},
        {Box::Z0, "75"},
        {Box::R1, "76,52"},
        {Box::R2, "3749,63"},
        {Box::R3, "76,52"},
        {Box::Zin, "75"},
        {Box::Loss, "-40"}}},
  };
  for (const auto& c : cases) {
    MemoryFormFields fields = c.typed;
    fields.setDecimalMark(',');
    Solve(fields);
    SolveMine(fields);
    checks::ExpectTexts(fields, c.shown, c.name);
  }
}

TEST(CommaUser, AnalysesResistorValuesAsWritten) {
  MemoryFormFields fields = checks::InitialTexts();
  fields.setDecimalMark(',');
  fields.write(Box::R1, "0,3 k");
  fields.write(Box::R2, "4k7");
  fields.write(Box::R3, "300,0 ohm");
  SolveMine(fields);
  EXPECT_EQ(fields.read(Box::Zin), "282,15");
  EXPECT_EQ(fields.read(Box::Loss), "-40,88");
}

}  // namespace
}  // namespace velnor
