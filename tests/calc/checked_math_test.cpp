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
      EXPECT_FALSE(error.box().has_value()) << name;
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

TEST(CalcError, NamesTheKindInPlainWords) {
  EXPECT_STREQ(CalcError(CalcFailure::TypeMismatch).what(), "Not a number");
  EXPECT_STREQ(CalcError(CalcFailure::DivisionByZero).what(), "Division by zero");
  EXPECT_STREQ(CalcError(CalcFailure::Overflow).what(), "Number too large");
  EXPECT_STREQ(CalcError(CalcFailure::InvalidArgument, Box::Z0, Cause::ShortedOutput).what(),
               "No real result");
  EXPECT_EQ(CalcError(CalcFailure::TypeMismatch, Box::Z0, Cause::TextNotANumber).box(), Box::Z0);
}

}  // namespace
}  // namespace velnor
