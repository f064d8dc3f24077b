#pragma once

#include <cmath>
#include <limits>

#include "calc/checked_math.h"

// Arithmetic on resistances that may cancel, as a negative value typed against the others does.
// Each value carries a bound on its distance from what exact arithmetic on the typed decimals
// gives: a running error bound, as numerical analysis texts (Wilkinson, Higham) carry one. Reading
// a decimal rounds once, each operation once more, and the error carried in grows as the
// operation scales it. Two uses follow from it:
// - a sum that the bound cannot tell from 0 is 0, so values that cancel meet a division by zero
//   rather than a residue that would divide into a huge, false result;
// - a result is shown only where the bound keeps the digits shown (Shown below).
// Values, not bounds, raise the failures of checked_math.h.
namespace velnor {

struct Bounded {
  double value = 0;
  double error = 0;  // |value − the exact value| is at most this
};

// The largest relative error of one rounding to a double.
inline constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;
// The bound's own arithmetic rounds too; growing each bound by this keeps it an upper bound.
inline constexpr double kBoundGrowth = 1 + 8 * kUnitRoundoff;

// A number read from a typed decimal: the nearest double.
inline Bounded Typed(double read) {
  return {read, std::fabs(read) * kUnitRoundoff};
}

inline constexpr Bounded Exact(double value) {
  return {value, 0.0};
}

inline Bounded Sum(Bounded a, Bounded b) {
  const double sum = Add(a.value, b.value);
  const double error = (a.error + b.error + std::fabs(sum) * kUnitRoundoff) * kBoundGrowth;
  if (std::fabs(sum) <= error) {
    return Exact(0.0);  // the values cancel, as far as the typed decimals can tell
  }
  return {sum, error};
}

inline Bounded Product(Bounded a, Bounded b) {
  const double product = Mul(a.value, b.value);
  return {product, (std::fabs(a.value) * b.error + std::fabs(b.value) * a.error +
                    a.error * b.error + std::fabs(product) * kUnitRoundoff) *
                       kBoundGrowth};
}

// Where the divisor's bound reaches 0, the quotient has no bound: an infinite error, which no
// result is shown with.
inline Bounded Quotient(Bounded dividend, Bounded divisor) {
  const double quotient = Div(dividend.value, divisor.value);
  const double divisorLeast = std::fabs(divisor.value) - divisor.error;
  if (!(divisorLeast > 0)) {
    return {quotient, std::numeric_limits<double>::infinity()};
  }
  return {quotient, ((dividend.error + std::fabs(quotient) * divisor.error) / divisorLeast +
                     std::fabs(quotient) * kUnitRoundoff) *
                        kBoundGrowth};
}

// Two resistances in parallel: a × b / (a + b).
inline Bounded Parallel(Bounded a, Bounded b) {
  return Quotient(Product(a, b), Sum(a, b));
}

// The natural logarithm; the C libraries' is within one unit in the last place.
inline Bounded Ln(Bounded x) {
  const double logarithm = Ln(x.value);
  const double least = x.value - x.error;
  if (!(least > 0)) {
    return {logarithm, std::numeric_limits<double>::infinity()};
  }
  return {logarithm, (x.error / least + std::fabs(logarithm) * 2 * kUnitRoundoff) * kBoundGrowth};
}

// The value, where the typed decimals determine it to the digits a result box shows: to half a
// hundredth, the two places a result is rounded to, or for a result so large that its hundredths
// lie beyond a double's digits, to a relative 2^-40, far finer than its places and far coarser
// than what rounding alone gives. Elsewhere the values cancel, exactly or closer than the
// arithmetic can tell, and the result is made of rounding residue: DivisionByZero.
inline double Shown(Bounded result) {
  constexpr double kHalfAHundredth = 0.005;
  constexpr double kTwoToTheMinus40 = 0x1p-40;
  if (!(result.error <= kHalfAHundredth ||
        result.error <= std::fabs(result.value) * kTwoToTheMinus40)) {
    throw CalcError(CalcFailure::DivisionByZero);
  }
  return result.value;
}

}  // namespace velnor
