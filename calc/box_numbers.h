#pragma once

#include "calc/failure.h"
#include "calc/form_fields.h"
#include "calc/number_text.h"

// Reading a number from a box, so that a failure names the box whose text the user must retype.
namespace velnor {

inline double StrictNumberIn(const FormFields& fields, Box box) {
  try {
    return StrictNumber(fields.read(box));
  } catch (const CalcError& error) {
    throw CalcError(error.kind(), box);
  }
}

inline double LeadingNumberIn(const FormFields& fields, Box box) {
  try {
    return LeadingNumber(fields.read(box));
  } catch (const CalcError& error) {
    throw CalcError(error.kind(), box);
  }
}

// Rewrites the box's number rounded to two places: the rounded value is what the user sees.
inline void RoundInPlace(FormFields& fields, Box box) {
  fields.write(box, NumberText(RoundTo(StrictNumber(fields.read(box)), 2)));
}

}  // namespace velnor
