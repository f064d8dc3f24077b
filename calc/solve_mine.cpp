#include <numbers>

#include "calc/box_numbers.h"
#include "calc/calculations.h"
#include "calc/checked_math.h"

namespace velnor {

void SolveMine(FormFields& fields) {
  // 1. Output branch: the output shunt in parallel with the load Z0.
  const double outputShunt = NumberIn(fields, Box::R3);
  const double impedance = NumberIn(fields, Box::Z0);
  const double outputBranch =
      At(Step::OutputBranch, [&] { return Parallel(impedance, outputShunt); });

  // 2. Through branch: the series resistor followed by the output branch.
  const double series = NumberIn(fields, Box::R2);
  const double throughBranch = At(Step::ThroughBranch, [&] { return Sum(outputBranch, series); });

  // 3. Input impedance: the input shunt in parallel with the through branch.
  const double inputShunt = NumberIn(fields, Box::R1);
  WriteNumber(fields, Box::Zin,
              At(Step::InputImpedance, [&] { return Parallel(throughBranch, inputShunt); }));
  const double shownInputImpedance = RoundInPlace(fields, Box::Zin);

  // 4. A shorted input passes no signal: there is no level ratio to show. The rounded value
  //    decides, as the user sees it: a residue of cancelling branches is no input impedance.
  if (shownInputImpedance == 0.0) {
    throw CalcError(CalcFailure::DivisionByZero, Step::InputShorted);
  }

  // 5. Level ratio: the output-to-input voltage ratio is the divider of the output branch over
  //    the through branch, taken from the exact values, not from the rounded Zin; in dB,
  //    −20 × log10 of its inverse.
  const double voltageRatio =
      At(Step::VoltageRatio, [&] { return Div(outputBranch, throughBranch); });
  const double inverseRatio = At(Step::InverseVoltageRatio, [&] { return Div(1.0, voltageRatio); });
  WriteNumber(fields, Box::Loss, At(Step::LevelRatio, [&] {
                return Div(Mul(Ln(inverseRatio), -20.0), std::numbers::ln10);
              }));
  RoundInPlace(fields, Box::Loss);
}

}  // namespace velnor
