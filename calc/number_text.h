#pragma once

#include <string>
#include <string_view>

namespace velnor {

// Number syntax shared by both reads: an optional sign, digits with an optional fraction after a
// decimal mark ('.' or ',', whatever the user's locale: "17,61" must never read as 17), and an
// optional exponent (e or E, optional sign, digits). No digit grouping, no hex, no inf or nan.

// The lenient read: the longest number the text begins with, after leading blanks; 0 when it
// begins with none. Fails only with Overflow, for a number beyond the range of a double.
double LeadingNumber(std::string_view text);

// The strict read: the whole text, blanks around it allowed, must be one number. Anything else
// fails with TypeMismatch; a number beyond the range of a double with Overflow. A number too small
// to represent reads as 0.
double StrictNumber(std::string_view text);

// The shortest text that reads back as exactly `value`: plain decimal for magnitudes from 1e-5 up
// to 1e15, exponent notation outside. Always '.' as the decimal mark; negative zero is "0".
// A value that is not finite has no text and fails (Overflow, or InvalidArgument for NaN).
std::string NumberText(double value);

// `value` rounded to `places` decimal places, half away from zero, taken on the decimal value the
// number shows (its NumberText), so 2.675 rounds to 2.68. A value with no more places than asked
// comes back unchanged.
double RoundTo(double value, int places);

}  // namespace velnor
