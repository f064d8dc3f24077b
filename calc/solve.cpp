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

  // Shunt value: Z0 × (K + 1) / (K − 1), K the input-to-output voltage ratio. The zero divisor of
  // a 0 dB pad is met before Z0 is read.
  double decibels = StrictNumberIn(fields, Box::dB);
  const double voltageRatio = Pow(10.0, Div(decibels, 20.0));
  const double shuntFactor = Div(Add(voltageRatio, 1.0), Sub(voltageRatio, 1.0));
  double impedance = StrictNumberIn(fields, Box::Z0);
  fields.write(Box::R1, NumberText(Mul(impedance, shuntFactor)));

  // Series value: Z0 × ((S − 1) / 2) / √S, S the power ratio taken directly as a power of ten.
  decibels = StrictNumberIn(fields, Box::dB);
  impedance = StrictNumberIn(fields, Box::Z0);
  const double powerRatio = Pow(10.0, Div(decibels, 10.0));
  const double half = 1.0 / 2.0;
  const double series = Div(Mul(impedance, Mul(Sub(powerRatio, 1.0), half)), Pow(powerRatio, half));
  fields.write(Box::R2, NumberText(series));

  RoundInPlace(fields, Box::R1);
  RoundInPlace(fields, Box::R2);

  // The output shunt is the input shunt's text, not computed again.
  fields.write(Box::R3, fields.read(Box::R1));
}

}  // namespace velnor
