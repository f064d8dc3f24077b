#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/calc/calculation_cases.h"

namespace velnor {
namespace {

// A reference in extended precision: `value` to two places, or nothing when it lies so close to
// a halfway point that either neighbour is a correct rounding.
std::optional<double> TwoPlaces(long double value) {
  const long double hundredths = value * 100.0L;
  const long double fraction = std::fabs(hundredths - std::trunc(hundredths));
  if (std::fabs(fraction - 0.5L) < 1e-9L) {
    return std::nullopt;
  }
  return static_cast<double>(std::round(hundredths) / 100.0L);
}

// Designing a pad and then analysing it shows the true level ratio and input impedance of the
// network whose rounded values the boxes display.
TEST(DesignThenAnalysis, ShowsTheDisplayedNetworksTrueLevelRatio) {
  for (const char* impedanceText : {"50", "75", "150", "300", "600", "1000"}) {
    for (int halfDecibels = 1; halfDecibels <= 80; ++halfDecibels) {
      MemoryFormFields fields = checks::InitialTexts();
      fields.write(Box::Z0, impedanceText);
      fields.write(Box::dB, NumberText(halfDecibels / 2.0));
      Solve(fields);
      SolveMine(fields);
      const std::string name =
          std::string(impedanceText) + " ohms, " + fields.read(Box::dB) + " dB";
      ASSERT_EQ(fields.read(Box::R3), fields.read(Box::R1)) << name;

      const long double load = StrictNumber(impedanceText);
      const long double inputShunt = StrictNumber(fields.read(Box::R1));
      const long double series = StrictNumber(fields.read(Box::R2));
      const long double outputShunt = StrictNumber(fields.read(Box::R3));
      const long double outputBranch = load * outputShunt / (load + outputShunt);
      const long double throughBranch = outputBranch + series;
      const long double inputImpedance = throughBranch * inputShunt / (throughBranch + inputShunt);
      const long double levelRatio = 20.0L * std::log10(outputBranch / throughBranch);

      const double loss = StrictNumber(fields.read(Box::Loss));
      if (auto expected = TwoPlaces(levelRatio)) {
        EXPECT_EQ(loss, *expected) << name;
      }
      EXPECT_NEAR(loss, -halfDecibels / 2.0, 0.02) << name;
      if (auto expected = TwoPlaces(inputImpedance)) {
        EXPECT_EQ(StrictNumber(fields.read(Box::Zin)), *expected) << name;
      }
    }
  }
}

}  // namespace
}  // namespace velnor
