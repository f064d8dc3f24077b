#include "calc/box_numbers.h"
#include "calc/calculations.h"
#include "calc/checked_math.h"

namespace velnor {

void SolveMine(FormFields& fields) {
  // Output branch: the output shunt in parallel with the load Z0.
  const double outputShunt = LeadingNumberIn(fields, Box::R3);
  const double impedance = StrictNumberIn(fields, Box::Z0);
  const double outputBranch = Div(Mul(impedance, outputShunt), Add(impedance, outputShunt));

  // Through branch: the series resistor followed by the output branch.
  const double throughBranch = Add(outputBranch, LeadingNumberIn(fields, Box::R2));

  // Input impedance: the input shunt in parallel with the through branch.
  const double inputShunt = LeadingNumberIn(fields, Box::R1);
  const double inputImpedance = Div(Mul(throughBranch, inputShunt), Add(throughBranch, inputShunt));
  fields.write(Box::Zin, NumberText(inputImpedance));
  RoundInPlace(fields, Box::Zin);

  // A shorted input passes no signal: there is no level ratio to show.
  if (inputImpedance == 0.0) {
    throw CalcError(CalcFailure::DivisionByZero);
  }

  // Level ratio: the output-to-input voltage ratio is the divider of the output branch over the
  // through branch, taken from the exact values, not from the rounded Zin.
  const double voltageRatio = Div(outputBranch, throughBranch);
  const double decibels = Div(Mul(Ln(Div(1.0, voltageRatio)), -20.0), Ln(10.0));
  fields.write(Box::Loss, NumberText(decibels));
  RoundInPlace(fields, Box::Loss);
}

}  // namespace velnor
