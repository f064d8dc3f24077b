#include "calc/box_numbers.h"
#include "calc/calculations.h"
#include "calc/checked_math.h"

namespace velnor {

void Solve(FormFields& fields) {
  // Limit: no design beyond 40 dB.
  constexpr double kMostDecibels = 40.0;
  if (StrictNumberIn(fields, Box::dB) > kMostDecibels) {
    fields.write(Box::dB, "40");
  }
  Blame blame;

  // Shunt value: Z0 × (K + 1) / (K − 1), K the input-to-output voltage ratio. K − 1 is taken
  // straight from the attenuation, so a small one keeps its digits; a 0 dB pad's zero divisor is
  // met before Z0 is read.
  double decibels = blame.read(Box::dB, StrictNumberIn(fields, Box::dB));
  const double shuntFactor = blame.step(Box::dB, Cause::NoAttenuation, {Box::dB}, [&] {
    const double voltageRatioLess1 = PowerOf10Minus1(Div(decibels, 20.0));
    return Div(Add(voltageRatioLess1, 2.0), voltageRatioLess1);
  });
  double impedance = blame.read(Box::Z0, StrictNumberIn(fields, Box::Z0));
  WriteNumber(fields, Box::R1,
              blame.inRange({Box::Z0, Box::dB}, [&] { return Mul(impedance, shuntFactor); }));

  // Series value: Z0 × ((S − 1) / 2) / √S, S the power ratio taken directly as a power of ten.
  decibels = blame.read(Box::dB, StrictNumberIn(fields, Box::dB));
  impedance = blame.read(Box::Z0, StrictNumberIn(fields, Box::Z0));
  const double powerRatio = Pow(10.0, Div(decibels, 10.0));
  const double powerRatioLess1 = PowerOf10Minus1(Div(decibels, 10.0));
  const double half = 1.0 / 2.0;
  const double halfExcess =
      blame.inRange({Box::Z0, Box::dB}, [&] { return Mul(impedance, Mul(powerRatioLess1, half)); });
  const double series = blame.step(Box::dB, Cause::PowerRatioZero, {Box::Z0, Box::dB},
                                   [&] { return Div(halfExcess, Pow(powerRatio, half)); });
  WriteNumber(fields, Box::R2, series);

  RoundInPlace(fields, Box::R1);
  RoundInPlace(fields, Box::R2);

  // The output shunt is the input shunt's text, not computed again.
  fields.write(Box::R3, fields.read(Box::R1));
}

}  // namespace velnor
