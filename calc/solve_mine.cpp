#include <numbers>

#include "calc/bounded_math.h"
#include "calc/box_numbers.h"
#include "calc/calculations.h"

namespace velnor {

// The resistances carry a bound on their rounding error (calc/bounded_math.h), so that values that
// cancel, as typed, are told from values that only nearly do.
void SolveMine(FormFields& fields) {
  // 1. Output branch: the output shunt in parallel with the load Z0.
  const Bounded outputShunt = Typed(NumberIn(fields, Box::R3));
  const Bounded impedance = Typed(NumberIn(fields, Box::Z0));
  const Used outputSide{{Box::Z0, impedance.value}, {Box::R3, outputShunt.value}};
  const Bounded outputBranch =
      At(Step::OutputBranch, outputSide, [&] { return Parallel(impedance, outputShunt); });

  // 2. Through branch: the series resistor followed by the output branch.
  const Bounded series = Typed(NumberIn(fields, Box::R2));
  const Used throughSide{
      {Box::R2, series.value}, {Box::R3, outputShunt.value}, {Box::Z0, impedance.value}};
  const Bounded throughBranch =
      At(Step::ThroughBranch, throughSide, [&] { return Sum(outputBranch, series); });

  // 3. Input impedance: the input shunt in parallel with the through branch, written only where
  //    the typed values determine it: else they cancel, and the input is open.
  const Bounded inputShunt = Typed(NumberIn(fields, Box::R1));
  // A result out of range from here on is laid at the larger of the input shunt and the series
  // resistor: the input impedance takes their product.
  const Used inputSide{{Box::R1, inputShunt.value},
                       {Box::R2, series.value},
                       {Box::R3, outputShunt.value},
                       {Box::Z0, impedance.value}};
  const Used network =
      inputSide.withBranches(outputBranch.value, throughBranch.value).outOfRangeAmong(2);
  const Bounded inputImpedance =
      At(Step::InputImpedance, network, [&] { return Parallel(throughBranch, inputShunt); });
  WriteNumber(fields, Box::Zin,
              At(Step::InputImpedance, network, [&] { return Shown(inputImpedance); }));
  const double shownInputImpedance = RoundInPlace(fields, Box::Zin);

  // 4. A shorted input passes no signal: there is no level ratio to show. The rounded value
  //    decides, as the user sees it: a residue of cancelling branches is no input impedance.
  if (shownInputImpedance == 0.0) {
    throw CalcError(CalcFailure::DivisionByZero, Step::InputShorted, network);
  }

  // 5. Level ratio: the output-to-input voltage ratio is the divider of the output branch over
  //    the through branch, taken from the exact values, not from the rounded Zin; in dB,
  //    −20 × log10 of its inverse.
  const Bounded voltageRatio =
      At(Step::VoltageRatio, throughSide, [&] { return Quotient(outputBranch, throughBranch); });
  const Bounded inverseRatio = At(Step::InverseVoltageRatio, throughSide.outOfRangeAmong(2),
                                  [&] { return Quotient(Exact(1.0), voltageRatio); });
  const Bounded levelRatio = At(Step::LevelRatio, network, [&] {
    return Quotient(Product(Ln(inverseRatio), Exact(-20.0)), Typed(std::numbers::ln10));
  });

  // 6. Written only where the typed values determine it: its digits are lost where the voltage
  //    ratio's divisor, the through branch, nearly cancels, so the failure is met there.
  WriteNumber(fields, Box::Loss,
              At(Step::VoltageRatio, throughSide, [&] { return Shown(levelRatio); }));
  RoundInPlace(fields, Box::Loss);
}

}  // namespace velnor
