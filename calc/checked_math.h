#pragma once

#include <cmath>
#include <numbers>

#include "calc/failure.h"

// Arithmetic that never lets an infinity or a NaN through: each such result is a failure, raised
// at the operation that meets it. A result too small to represent becomes 0 and is no failure.
namespace velnor {

inline double Checked(double result) {
  if (std::isnan(result)) {
    throw CalcError(CalcFailure::InvalidArgument);
  }
  if (std::isinf(result)) {
    throw CalcError(CalcFailure::Overflow);
  }
  return result;
}

inline double Add(double a, double b) {
  return Checked(a + b);
}
inline double Sub(double a, double b) {
  return Checked(a - b);
}
inline double Mul(double a, double b) {
  return Checked(a * b);
}

inline double Div(double dividend, double divisor) {
  if (divisor == 0.0) {
    throw CalcError(CalcFailure::DivisionByZero);
  }
  return Checked(dividend / divisor);
}

// A negative base with a fractional exponent has no real power: InvalidArgument.
inline double Pow(double base, double exponent) {
  if (base == 0.0 && exponent < 0.0) {
    throw CalcError(CalcFailure::DivisionByZero);
  }
  return Checked(std::pow(base, exponent));
}

// 10^x − 1. Where 10^x lies between a half and 2 the subtraction would cancel the leading digits
// of a power rounded in binary, so there it is e^(x · ln 10) − 1 taken at once; elsewhere the power
// itself, which keeps whole-decibel ratios such as 10^2 exact.
// For the smallest exponents the series is summed here: the C libraries' expm1 differ there by a
// unit in the last place (MinGW's against glibc's), and K − 1 passes its error on whole.
inline double PowerOf10Minus1(double x) {
  constexpr double kLog10Of2 = 0.30102999566398120;
  if (std::fabs(x) >= kLog10Of2) {
    return Sub(Pow(10.0, x), 1.0);
  }
  const double exponent = Mul(x, std::numbers::ln10);
  // Below this the series' first terms are exact to far beyond a double's digits.
  constexpr double kSeriesBelow = 1e-4;
  if (std::fabs(exponent) >= kSeriesBelow) {
    return Checked(std::expm1(exponent));
  }
  // e^y − 1 = y + y²/2 + y³/6 + y⁴/24 + …: the tail is far smaller than y, so the one rounding
  // that counts is that of the final sum.
  const double tail = exponent * exponent * (0.5 + exponent * (1.0 / 6.0 + exponent / 24.0));
  return exponent + tail;
}

// The natural logarithm; only positive values have one.
inline double Ln(double x) {
  if (!(x > 0.0)) {
    throw CalcError(CalcFailure::InvalidArgument);
  }
  return Checked(std::log(x));
}

}  // namespace velnor
