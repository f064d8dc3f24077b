#pragma once

#include "calc/failure.h"
#include "calc/form_fields.h"
#include "calc/number_text.h"

// Reading and writing numbers in the boxes with the user's decimal mark; a failed read is met at
// the step that reads the box.
namespace velnor {

// The number in a box, read as that box takes it: a resistor box the number its text begins with
// ("300 ohm", and 0 where it holds no digit), any other box its whole text as one number.
inline double NumberIn(const FormFields& fields, Box box) {
  const auto read = IsResistor(box) ? LeadingNumber : StrictNumber;
  return At(Step::Reading, {{box}}, [&] { return read(fields.read(box), fields.decimalMark()); });
}

inline void WriteNumber(FormFields& fields, Box box, double value) {
  fields.write(box, NumberText(value, fields.decimalMark()));
}

// Rewrites the box's number rounded to two places: the rounded value is what the user sees, and
// what is returned.
inline double RoundInPlace(FormFields& fields, Box box) {
  const double rounded = RoundTo(NumberIn(fields, box), 2);
  WriteNumber(fields, box, rounded);
  return rounded;
}

}  // namespace velnor
