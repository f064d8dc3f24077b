/*
 * Checks the checked arithmetic and the bounded values built on it. Each impossible operation
 * throws a CalcError of its own kind with no step, while underflow quietly gives 0. A Bounded
 * carries a value and a bound: operands that cancel within the bound sum to exactly 0, and Shown
 * gives a value only where its bound is narrow enough. The last tests fix the failure texts and
 * what At attaches to a failure raised inside it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/bounded_math.h"
#include "tests/support/named_cases.h"

namespace velnor {
namespace {

// Each row keeps its operation as a callable, so it runs inside the test's try block rather than
// while the table is built.
struct FailingOperation {
  std::string name;
  std::function<double()> operation;
  CalcFailure kind;
  friend void PrintTo(const FailingOperation& c, std::ostream* out) { *out << c.name; }
};

// The kind follows the operation, not the number. A divisor of -0.0 counts as zero. 1e300 / 1e-300
// is 1e600, past the largest double near 1.8e308, so it overflows. 0 to the power -1 divides by
// zero. ln of 0 or of a negative number has no real result.
const FailingOperation kFailingOperations[] = {
    {.name = "1_over_0",
     .operation = [] { return Div(1, 0); },
     .kind = CalcFailure::DivisionByZero},
    {.name = "0_over_0",
     .operation = [] { return Div(0, 0); },
     .kind = CalcFailure::DivisionByZero},
    {.name = "1_over_minus_0",
     .operation = [] { return Div(1, -0.0); },
     .kind = CalcFailure::DivisionByZero},
    {.name = "1e200_times_1e200",
     .operation = [] { return Mul(1e200, 1e200); },
     .kind = CalcFailure::Overflow},
    {.name = "1_7e308_plus_1_7e308",
     .operation = [] { return Add(1.7e308, 1.7e308); },
     .kind = CalcFailure::Overflow},
    {.name = "minus_1_7e308_minus_1_7e308",
     .operation = [] { return Sub(-1.7e308, 1.7e308); },
     .kind = CalcFailure::Overflow},
    {.name = "1e300_over_1e_minus_300",
     .operation = [] { return Div(1e300, 1e-300); },
     .kind = CalcFailure::Overflow},
    {.name = "10_to_the_400",
     .operation = [] { return Pow(10, 400); },
     .kind = CalcFailure::Overflow},
    {.name = "0_to_the_minus_1",
     .operation = [] { return Pow(0, -1); },
     .kind = CalcFailure::DivisionByZero},
    {.name = "minus_1_to_the_0_5",
     .operation = [] { return Pow(-1, 0.5); },
     .kind = CalcFailure::InvalidArgument},
    {.name = "ln_0", .operation = [] { return Ln(0); }, .kind = CalcFailure::InvalidArgument},
    {.name = "ln_minus_1",
     .operation = [] { return Ln(-1); },
     .kind = CalcFailure::InvalidArgument},
};

class ImpossibleResult : public testing::TestWithParam<FailingOperation> {};

TEST_P(ImpossibleResult, FailsAtTheOperation) {
  const auto& [name, operation, kind] = GetParam();
  try {
    // A returned value means the operation went through, which fails the row with the value it
    // gave.
    const double result = operation();
    ADD_FAILURE() << name << " gave " << result;
  } catch (const CalcError& error) {
    EXPECT_EQ(error.kind(), kind);
    // An operation called outside At carries no step.
    EXPECT_FALSE(error.step().has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(CheckedMath, ImpossibleResult, testing::ValuesIn(kFailingOperations),
                         checks::RowName());

// 1e-200 squared is 1e-400, below the smallest subnormal near 4.9e-324, so it comes back as 0 and
// not as a failure. 0 to the power 0.5 is likewise 0 and not an invalid argument.
TEST(CheckedMath, UnderflowBecomesZeroWithoutFailure) {
  EXPECT_EQ(Mul(1e-200, 1e-200), 0.0);
  EXPECT_EQ(Div(1e-300, 1e300), 0.0);
  EXPECT_EQ(Pow(10, -400), 0.0);
  EXPECT_EQ(Pow(0, 0.5), 0.0);
  EXPECT_DOUBLE_EQ(Ln(10), 2.302585092994046);
}

// 74 ∥ 111 is 44.4, and less 44.39 leaves 0.01: each rounded on the way.
Bounded OutputBranch() {
  return Parallel(Typed(74.0), Typed(111.0));
}
Bounded ThroughBranch() {
  return Sum(OutputBranch(), Typed(-44.39));
}

struct SumCase {
  std::string name;
  Bounded a;
  Bounded b;
  double sum;
  friend void PrintTo(const SumCase& c, std::ostream* out) { *out << c.name; }
};

// Built when the tests are listed, not while the program's statics are.
std::vector<SumCase> SumCases() {
  // The first row sums 44.4 and 9.361 to 53.761 before meeting its negative. The thousandth row
  // expects the plain double difference of 44.4 and 44.399, and the 15th-digit row keeps about
  // 1e-14, so a small but real sum is not snapped to 0.
  return {
      {.name = "a_through_branch_against_its_negative_as_typed",
       .a = Sum(OutputBranch(), Typed(9.361)),
       .b = Typed(-53.761),
       .sum = 0.0},
      {.name = "a_residue_made_a_step_before_the_sum",
       .a = ThroughBranch(),
       .b = Typed(-0.01),
       .sum = 0.0},
      {.name = "0_1_plus_0_2_against_0_3",
       .a = Sum(Typed(0.1), Typed(0.2)),
       .b = Typed(-0.3),
       .sum = 0.0},
      {.name = "a_real_difference_of_a_thousandth",
       .a = OutputBranch(),
       .b = Typed(-44.399),
       .sum = OutputBranch().value - 44.399},
      {.name = "a_difference_in_the_15th_digit",
       .a = Typed(1.00000000000001),
       .b = Typed(-1.0),
       .sum = 1.00000000000001 - 1.0},
      {.name = "opposite_numbers", .a = Typed(50.0), .b = Typed(-50.0), .sum = 0.0},
      {.name = "a_plain_sum", .a = Typed(18.0), .b = Typed(300.0), .sum = 318.0},
  };
}

// Resistances that cancel exactly as typed cancel in a sum, though their doubles leave a residue,
// also where the residue was made a step before the sum; a sum that is small but real keeps its
// value.
class BoundedSum : public testing::TestWithParam<SumCase> {};

TEST_P(BoundedSum, CancelsWithinItsBoundToZero) {
  const SumCase& c = GetParam();
  EXPECT_EQ(Sum(c.a, c.b).value, c.sum);
}

INSTANTIATE_TEST_SUITE_P(BoundedMath, BoundedSum, testing::ValuesIn(SumCases()), checks::RowName());

// The old rule, 8 ε of the last sum's own operands, let that residue through.
TEST(BoundedMath, TheDoublesLeaveAResidueBeforeTheSum) {
  // The raw doubles do not cancel, so the exact 0 expected for the residue row must come from the
  // bound.
  EXPECT_NE(ThroughBranch().value - 0.01, 0.0);
}

struct ShownCase {
  std::string name;
  Bounded result;
  bool shown;
  friend void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }
};

// 0.004 stays under half a hundredth (0.005) and 0.006 does not. For 1e20, bounds of 1e20 / 2e12
// and 1e20 / 1e12 are 5e-13 and 1e-12 of the value, either side of 2 to the -40 (about 9.1e-13).
// The last divisor, 1e-20 with a bound of 2e-20, may lie on either side of 0.
std::vector<ShownCase> ShownCases() {
  return {
      {.name = "exact", .result = Exact(50.0), .shown = true},
      {.name = "rounded_once", .result = Typed(50.59), .shown = true},
      {.name = "within_half_a_hundredth", .result = {-2890191.36, 0.004}, .shown = true},
      {.name = "beyond_half_a_hundredth", .result = {-2890191.36, 0.006}, .shown = false},
      {.name = "huge_to_2_to_the_minus_40_of_itself", .result = {1e20, 1e20 / 2e12}, .shown = true},
      {.name = "huge_beyond_2_to_the_minus_40_of_itself",
       .result = {1e20, 1e20 / 1e12},
       .shown = false},
      {.name = "over_a_divisor_that_may_be_0",
       .result = Quotient(Typed(1.0), {1e-20, 2e-20}),
       .shown = false},
  };
}

// A result is shown where its bound keeps its hundredths, or for a huge one its leading digits;
// a divisor whose bound reaches 0 leaves no bound at all.
class BoundedResult : public testing::TestWithParam<ShownCase> {};

TEST_P(BoundedResult, IsShownOnlyWhereDetermined) {
  const ShownCase& c = GetParam();
  if (c.shown) {
    EXPECT_EQ(Shown(c.result), c.result.value);
  } else {
    EXPECT_THROW(Shown(c.result), CalcError);
  }
}

INSTANTIATE_TEST_SUITE_P(BoundedMath, BoundedResult, testing::ValuesIn(ShownCases()),
                         checks::RowName());

TEST(CalcError, NamesTheKindInPlainWords) {
  EXPECT_STREQ(CalcError(CalcFailure::TypeMismatch).what(), "Not a number");
  EXPECT_STREQ(CalcError(CalcFailure::DivisionByZero).what(), "Division by zero");
  EXPECT_STREQ(CalcError(CalcFailure::Overflow).what(), "Number too large");
  EXPECT_STREQ(CalcError(CalcFailure::InvalidArgument, Step::LevelRatio, {}).what(),
               "No real result");
}

TEST(CalcError, AStepRaisesItsFailuresAsMetThereWithWhatItUsed) {
  try {
    // Parallel of 50 and -50 divides by their sum, 0. The DivisionByZero raised inside At
    // therefore carries Step::OutputBranch and the values passed in, with the operands in the
    // order given, Z0 first.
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
