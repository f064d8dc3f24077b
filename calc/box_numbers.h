#pragma once

#include <cmath>

#include "calc/failure.h"
#include "calc/form_fields.h"
#include "calc/number_text.h"

// Reading and writing numbers in the boxes with the user's decimal mark, and laying every failure
// at the box whose value the user must change.
namespace velnor {

template <typename Read>
double NumberIn(const FormFields& fields, Box box, Read read) {
  try {
    return read(fields.read(box), fields.decimalMark());
  } catch (const CalcError& error) {
    const bool outOfRange = error.kind() == CalcFailure::Overflow;
    throw CalcError(error.kind(), box,
                    outOfRange ? Cause::NumberOutOfRange : Cause::TextNotANumber);
  }
}

inline double StrictNumberIn(const FormFields& fields, Box box) {
  return NumberIn(fields, box, StrictNumber);
}

inline double LeadingNumberIn(const FormFields& fields, Box box) {
  return NumberIn(fields, box, LeadingNumber);
}

inline void WriteNumber(FormFields& fields, Box box, double value) {
  fields.write(box, NumberText(value, fields.decimalMark()));
}

// Rewrites the box's number rounded to two places: the rounded value is what the user sees.
inline void RoundInPlace(FormFields& fields, Box box) {
  WriteNumber(fields, box, RoundTo(StrictNumberIn(fields, box), 2));
}

// Where the failures of a calculation's arithmetic are laid. A step names the box whose value
// makes it impossible; a result out of range is laid at the largest number read, the one to
// bring down, or at the box given at the start until one is read.
class Blame {
 public:
  explicit Blame(Box outOfRange) : outOfRange_(outOfRange) {}

  // The number read from `box`, noted.
  double read(Box box, double value) {
    if (std::fabs(value) > largest_) {
      largest_ = std::fabs(value);
      outOfRange_ = box;
    }
    return value;
  }

  template <typename Step>
  double step(Box box, Cause cause, Step step) const {
    try {
      return step();
    } catch (const CalcError& error) {
      if (error.kind() == CalcFailure::Overflow) {
        throw CalcError(error.kind(), outOfRange_, Cause::ResultOutOfRange);
      }
      throw CalcError(error.kind(), box, cause);
    }
  }

 private:
  Box outOfRange_;
  double largest_ = -1.0;
};

}  // namespace velnor
