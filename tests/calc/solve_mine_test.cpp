#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calc/calculation_cases.h"

namespace velnor {
namespace {

using testing::Failed;
using testing::kCompleted;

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
  testing::Ending ending;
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
      {"output shunt cancels the load", "300", "18", "-50", "50", "7", "-1.23",
       Failed(DivisionByZero)},
      {"input shunt cancels the through branch", "-60", "35", "50", "50", "7", "-1.23",
       Failed(DivisionByZero)},
      {"shorted input", "", "18", "300", "50", "0", "-1.23", Failed(DivisionByZero)},
      {"shorted output", "50", "50", "0", "50", "25", "-1.23", Failed(DivisionByZero)},
      {"shorted output, initial texts", "300", "18", "0", "50", "16.98", "-1.23",
       Failed(DivisionByZero)},
      {"negative voltage ratio", "300", "-60", "300", "50", "-18.18", "-1.23",
       Failed(InvalidArgument)},
      {"R3 beyond a double", "300", "18", "1e999", "50", "7", "-1.23", Failed(Overflow, Box::R3)},
      {"R1 beyond a double", "1e999", "18", "300", "50", "7", "-1.23", Failed(Overflow, Box::R1)},
      {"product beyond a double", "300", "18", "1e300", "1e300", "7", "-1.23", Failed(Overflow)},
  };
  for (const auto& c : cases) {
    MemoryFormFields fields = testing::InitialTexts();
    fields.write(Box::R1, c.R1);
    fields.write(Box::R2, c.R2);
    fields.write(Box::R3, c.R3);
    fields.write(Box::Z0, c.Z0);
    fields.write(Box::Zin, "7");
    fields.write(Box::Loss, "-1.23");
    const testing::Ending ending = testing::Run(SolveMine, fields);
    EXPECT_EQ(ending, c.ending) << c.name << ": " << testing::Describe(ending);
    testing::ExpectTexts(fields,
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

}  // namespace
}  // namespace velnor
