#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/bounded_math.h"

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

// Resistances that cancel exactly as typed cancel in a sum, though their doubles leave a residue,
// also where the residue was made a step before the sum; a sum that is small but real keeps its
// value.
TEST(BoundedMath, ASumThatCancelsWithinItsBoundIsZero) {
  struct SumCase {
    std::string name;
    Bounded a;
    Bounded b;
    double sum;
  };
  // 74 ∥ 111 is 44.4, and less 44.39 leaves 0.01: each rounded on the way.
  const Bounded outputBranch = Parallel(Typed(74.0), Typed(111.0));
  const Bounded throughBranch = Sum(outputBranch, Typed(-44.39));
  const std::vector<SumCase> cases = {
      {"a through branch against its negative as typed", Sum(outputBranch, Typed(9.361)),
       Typed(-53.761), 0.0},
      {"a residue made a step before the sum", throughBranch, Typed(-0.01), 0.0},
      {"0.1 + 0.2 against 0.3", Sum(Typed(0.1), Typed(0.2)), Typed(-0.3), 0.0},
      {"a real difference of a thousandth", outputBranch, Typed(-44.399),
       outputBranch.value - 44.399},
      {"a difference in the 15th digit", Typed(1.00000000000001), Typed(-1.0),
       1.00000000000001 - 1.0},
      {"opposite numbers", Typed(50.0), Typed(-50.0), 0.0},
      {"a plain sum", Typed(18.0), Typed(300.0), 318.0},
  };
  for (const auto& [name, a, b, sum] : cases) {
    EXPECT_EQ(Sum(a, b).value, sum) << name;
  }
  // The old rule, 8 ε of the last sum's own operands, let that residue through.
  EXPECT_NE(throughBranch.value - 0.01, 0.0);
}

// A result is shown where its bound keeps its hundredths, or for a huge one its leading digits;
// a divisor whose bound reaches 0 leaves no bound at all.
TEST(BoundedMath, OnlyADeterminedResultIsShown) {
  struct ShownCase {
    std::string name;
    Bounded result;
    bool shown;
  };
  const std::vector<ShownCase> cases = {
      {"exact", Exact(50.0), true},
      {"rounded once", Typed(50.59), true},
      {"within half a hundredth", {-2890191.36, 0.004}, true},
      {"beyond half a hundredth", {-2890191.36, 0.006}, false},
      {"huge, to 2^-40 of itself", {1e20, 1e20 / 2e12}, true},
      {"huge, beyond 2^-40 of itself", {1e20, 1e20 / 1e12}, false},
      {"over a divisor that may be 0", Quotient(Typed(1.0), {1e-20, 2e-20}), false},
  };
  for (const auto& [name, result, shown] : cases) {
    if (shown) {
      EXPECT_EQ(Shown(result), result.value) << name;
    } else {
      EXPECT_THROW(Shown(result), CalcError) << name;
    }
  }
}

TEST(CalcError, NamesTheKindInPlainWords) {
  EXPECT_STREQ(CalcError(CalcFailure::TypeMismatch).what(), "Not a number");
  EXPECT_STREQ(CalcError(CalcFailure::DivisionByZero).what(), "Division by zero");
  EXPECT_STREQ(CalcError(CalcFailure::Overflow).what(), "Number too large");
  EXPECT_STREQ(CalcError(CalcFailure::InvalidArgument, Step::LevelRatio, {}).what(),
               "No real result");
}

TEST(CalcError, AStepRaisesItsFailuresAsMetThereWithWhatItUsed) {
  try {
    At(Step::OutputBranch, {{Box::Z0, 50.0}, {Box::R3, -50.0}},
       [] { return Parallel(Typed(50.0), Typed(-50.0)); });
    ADD_FAILURE() << "50 ohms against -50 ohms in parallel gave a result";
  } catch (const CalcError& error) {
    EXPECT_EQ(error.kind(), CalcFailure::DivisionByZero);
    EXPECT_EQ(error.step(), Step::OutputBranch);
    EXPECT_EQ(error.used()[Box::R3], -50.0);
    EXPECT_EQ(error.used().operands().front().box, Box::Z0);
  }
}

}  // namespace
}  // namespace velnor
