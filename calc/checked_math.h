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

// 10^x − 1, taken as e^(x · ln 10) − 1 so that a small x keeps its digits, which 10^x − 1 would
// lose in the subtraction.
inline double PowerOf10Minus1(double x) {
  return Checked(std::expm1(Mul(x, std::numbers::ln10)));
}

// The natural logarithm; only positive values have one.
inline double Ln(double x) {
  if (!(x > 0.0)) {
    throw CalcError(CalcFailure::InvalidArgument);
  }
  return Checked(std::log(x));
}

}  // namespace velnor
