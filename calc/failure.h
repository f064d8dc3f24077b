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

// What in the values made the calculation stop, so the user can be told in a sentence of its
// own and sent to the box to change.
enum class Cause {
  Arithmetic,              // an operation on its own, outside a calculation
  TextNotANumber,          // the box's text is not a number
  NumberOutOfRange,        // the box's number lies beyond the range of a double
  NoAttenuation,           // 0 dB, or so little that the pad would need infinite shunts
  PowerRatioZero,          // an attenuation so negative that its power ratio is 0
  ResultOutOfRange,        // a result lies beyond the range of a double
  OutputShuntCancelsLoad,  // the output shunt in parallel with the load is a division by zero
  InputShuntCancelsRest,   // the input shunt cancels the rest of the network
  ShortedInput,            // the input impedance is 0
  OutputShortAtInput,      // a shorted output, carried to the input by a 0 Ω series resistor
  ShortedOutput,           // the output voltage is 0
  NegativeVoltageRatio,    // the output is inverted: no level ratio in dB
};

class CalcError : public std::exception {
 public:
  explicit CalcError(CalcFailure kind) noexcept : kind_(kind) {}
  // The same failure, laid at `box`: the box whose value the user must change.
  CalcError(CalcFailure kind, Box box, Cause cause) noexcept
      : kind_(kind), box_(box), cause_(cause) {}

  CalcFailure kind() const noexcept { return kind_; }
  // The box to change; every failure a calculation raises names one.
  std::optional<Box> box() const noexcept { return box_; }
  Cause cause() const noexcept { return cause_; }
  const char* what() const noexcept override { return FailureText(kind_); }

 private:
  CalcFailure kind_;
  std::optional<Box> box_;
  Cause cause_ = Cause::Arithmetic;
};

}  // namespace velnor
