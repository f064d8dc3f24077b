#pragma once

#include "calc/form_fields.h"

namespace velnor {

// Designs the matched symmetric pi pad: from the system impedance in Z0 and the attenuation in dB
// (limited to 40 dB), writes the shunt resistance to R1 and R3 and the series resistance to R2,
// each rounded to two places. Ends with a CalcError on a bad text or an impossible operation;
// what it wrote before that stays.
void Solve(FormFields& fields);

// Analyses the network in R1 (input shunt), R2 (series) and R3 (output shunt), terminated by Z0:
// writes its input impedance to Zin and its level ratio (output over input, in dB) to Loss, each
// rounded to two places. Ends with a CalcError like Solve.
void SolveMine(FormFields& fields);

}  // namespace velnor
