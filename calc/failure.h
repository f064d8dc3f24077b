#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>

#include "calc/form_fields.h"

namespace velnor {

// Why a calculation stopped. Raised at the operation that meets the problem; what the calculation
// wrote before that stays in the boxes.
enum class CalcFailure { TypeMismatch, DivisionByZero, Overflow, InvalidArgument };
inline constexpr std::array<CalcFailure, 4> kAllFailures{
    CalcFailure::TypeMismatch, CalcFailure::DivisionByZero, CalcFailure::Overflow,
    CalcFailure::InvalidArgument};

// The failure kind in plain words, as a user reads it.
const char* FailureText(CalcFailure kind) noexcept;

// The steps of the two calculations: where a failure was met. Which box the user must change,
// and why, is worked out from the step and what it used (calc/failure_explanation.h).
enum class Step {
  Reading,  // the number in a box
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

// A box's number as a step used it; not a number where the step failed reading it.
struct Operand {
  Box box;
  double value = std::numeric_limits<double>::quiet_NaN();
};

// What a step worked on, carried with its failure so that the failure is explained from it and
// nothing is read or computed again: the boxes whose numbers it used, the one to blame first among
// equals, and in the analysis the branches it had built by then.
class Used {
 public:
  static constexpr std::size_t kMostOperands = 4;

  constexpr Used() = default;
  // At most kMostOperands: a step uses no more boxes than that.
  constexpr Used(std::initializer_list<Operand> operands) {
    assert(operands.size() <= kMostOperands);
    for (const Operand& operand : operands) {
      if (count_ < kMostOperands) {
        operands_[count_++] = operand;
      }
    }
    suspects_ = count_;
  }
  // The same, with the branches the analysis had built.
  constexpr Used withBranches(double output, double through) const {
    Used used = *this;
    used.outputBranch_ = output;
    used.throughBranch_ = through;
    return used;
  }
  // The same, where a result out of range is laid only at the first `count` boxes: those whose
  // size makes it, as the input side's resistors make the input impedance's product.
  constexpr Used outOfRangeAmong(std::size_t count) const {
    Used used = *this;
    used.suspects_ = count < count_ ? count : count_;
    return used;
  }

  std::span<const Operand> operands() const { return {operands_.data(), count_}; }
  // The boxes a result out of range is laid at.
  std::span<const Operand> outOfRangeSuspects() const { return {operands_.data(), suspects_}; }
  // The number the step used from `box`; not a number where it used none.
  double operator[](Box box) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (operands_[i].box == box) {
        return operands_[i].value;
      }
    }
    return std::numeric_limits<double>::quiet_NaN();
  }
  constexpr double outputBranch() const { return outputBranch_; }
  constexpr double throughBranch() const { return throughBranch_; }

 private:
  std::array<Operand, kMostOperands> operands_{};
  std::size_t count_ = 0;
  std::size_t suspects_ = 0;
  double outputBranch_ = std::numeric_limits<double>::quiet_NaN();
  double throughBranch_ = std::numeric_limits<double>::quiet_NaN();
};

class CalcError : public std::exception {
 public:
  explicit CalcError(CalcFailure kind) noexcept : kind_(kind) {}
  // The same failure, met at a step of a calculation that used `used`.
  CalcError(CalcFailure kind, Step step, const Used& used) noexcept
      : kind_(kind), step_(step), used_(used) {}

  CalcFailure kind() const noexcept { return kind_; }
  // Every failure a calculation raises names its step; a lone operation's names none.
  std::optional<Step> step() const noexcept { return step_; }
  const Used& used() const noexcept { return used_; }
  const char* what() const noexcept override { return FailureText(kind_); }

 private:
  CalcFailure kind_;
  std::optional<Step> step_;
  Used used_;
};

// The result of `compute`, one step of a calculation that works on `used`: a failure in it is
// raised as met at `step`.
template <typename Compute>
auto At(Step step, const Used& used, Compute compute) {
  try {
    return compute();
  } catch (const CalcError& error) {
    throw CalcError(error.kind(), step, used);
  }
}

}  // namespace velnor
