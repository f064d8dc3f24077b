#include "calc/character_fold.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "calc/number_scan.h"
#include "calc/unicode_tables.h"

namespace velnor::scan {
namespace {

// One character decoded from UTF-8: its code point and how many bytes it takes. A byte that
// starts no valid sequence decodes as itself, one byte long, and is kept.
struct Decoded {
  char32_t code;
  std::size_t length;
};

Decoded DecodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  const Decoded asIs{lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1fu;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0fu;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return asIs;
  }
  if (at + length > text.size()) {
    return asIs;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0u) != 0x80u) {
      return asIs;
    }
    code = (code << 6) | (byte(i) & 0x3fu);
  }
  // Overlong forms and surrogates stand for nothing.
  constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) {
    return asIs;
  }
  return {code, length};
}

// The digit 0 to 9 the character is in any script, or -1.
int DigitValue(char32_t code) {
  const auto& zeros = unicode::kDigitZeros;
  const auto after = std::upper_bound(zeros.begin(), zeros.end(), code);
  if (after == zeros.begin() || code - after[-1] >= 10) {
    return -1;
  }
  return static_cast<int>(code - after[-1]);
}

// A character that looks like part of a number but is no digit of one: another number form, or a
// mark that combines with the character before it.
bool IsNumberLike(char32_t code) {
  const auto& ranges = unicode::kNumberLike;
  const auto after = std::upper_bound(
      ranges.begin(), ranges.end(), code,
      [](char32_t value, const unicode::Range& range) { return value < range.first; });
  return after != ranges.begin() && code <= after[-1].last;
}

bool IsInvisible(char32_t code) {
  return code == 0x00ad || code == 0x061c || code == 0x180e || code == 0xfeff ||
         (code >= 0x200b && code <= 0x200f) || (code >= 0x202a && code <= 0x202e) ||
         (code >= 0x2060 && code <= 0x2064) || (code >= 0x2066 && code <= 0x2069);
}

bool IsGroupSpace(char32_t code) {
  return code == 0x00a0 || code == 0x2007 || code == 0x2009 || code == 0x200a || code == 0x202f;
}

bool IsOtherSpace(char32_t code) {
  return code == 0x1680 || (code >= 0x2000 && code <= 0x2008) || code == 0x205f || code == 0x3000;
}

bool IsMinus(char32_t code) {
  return code == 0x2212 || (code >= 0x2010 && code <= 0x2013) || code == 0xfe63 || code == 0xff0d;
}

// What the character stands for among ours (an empty text: nothing); no value where it is kept
// as written.
std::optional<std::string_view> StandIn(char32_t code, const char& userMark) {
  if (IsInvisible(code)) {
    return "";
  }
  if (IsGroupSpace(code)) {
    return " ";
  }
  if (IsOtherSpace(code)) {
    return "\t";
  }
  if (IsMinus(code)) {
    return "-";
  }
  // The full-width forms of ASCII that East Asian input methods type: "４．７ｋΩ".
  constexpr char32_t kFullWidthFirst = 0xff01;
  constexpr std::string_view kPrintableAscii =
      "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
      "abcdefghijklmnopqrstuvwxyz{|}~";
  if (code >= kFullWidthFirst && code < kFullWidthFirst + kPrintableAscii.size()) {
    return kPrintableAscii.substr(code - kFullWidthFirst, 1);
  }
  switch (code) {
    case 0x2019:  // right single quote
    case 0x00b4:  // acute accent, as a Swiss apostrophe is typed
    case 0x02bc:  // modifier apostrophe
    case 0x2032:  // prime
    case 0x066c:  // Arabic thousands separator
      return "'";
    case 0x066b:  // Arabic decimal separator
      return std::string_view(&userMark, 1);
    case 0x00b5:  // micro sign
    case 0x03bc:  // Greek mu
      return "u";
    case 0x03a9:  // Greek capital omega
    case 0x2126:  // ohm sign
      return "ohm";
    case 0x33c0:  // the kilohm and the megohm in one square, as Japanese fonts have them
      return "kohm";
    case 0x33c1:
      return "Mohm";
    case 0x2044:  // fraction slash
    case 0x2215:  // division slash
      return "/";
    case 0x00b1:
      return std::string_view(&kPlusMinus, 1);
    case 0x00d7:  // multiplication sign
    case 0x00b7:  // middle dot
    case 0x22c5:  // dot operator
      return std::string_view(&kTimes, 1);
    case 0x207a:  // superscript and subscript signs
    case 0x207b:
    case 0x208a:
    case 0x208b:
      return std::string_view(&kNumberForm, 1);
    default:
      break;
  }
  if (IsNumberLike(code)) {
    return std::string_view(&kNumberForm, 1);
  }
  return std::nullopt;
}

}  // namespace

std::string_view FoldCharacters(std::string_view text, char decimalMark, std::string& storage) {
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return text;
  }
  const char userMark = UserMark(decimalMark);
  storage.clear();
  storage.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = DecodeAt(text, at);
    const std::string_view written = text.substr(at, decoded.length);
    at += decoded.length;
    if (decoded.code < 0x80) {
      storage += written;
      continue;
    }
    if (const int digit = DigitValue(decoded.code); digit >= 0) {
      storage += static_cast<char>('0' + digit);
      continue;
    }
    storage += StandIn(decoded.code, userMark).value_or(written);
  }
  return storage;
}

}  // namespace velnor::scan
