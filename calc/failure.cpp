/*
 * Gives each failure kind the plain words that CalcError::what returns and a report shows.
 */
#include "calc/failure.h"

namespace velnor {

const char* FailureText(CalcFailure kind) noexcept {
  switch (kind) {
    case CalcFailure::TypeMismatch:
      return "Not a number";
    case CalcFailure::DivisionByZero:
      return "Division by zero";
    case CalcFailure::Overflow:
      return "Number too large";
    case CalcFailure::InvalidArgument:
      return "No real result";
  }
  // Only for a value that matches none of the four named kinds, as a cast from an integer can
  // make.
  return "Unknown failure";
}

}  // namespace velnor
