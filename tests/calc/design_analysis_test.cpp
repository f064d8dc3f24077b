#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "tests/calc/calculation_cases.h"
#include "tests/support/named_cases.h"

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

struct SystemImpedance {
  std::string name;
  std::string text;
  friend void PrintTo(const SystemImpedance& c, std::ostream* out) { *out << c.name; }
};

const SystemImpedance kImpedances[] = {
    {.name = "50_ohms", .text = "50"},   {.name = "75_ohms", .text = "75"},
    {.name = "150_ohms", .text = "150"}, {.name = "300_ohms", .text = "300"},
    {.name = "600_ohms", .text = "600"}, {.name = "1000_ohms", .text = "1000"},
};

// Designing a pad and then analysing it shows the true level ratio and input impedance of the
// network whose rounded values the boxes display. Each impedance is a case, which sweeps the
// attenuations from 0.5 to 40 dB in half decibels; a failure names the attenuation.
class DesignThenAnalysis : public testing::TestWithParam<SystemImpedance> {};

TEST_P(DesignThenAnalysis, ShowsTheDisplayedNetworksTrueLevelRatio) {
  const char* impedanceText = GetParam().text.c_str();
  for (int halfDecibels = 1; halfDecibels <= 80; ++halfDecibels) {
    MemoryFormFields fields = checks::InitialTexts();
    fields.write(Box::Z0, impedanceText);
    fields.write(Box::dB, NumberText(halfDecibels / 2.0));
    Solve(fields);
    SolveMine(fields);
    const std::string name = std::string(impedanceText) + " ohms, " + fields.read(Box::dB) + " dB";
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

INSTANTIATE_TEST_SUITE_P(Impedances, DesignThenAnalysis, testing::ValuesIn(kImpedances),
                         checks::RowName());

}  // namespace
}  // namespace velnor
