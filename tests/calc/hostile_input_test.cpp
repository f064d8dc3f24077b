#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/calc/calculation_cases.h"
#include "tests/support/box_changes.h"
#include "tests/support/named_cases.h"

namespace velnor {
namespace {

// One box written by one calculation, which meets every hostile text in turn.
struct HostileBox {
  std::string name;
  Box box;
  bool design;
  friend void PrintTo(const HostileBox& c, std::ostream* out) { *out << c.name; }
};

std::vector<HostileBox> EveryBoxInEachCalculation() {
  std::vector<HostileBox> rows;
  for (bool design : {true, false}) {
    for (Box box : kAllBoxes) {
      rows.push_back(
          {.name = std::string(design ? "Solve" : "SolveMine") + "_" + std::string(BoxName(box)),
           .box = box,
           .design = design});
    }
  }
  return rows;
}

// Whatever one box holds, each calculation ends with a result or a failure and leaves only what
// it may: finite numbers in the boxes it writes, nothing else changed. The hostile texts, some
// tens of thousands of characters long, are a sweep within each case; a failure names the text.
class HostileInput : public testing::TestWithParam<HostileBox> {};

TEST_P(HostileInput, AnyTextInAnyBoxLeavesOnlyWhatACalculationMayWrite) {
  const auto& [name, box, design] = GetParam();
  for (const std::string& hostile : checks::HostileTexts()) {
    MemoryFormFields fields = checks::InitialTexts();
    fields.write(box, hostile);
    const auto before = checks::Snapshot(fields);
    const checks::Ending ending = checks::Run(design ? Solve : SolveMine, fields);
    const auto broken =
        checks::BrokenRule(design, before, checks::Snapshot(fields), ending.failure.has_value());
    EXPECT_FALSE(broken) << name << " holding \"" << hostile.substr(0, 40) << "\": " << *broken;
  }
}

INSTANTIATE_TEST_SUITE_P(Boxes, HostileInput, testing::ValuesIn(EveryBoxInEachCalculation()),
                         checks::RowName());

// What one box holds, and how designing then ends.
struct HostileRead {
  std::string name;
  Box box;
  std::string text;
  checks::Ending ending;
  friend void PrintTo(const HostileRead& c, std::ostream* out) { *out << c.name; }
};

std::vector<HostileRead> HostileReadRows() {
  using enum CalcFailure;
  return {
      {.name = "32767_nines_in_dB",
       .box = Box::dB,
       .text = std::string(32767, '9'),
       .ending = checks::Failed(Overflow, Box::dB)},
      {.name = "minus_0_in_dB",
       .box = Box::dB,
       .text = "-0",
       .ending = checks::Failed(DivisionByZero, Box::dB)},
      {.name = "nan_in_dB",
       .box = Box::dB,
       .text = "nan",
       .ending = checks::Failed(TypeMismatch, Box::dB)},
      {.name = "a_NUL_inside_Z0",
       .box = Box::Z0,
       .text = std::string("5\0"
                           "0",
                           3),
       .ending = checks::Failed(TypeMismatch, Box::Z0)},
      {.name = "32765_zeros_after_the_mark_in_Z0",
       .box = Box::Z0,
       .text = "0." + std::string(32765, '0'),
       .ending = checks::kCompleted},
      {.name = "1e_minus_999_in_dB",
       .box = Box::dB,
       .text = "1e-999",
       .ending = checks::Failed(DivisionByZero, Box::dB)},
  };
}

class HostileReads : public testing::TestWithParam<HostileRead> {};

TEST_P(HostileReads, TheReadsNameWhatWentWrong) {
  const HostileRead& c = GetParam();
  MemoryFormFields fields = checks::InitialTexts();
  fields.write(c.box, c.text);
  const checks::Ending ending = checks::Run(Solve, fields);
  EXPECT_EQ(ending, c.ending) << BoxName(c.box) << ": " << checks::Describe(ending);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileReads, testing::ValuesIn(HostileReadRows()),
                         checks::RowName());

}  // namespace
}  // namespace velnor
