#include "calc/checked_math.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velnor {
namespace {

struct FailingOperation {
  std::string name;
  std::function<double()> operation;
  CalcFailure kind;
};

TEST(CheckedMath, ImpossibleResultsFailAtTheOperation) {
  const std::vector<FailingOperation> cases = {
      {"1 / 0", [] { return Div(1, 0); }, CalcFailure::DivisionByZero},
      {"0 / 0", [] { return Div(0, 0); }, CalcFailure::DivisionByZero},
      {"1 / -0", [] { return Div(1, -0.0); }, CalcFailure::DivisionByZero},
      {"1e200 * 1e200", [] { return Mul(1e200, 1e200); }, CalcFailure::Overflow},
      {"1.7e308 + 1.7e308", [] { return Add(1.7e308, 1.7e308); }, CalcFailure::Overflow},
      {"-1.7e308 - 1.7e308", [] { return Sub(-1.7e308, 1.7e308); }, CalcFailure::Overflow},
      {"1e300 / 1e-300", [] { return Div(1e300, 1e-300); }, CalcFailure::Overflow},
      {"10 ^ 400", [] { return Pow(10, 400); }, CalcFailure::Overflow},
      {"0 ^ -1", [] { return Pow(0, -1); }, CalcFailure::DivisionByZero},
      {"-1 ^ 0.5", [] { return Pow(-1, 0.5); }, CalcFailure::InvalidArgument},
      {"ln 0", [] { return Ln(0); }, CalcFailure::InvalidArgument},
      {"ln -1", [] { return Ln(-1); }, CalcFailure::InvalidArgument},
  };
  for (const auto& [name, operation, kind] : cases) {
    try {
      const double result = operation();
      ADD_FAILURE() << name << " gave " << result;
    } catch (const CalcError& error) {
      EXPECT_EQ(error.kind(), kind) << name;
      EXPECT_FALSE(error.step().has_value()) << name;
    }
  }
}

TEST(CheckedMath, UnderflowBecomesZeroWithoutFailure) {
  EXPECT_EQ(Mul(1e-200, 1e-200), 0.0);
  EXPECT_EQ(Div(1e-300, 1e300), 0.0);
  EXPECT_EQ(Pow(10, -400), 0.0);
  EXPECT_EQ(Pow(0, 0.5), 0.0);
  EXPECT_DOUBLE_EQ(Ln(10), 2.302585092994046);
}

// Resistances that cancel exactly as typed cancel in a sum, though their doubles leave a residue;
// a sum that is small but real keeps its value.
TEST(CheckedMath, ASumThatCancelsWithinRoundingIsZero) {
  struct SumCase {
    std::string name;
    double a;
    double b;
    double sum;
  };
  const double throughBranch = Sum(Parallel(74.0, 111.0), 9.361);  // 53.761, rounded on the way
  const std::vector<SumCase> cases = {
      {"a through branch against its negative as typed", throughBranch, -53.761, 0.0},
      {"0.1 + 0.2 against 0.3", Sum(0.1, 0.2), -0.3, 0.0},
      {"a real difference of a thousandth", throughBranch, -53.760, throughBranch - 53.760},
      {"a difference in the 15th digit", 1.00000000000001, -1.0, 1.00000000000001 - 1.0},
      {"opposite numbers", 50.0, -50.0, 0.0},
      {"a plain sum", 18.0, 300.0, 318.0},
  };
  for (const auto& [name, a, b, sum] : cases) {
    EXPECT_EQ(Sum(a, b), sum) << name;
  }
}

TEST(CalcError, NamesTheKindInPlainWords) {
  EXPECT_STREQ(CalcError(CalcFailure::TypeMismatch).what(), "Not a number");
  EXPECT_STREQ(CalcError(CalcFailure::DivisionByZero).what(), "Division by zero");
  EXPECT_STREQ(CalcError(CalcFailure::Overflow).what(), "Number too large");
  EXPECT_STREQ(CalcError(CalcFailure::InvalidArgument, Step::LevelRatio).what(), "No real result");
}

TEST(CalcError, AStepRaisesItsFailuresAsMetThere) {
  try {
    At(Step::OutputBranch, [] { return Parallel(50.0, -50.0); });
    ADD_FAILURE() << "50 ohms against -50 ohms in parallel gave a result";
  } catch (const CalcError& error) {
    EXPECT_EQ(error.kind(), CalcFailure::DivisionByZero);
    EXPECT_EQ(error.step(), Step::OutputBranch);
  }
}

}  // namespace
}  // namespace velnor
