#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Finding a number in a text as an engineer writes it: signs (also U+2212), digits grouped in
// threes, '.' or ',' as the decimal mark, an exponent, an SI multiplier letter ("4.7k", "10m",
// "2.2 kΩ") and the RKM code of resistor values ("4k7", "0R22"). Both reads share this one
// syntax; they differ only in what they do with the text around the number.
namespace velnor::scan {

// The user's decimal mark: ',' or '.', any other value counting as '.'. It decides only what
// the text cannot: one mark followed by three digits, as in "1,000".
inline char UserMark(char decimalMark) {
  return decimalMark == ',' ? ',' : '.';
}

// A number found in a text. Its value is `digits` × 10^`exponent`, the digits as written with no
// separators; `exponent` is saturated far beyond any double's range.
struct Number {
  bool found = false;
  std::size_t end = 0;  // where the number stops
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

// The longest number that starts at `at`; found is false where none does.
Number ScanNumber(std::string_view text, std::size_t at, char decimalMark);

// Where the blanks at the start of the text end; a pasted CR or LF counts as a blank there.
std::size_t SkipLeadingBlanks(std::string_view text);

// Whether nothing but blanks, a pasted CR or LF among them, follows `at`.
bool OnlyBlanksFrom(std::string_view text, std::size_t at);

}  // namespace velnor::scan
