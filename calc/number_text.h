#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velnor {

// Both reads take numbers as engineers write them, in one syntax (calc/number_scan.h): "50",
// "-3" or "−3", "17,61" or "17.61", "1 000", "1,000.5", "1e3", "4.7k", "4k7", "470R", "R47", "2.2
// k", "1meg". `decimalMark` is the user's, '.' or ','; it decides only a text that cannot tell,
// such as "1,000" (a thousand where the mark is '.', one where it is ','). No hex, no inf or nan.

// Either read gives exactly the number a person reads in the text, or refuses it: a text that goes
// on as a number in a way no read takes ("1_000", "12,34,567", "10^3", "½") fails with
// TypeMismatch in both.

// The lenient read: the longest number the text begins with, after leading blanks, whatever words
// follow it ("300 ohm"); 0 when the text holds no digit at all ("", "abc"). Fails with Overflow for
// a number beyond the range of a double, and with TypeMismatch as above.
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

// Where the exponent of a number written as "8.685889638065037e+17" begins: an 'e' or 'E' after
// the first character, perhaps a sign, and digits to the text's end. The text's length where it
// has none. A number cut short to fit a box keeps it, so that it never reads as another.
std::size_t ExponentAt(std::string_view text);

// `value` rounded to `places` decimal places, half away from zero, taken on the decimal value the
// number shows (its NumberText), so 2.675 rounds to 2.68. A value with no more places than asked
// comes back unchanged.
double RoundTo(double value, int places);

}  // namespace velnor
