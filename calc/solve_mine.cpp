#include <cmath>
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
  Blame blame;

  // Output branch: the output shunt in parallel with the load Z0.
  const double outputShunt = blame.read(Box::R3, LeadingNumberIn(fields, Box::R3));
  const double impedance = blame.read(Box::Z0, StrictNumberIn(fields, Box::Z0));
  const double outputBranch =
      blame.step(Box::R3, Cause::OutputShuntCancelsLoad, {Box::Z0, Box::R3},
                 [&] { return Div(Mul(impedance, outputShunt), Add(impedance, outputShunt)); });
  // Where the output is shorted: a 0 Ω output shunt, else a 0 Ω load.
  const Box outputShort = outputShunt == 0 ? Box::R3 : Box::Z0;

  // Through branch: the series resistor followed by the output branch.
  const double series = blame.read(Box::R2, LeadingNumberIn(fields, Box::R2));
  const double throughBranch =
      blame.inRange({Box::R2, Box::R3, Box::Z0}, [&] { return Add(outputBranch, series); });

  // Input impedance: the input shunt in parallel with the through branch. A 0 Ω input shunt
  // shorts the input whatever stands behind it.
  const double inputShunt = blame.read(Box::R1, LeadingNumberIn(fields, Box::R1));
  const double inputImpedance = blame.step(
      Box::R1, inputShunt == 0 ? Cause::ShortedInput : Cause::InputShuntCancelsRest,
      {Box::R1, Box::R2},
      [&] { return Div(Mul(throughBranch, inputShunt), Add(throughBranch, inputShunt)); });
  WriteNumber(fields, Box::Zin, inputImpedance);
  const double shownInputImpedance = RoundInPlace(fields, Box::Zin);

  // A shorted input passes no signal: there is no level ratio to show. The rounded value decides,
  // as the user sees it: a residue of cancelling branches is no input impedance. The short is a
  // shorted output's where a 0 Ω series resistor carries it to the input; else the smaller of the
  // two parallel branches: the input shunt, or the through branch that the series resistor
  // cancels.
  if (shownInputImpedance == 0.0) {
    if (inputShunt != 0 && outputBranch == 0 && series == 0) {
      throw CalcError(CalcFailure::DivisionByZero, outputShort, Cause::OutputShortAtInput);
    }
    const bool inputShuntShorts = std::fabs(inputShunt) <= std::fabs(throughBranch);
    throw CalcError(CalcFailure::DivisionByZero, inputShuntShorts ? Box::R1 : Box::R2,
                    Cause::ShortedInput);
  }

  // Level ratio: the output-to-input voltage ratio is the divider of the output branch over the
  // through branch, taken from the exact values, not from the rounded Zin.
  const double voltageRatio =
      blame.inRange({Box::R2, Box::R3, Box::Z0}, [&] { return Div(outputBranch, throughBranch); });
  const double inverseRatio = blame.step(outputShort, Cause::ShortedOutput, {Box::R2, Box::R3},
                                         [&] { return Div(1.0, voltageRatio); });
  const Box inverting = InvertingBox(series, outputShunt, impedance);
  const double logRatio = blame.step(inverting, Cause::NegativeVoltageRatio, {inverting},
                                     [&] { return Ln(inverseRatio); });
  WriteNumber(fields, Box::Loss, Div(Mul(logRatio, -20.0), std::numbers::ln10));
  RoundInPlace(fields, Box::Loss);
}

}  // namespace velnor
