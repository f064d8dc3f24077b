#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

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

// Rewrites the box's number rounded to two places: the rounded value is what the user sees, and
// what is returned.
inline double RoundInPlace(FormFields& fields, Box box) {
  const double rounded = RoundTo(StrictNumberIn(fields, box), 2);
  WriteNumber(fields, box, rounded);
  return rounded;
}

// Where the failures of a calculation's arithmetic are laid. A step that the values can make
// impossible names the box whose value makes it so; a result out of range is laid at the largest
// of the step's operands, the number to bring down.
class Blame {
 public:
  // The number read from `box`, noted.
  double read(Box box, double value) {
    read_[static_cast<std::size_t>(box)] = std::fabs(value);
    return value;
  }

  // A step that the values can make impossible: its failure is laid at `box` for `cause`.
  template <typename Step>
  double step(Box box, Cause cause, std::initializer_list<Box> operands, Step step) const {
    try {
      return step();
    } catch (const CalcError& error) {
      if (error.kind() == CalcFailure::Overflow) {
        throw outOfRange(operands);
      }
      throw CalcError(error.kind(), box, cause);
    }
  }

  // A step that can only give a result out of range.
  template <typename Step>
  double inRange(std::initializer_list<Box> operands, Step step) const {
    try {
      return step();
    } catch (const CalcError& error) {
      if (error.kind() == CalcFailure::Overflow) {
        throw outOfRange(operands);
      }
      throw;
    }
  }

 private:
  // The largest operand, the first named among equals.
  CalcError outOfRange(std::initializer_list<Box> operands) const {
    Box largest = *operands.begin();
    for (Box box : operands) {
      if (read_[static_cast<std::size_t>(box)] > read_[static_cast<std::size_t>(largest)]) {
        largest = box;
      }
    }
    return CalcError(CalcFailure::Overflow, largest, Cause::ResultOutOfRange);
  }

  std::array<double, kAllBoxes.size()> read_{};
};

}  // namespace velnor
