#pragma once

#include <cmath>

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

// e^x − 1, exact for small x where e^x − 1 would lose its digits.
inline double ExpMinus1(double x) {
  return Checked(std::expm1(x));
}

// The natural logarithm; only positive values have one.
inline double Ln(double x) {
  if (!(x > 0.0)) {
    throw CalcError(CalcFailure::InvalidArgument);
  }
  return Checked(std::log(x));
}

}  // namespace velnor
