#include "calc/failure.h"

namespace velnor {

const char* FailureText(CalcFailure kind) noexcept {
  switch (kind) {
    case CalcFailure::TypeMismatch:
      return "Type mismatch";
    case CalcFailure::DivisionByZero:
      return "Division by zero";
    case CalcFailure::Overflow:
      return "Overflow";
    case CalcFailure::InvalidArgument:
      return "Invalid argument";
  }
  return "Unknown failure";
}

}  // namespace velnor
