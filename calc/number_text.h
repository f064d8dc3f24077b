#pragma once

#include <string>
#include <string_view>

namespace velnor {

// Both reads take numbers as engineers write them, in one syntax (calc/number_scan.h): "50",
// "-3" or "−3", "17,61" or "17.61", "1 000", "1,000.5", "1e3", "4.7k", "4k7", "470R", "2.2 k".
// `decimalMark` is the user's, '.' or ','; it decides only a text that cannot tell, such as
// "1,000" (a thousand where the mark is '.', one where it is ','). No hex, no inf or nan.

// The lenient read: the longest number the text begins with, after leading blanks; 0 when it
// begins with none. Fails only with Overflow, for a number beyond the range of a double.
double LeadingNumber(std::string_view text, char decimalMark = '.');

// The strict read: the whole text, blanks around it allowed, must be one number. Anything else
// fails with TypeMismatch; a number beyond the range of a double with Overflow. A number too small
// to represent reads as 0.
double StrictNumber(std::string_view text, char decimalMark = '.');

// The shortest text that reads back as exactly `value`, with the user's decimal mark and no
// grouping: plain decimal for magnitudes from 1e-5 up to 1e15, exponent notation outside.
// Negative zero is "0". A value that is not finite has no text and fails (Overflow, or
// InvalidArgument for NaN).
std::string NumberText(double value, char decimalMark = '.');

// `value` rounded to `places` decimal places, half away from zero, taken on the decimal value the
// number shows (its NumberText), so 2.675 rounds to 2.68. A value with no more places than asked
// comes back unchanged.
double RoundTo(double value, int places);

}  // namespace velnor
