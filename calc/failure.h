#pragma once

#include <exception>
#include <optional>

#include "calc/form_fields.h"

namespace velnor {

// Why a calculation stopped. Raised at the operation that meets the problem; what the calculation
// wrote before that stays in the boxes.
enum class CalcFailure { TypeMismatch, DivisionByZero, Overflow, InvalidArgument };

// The failure kind in plain words, as a user reads it.
const char* FailureText(CalcFailure kind) noexcept;

class CalcError : public std::exception {
 public:
  explicit CalcError(CalcFailure kind) noexcept : kind_(kind) {}
  // The same failure, met while reading the text of `box`.
  CalcError(CalcFailure kind, Box box) noexcept : kind_(kind), box_(box) {}

  CalcFailure kind() const noexcept { return kind_; }
  // The box whose text could not be read, when the failure came from reading one.
  std::optional<Box> box() const noexcept { return box_; }
  const char* what() const noexcept override { return FailureText(kind_); }

 private:
  CalcFailure kind_;
  std::optional<Box> box_;
};

}  // namespace velnor
