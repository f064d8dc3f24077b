#include <numbers>

#include "calc/box_numbers.h"
#include "calc/calculations.h"
#include "calc/checked_math.h"

namespace velnor {
namespace {

// The box that inverts the output, where the voltage ratio comes out negative: a negative
// series or output shunt resistance, or load, else the input shunt.
Box InvertingBox(double series, double outputShunt, double impedance) {
  if (series < 0) {
    return Box::R2;
  }
  if (outputShunt < 0) {
    return Box::R3;
  }
  return impedance < 0 ? Box::Z0 : Box::R1;
}

}  // namespace

void SolveMine(FormFields& fields) {
  Blame blame(Box::Z0);

  // Output branch: the output shunt in parallel with the load Z0.
  const double outputShunt = blame.read(Box::R3, LeadingNumberIn(fields, Box::R3));
  const double impedance = blame.read(Box::Z0, StrictNumberIn(fields, Box::Z0));
  const double outputBranch = blame.step(Box::R3, Cause::OutputShuntCancelsLoad, [&] {
    return Div(Mul(impedance, outputShunt), Add(impedance, outputShunt));
  });

  // Through branch: the series resistor followed by the output branch.
  const double series = blame.read(Box::R2, LeadingNumberIn(fields, Box::R2));
  const double throughBranch = blame.inRange([&] { return Add(outputBranch, series); });

  // Input impedance: the input shunt in parallel with the through branch.
  const double inputShunt = blame.read(Box::R1, LeadingNumberIn(fields, Box::R1));
  const double inputImpedance = blame.step(Box::R1, Cause::InputShuntCancelsRest, [&] {
    return Div(Mul(throughBranch, inputShunt), Add(throughBranch, inputShunt));
  });
  WriteNumber(fields, Box::Zin, inputImpedance);
  const double shownInputImpedance = RoundInPlace(fields, Box::Zin);

  // A shorted input passes no signal: there is no level ratio to show. The rounded value decides,
  // as the user sees it: a residue of cancelling branches is no input impedance.
  if (shownInputImpedance == 0.0) {
    throw CalcError(CalcFailure::DivisionByZero, inputShunt == 0 ? Box::R1 : Box::R2,
                    Cause::ShortedInput);
  }

  // Level ratio: the output-to-input voltage ratio is the divider of the output branch over the
  // through branch, taken from the exact values, not from the rounded Zin.
  const double voltageRatio = blame.inRange([&] { return Div(outputBranch, throughBranch); });
  const Box shorting = outputShunt == 0 ? Box::R3 : Box::Z0;
  const double inverseRatio =
      blame.step(shorting, Cause::ShortedOutput, [&] { return Div(1.0, voltageRatio); });
  const double logRatio = blame.step(InvertingBox(series, outputShunt, impedance),
                                     Cause::NegativeVoltageRatio, [&] { return Ln(inverseRatio); });
  WriteNumber(fields, Box::Loss, Div(Mul(logRatio, -20.0), std::numbers::ln10));
  RoundInPlace(fields, Box::Loss);
}

}  // namespace velnor
