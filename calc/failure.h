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

// The steps of the two calculations: where a failure was met. Which box the user must change,
// and why, is worked out from the step and the boxes' texts (calc/failure_explanation.h).
enum class Step {
  // Reading the number in a box, in the order of `Box`.
  ReadingdB,
  ReadingZ0,
  ReadingR1,
  ReadingR2,
  ReadingR3,
  ReadingZin,
  ReadingLoss,
  // The design.
  ShuntFactor,       // (K + 1) / (K − 1), K the voltage ratio of the attenuation
  ShuntValue,        // Z0 × the shunt factor
  PowerRatio,        // S, the power ratio of the attenuation, and S − 1
  SeriesHalfExcess,  // Z0 × (S − 1) / 2
  SeriesValue,       // that over √S
  // The analysis.
  OutputBranch,         // the output shunt in parallel with the load
  ThroughBranch,        // the series resistor followed by the output branch
  InputImpedance,       // the input shunt in parallel with the through branch
  InputShorted,         // the input impedance, as shown, is 0
  VoltageRatio,         // the output branch over the through branch
  InverseVoltageRatio,  // input over output
  LevelRatio,           // its logarithm, in dB
};

// The step that reads `box`.
constexpr Step Reading(Box box) {
  return static_cast<Step>(box);
}

class CalcError : public std::exception {
 public:
  explicit CalcError(CalcFailure kind) noexcept : kind_(kind) {}
  // The same failure, met at a step of a calculation.
  CalcError(CalcFailure kind, Step step) noexcept : kind_(kind), step_(step) {}

  CalcFailure kind() const noexcept { return kind_; }
  // Every failure a calculation raises names its step; a lone operation's names none.
  std::optional<Step> step() const noexcept { return step_; }
  const char* what() const noexcept override { return FailureText(kind_); }

 private:
  CalcFailure kind_;
  std::optional<Step> step_;
};

// The result of `compute`, one step of a calculation: a failure in it is raised as met at `step`.
template <typename Compute>
auto At(Step step, Compute compute) {
  try {
    return compute();
  } catch (const CalcError& error) {
    throw CalcError(error.kind(), step);
  }
}

}  // namespace velnor
