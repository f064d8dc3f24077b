#pragma once

#include <string>
#include <string_view>

namespace velnor::scan {

// Stand-ins, in the folded text, for characters that play a part in a number's syntax but have no
// ASCII letter of their own.
inline constexpr char kNumberForm = '\x01';  // looks like part of a number; no read takes it
inline constexpr char kPlusMinus = '\x02';   // ±, which opens a tolerance in a parts list
inline constexpr char kTimes = '\x03';       // ×, ·, ⋅: a product, as in "1×10³"

// The text with every character that stands for one of ours written as ours, so that the number
// scanner sees ASCII where a person sees a digit, a sign, a blank or a unit:
// - the decimal digits of every script (calc/unicode_tables.h) become 0-9, and the full-width
//   forms of ASCII ("４．７ｋΩ") their ASCII;
// - minus signs and dashes used for minus (U+2212, U+2010-U+2013, U+FE63, U+FF0D) become '-';
// - the spaces that group digits (no-break, narrow no-break, thin, figure, hair) become ' ', other
//   Unicode spaces a tab (a blank that groups nothing);
// - the right single quote, the acute accent and the prime become the apostrophe, the micro sign
//   and Greek mu 'u', the ohm signs "ohm" (the squared kilohm and megohm "kohm", "Mohm"), the
//   Arabic decimal mark the user's mark, the fraction slash '/';
// - ±, the product signs, and every other number form or combining mark (superscripts,
//   fractions, keycaps) become the stand-ins above;
// - invisible characters a paste brings (byte order mark, zero-width spaces and joiners,
//   direction marks, soft hyphen) are dropped.
// Everything else, invalid UTF-8 included, is kept as it is. An ASCII text is returned unchanged
// without a copy; otherwise the folded text is built in `storage`.
std::string_view FoldCharacters(std::string_view text, char decimalMark, std::string& storage);

}  // namespace velnor::scan
