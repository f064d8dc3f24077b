#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Finding a number in a text as an engineer writes it: signs, digits grouped in threes, '.' or ','
// as the decimal mark, an exponent, an SI multiplier ("4.7k", "10m", "2.2 kΩ", "1meg") and the RKM
// code of resistor values ("4k7", "0R22", "R47"), in any script's digits, with the ohms and
// multipliers of each language the calculator speaks ("4,7 кОм", "2к2", "4.7千欧",
// "4.7キロオーム"). Both reads share this one syntax; they differ only in what they do with the
// text around the number.
namespace velnor::scan {

// The user's decimal mark: ',' or '.', any other value counting as '.'. It decides only what
// the text cannot: one mark followed by three digits, as in "1,000".
inline char UserMark(char decimalMark) {
  return decimalMark == ',' ? ',' : '.';
}

// What a text begins with, after blanks.
struct Number {
  enum class Kind {
    None,        // no number, and no digit anywhere: "", "abc", "ohm"
    Found,       // a number, perhaps with more text after it
    Unreadable,  // digits a person reads as a number that no read takes: "1_000", "½", "10^3"
  };
  Kind kind = Kind::None;
  // Nothing but blanks follows the number, and no unit is part of it: the strict read's number.
  bool whole = false;
  // The value is `digits` × 10^`exponent`, the digits as written with no separators; `exponent`
  // is saturated far beyond any double's range.
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

Number ScanLeading(std::string_view text, char decimalMark);

// Whether the text holds only blanks, of any script, and the invisible characters a paste brings:
// a box the reads take as empty.
bool HoldsOnlyBlanks(std::string_view text);

// Whether the mark at `markAt`, after the whole digits from `wholeAt`, separates groups of three
// rather than the decimals. The scanner's rule, shared with the reads' quick path.
bool GroupsThousands(std::string_view text, std::size_t wholeAt, std::size_t markAt,
                     char decimalMark);

// The length of an exponent at `at`: 'e' or 'E', perhaps a sign, at least one digit; 0 where none
// is ("1e" is the number 1 followed by a letter). The one rule for what an exponent is.
std::size_t ExponentLength(std::string_view text, std::size_t at);

}  // namespace velnor::scan
