#pragma once

#include <string>
#include <string_view>

namespace velnor::scan {

// The text with every character that stands for one of ours written as ours, so that the number
// scanner sees ASCII where a person sees a digit, a sign, a blank or a unit:
// - digits of other scripts and full-width digits become 0-9;
// - minus signs and dashes used for minus (U+2212, U+2010-U+2013, U+FE63, U+FF0D) become '-';
// - the spaces that group digits (no-break, narrow no-break, thin, figure, hair) become ' ', other
//   Unicode spaces a tab (a blank that groups nothing);
// - the right single quote becomes the apostrophe, the micro sign and Greek mu 'u', the ohm signs
//   "ohm", the Arabic decimal mark the user's mark;
// - invisible characters a paste brings (byte order mark, zero-width spaces and joiners,
//   direction marks, soft hyphen) are dropped.
// Everything else, invalid UTF-8 included, is kept as it is. An ASCII text is returned unchanged
// without a copy; otherwise the folded text is built in `storage`.
std::string_view FoldCharacters(std::string_view text, char decimalMark, std::string& storage);

}  // namespace velnor::scan
