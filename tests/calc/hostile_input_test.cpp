#include <gtest/gtest.h>

#include "tests/calc/calculation_cases.h"
#include "tests/support/box_changes.h"

namespace velnor {
namespace {

// Whatever one box holds, each calculation ends with a result or a failure and leaves only what
// it may: finite numbers in the boxes it writes, nothing else changed.
TEST(HostileInput, AnyTextInAnyBoxLeavesOnlyWhatACalculationMayWrite) {
  for (const std::string& hostile : checks::HostileTexts()) {
    for (Box box : kAllBoxes) {
      for (bool design : {true, false}) {
        MemoryFormFields fields = checks::InitialTexts();
        fields.write(box, hostile);
        const auto before = checks::Snapshot(fields);
        const checks::Ending ending = checks::Run(design ? Solve : SolveMine, fields);
        const auto broken = checks::BrokenRule(design, before, checks::Snapshot(fields),
                                               ending.failure.has_value());
        EXPECT_FALSE(broken) << (design ? "Solve" : "SolveMine") << " with box " << BoxName(box)
                             << " holding \"" << hostile.substr(0, 40) << "\": " << *broken;
      }
    }
  }
}

TEST(HostileInput, TheReadsNameWhatWentWrong) {
  using enum CalcFailure;
  const std::vector<std::pair<std::pair<Box, std::string>, checks::Ending>> cases = {
      {{Box::dB, std::string(32767, '9')}, checks::Failed(Overflow, Box::dB)},
      {{Box::dB, "-0"}, checks::Failed(DivisionByZero, Box::dB)},
      {{Box::dB, "nan"}, checks::Failed(TypeMismatch, Box::dB)},
      {{Box::Z0, std::string("5\0"
                             "0",
                             3)},
       checks::Failed(TypeMismatch, Box::Z0)},
      {{Box::Z0, "0." + std::string(32765, '0')}, checks::kCompleted},
      {{Box::dB, "1e-999"}, checks::Failed(DivisionByZero, Box::dB)},
  };
  for (const auto& [input, expected] : cases) {
    MemoryFormFields fields = checks::InitialTexts();
    fields.write(input.first, input.second);
    const checks::Ending ending = checks::Run(Solve, fields);
    EXPECT_EQ(ending, expected) << BoxName(input.first) << ": " << checks::Describe(ending);
  }
}

}  // namespace
}  // namespace velnor
