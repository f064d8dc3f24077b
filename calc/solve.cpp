#include "calc/box_numbers.h"
#include "calc/calculations.h"
#include "calc/checked_math.h"

namespace velnor {

void Solve(FormFields& fields) {
  // 1. No design beyond 40 dB.
  constexpr double kMostDecibels = 40.0;
  if (NumberIn(fields, Box::dB) > kMostDecibels) {
    fields.write(Box::dB, "40");
  }

  // 2. Shunt value: Z0 × (K + 1) / (K − 1), K the input-to-output voltage ratio. K − 1 is taken
  //    straight from the attenuation, so a small one keeps its digits; a 0 dB pad's zero divisor
  //    is met before Z0 is read.
  const double decibels = NumberIn(fields, Box::dB);
  const Used attenuation{{Box::dB, decibels}};
  const double shuntFactor = At(Step::ShuntFactor, attenuation, [&] {
    const double voltageRatioLess1 = PowerOf10Minus1(Div(decibels, 20.0));
    return Div(Add(voltageRatioLess1, 2.0), voltageRatioLess1);
  });
  const double impedance = NumberIn(fields, Box::Z0);
  const Used design{{Box::Z0, impedance}, {Box::dB, decibels}};
  WriteNumber(fields, Box::R1,
              At(Step::ShuntValue, design, [&] { return Mul(impedance, shuntFactor); }));

  // 3. Series value: Z0 × ((S − 1) / 2) / √S, S the power ratio taken directly as a power of ten.
  //    Z0 and dB as read above: nothing has written them since.
  const double powerRatio =
      At(Step::PowerRatio, attenuation, [&] { return Pow(10.0, Div(decibels, 10.0)); });
  const double powerRatioLess1 =
      At(Step::PowerRatio, attenuation, [&] { return PowerOf10Minus1(Div(decibels, 10.0)); });
  const double half = 1.0 / 2.0;
  const double halfExcess = At(Step::SeriesHalfExcess, design,
                               [&] { return Mul(impedance, Mul(powerRatioLess1, half)); });
  WriteNumber(fields, Box::R2, At(Step::SeriesValue, design, [&] {
                return Div(halfExcess, Pow(powerRatio, half));
              }));

  // 4. Both values rounded to two places, as shown.
  RoundInPlace(fields, Box::R1);
  RoundInPlace(fields, Box::R2);

  // 5. The output shunt is the input shunt's text, not computed again.
  fields.write(Box::R3, fields.read(Box::R1));
}

}  // namespace velnor
