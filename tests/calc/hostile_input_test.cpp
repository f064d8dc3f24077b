#include <gtest/gtest.h>

#include "tests/calc/calculation_cases.h"
#include "tests/support/box_changes.h"

namespace velnor {
namespace {

// Whatever one box holds, each calculation ends with a result or a failure and leaves only what
// it may: finite numbers in the boxes it writes, nothing else changed.
TEST(HostileInput, EveryBoxEveryCalculation) {
  for (const std::string& hostile : testing::HostileTexts()) {
    for (Box box : kAllBoxes) {
      for (bool design : {true, false}) {
        MemoryFormFields fields = testing::InitialTexts();
        fields.write(box, hostile);
        const auto before = testing::Snapshot(fields);
        const testing::Ending ending = testing::Run(design ? Solve : SolveMine, fields);
        const auto broken = testing::BrokenRule(design, before, testing::Snapshot(fields),
                                                ending.failure.has_value());
        EXPECT_FALSE(broken) << (design ? "Solve" : "SolveMine") << " with box " << BoxName(box)
                             << " holding \"" << hostile.substr(0, 40) << "\": " << *broken;
      }
    }
  }
}

TEST(HostileInput, TheReadsNameWhatWentWrong) {
  using enum CalcFailure;
  const std::vector<std::pair<std::pair<Box, std::string>, testing::Ending>> cases = {
      {{Box::dB, std::string(32767, '9')}, testing::Failed(Overflow, Box::dB)},
      {{Box::dB, "-0"}, testing::Failed(DivisionByZero, Box::dB)},
      {{Box::dB, "nan"}, testing::Failed(TypeMismatch, Box::dB)},
      {{Box::Z0, std::string("5\0"
                             "0",
                             3)},
       testing::Failed(TypeMismatch, Box::Z0)},
      {{Box::Z0, "0." + std::string(32765, '0')}, testing::kCompleted},
      {{Box::dB, "1e-999"}, testing::Failed(DivisionByZero, Box::dB)},
  };
  for (const auto& [input, expected] : cases) {
    MemoryFormFields fields = testing::InitialTexts();
    fields.write(input.first, input.second);
    const testing::Ending ending = testing::Run(Solve, fields);
    EXPECT_EQ(ending, expected) << BoxName(input.first) << ": " << testing::Describe(ending);
  }
}

}  // namespace
}  // namespace velnor
