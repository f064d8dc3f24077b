#include "calc/number_scan.h"

#include <array>

namespace velnor::scan {
namespace {

// Characters beyond ASCII, in UTF-8.
constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202f";
constexpr std::string_view kThinSpace = "\u2009";
constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kRightQuote = "\u2019";
constexpr std::string_view kOhmLetter = "\u03a9";
constexpr std::string_view kOhmSign = "\u2126";

bool At(std::string_view text, std::size_t at, std::string_view what) {
  return at <= text.size() && text.substr(at).starts_with(what);
}

bool IsDigit(std::string_view text, std::size_t at) {
  return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (IsDigit(text, at)) {
    ++at;
  }
  return at;
}

// The length of the blank at `at` that may separate groups of digits: a space or one of the
// typographic spaces, not a tab. 0 where there is none.
std::size_t GroupBlankAt(std::string_view text, std::size_t at) {
  if (At(text, at, " ")) {
    return 1;
  }
  for (std::string_view space : {kNoBreakSpace, kNarrowNoBreakSpace, kThinSpace}) {
    if (At(text, at, space)) {
      return space.size();
    }
  }
  return 0;
}

// The length of the blank at `at`: a group blank or a tab.
std::size_t BlankAt(std::string_view text, std::size_t at) {
  return At(text, at, "\t") ? 1 : GroupBlankAt(text, at);
}

// The same, where a pasted line end also counts.
std::size_t PastedBlankAt(std::string_view text, std::size_t at) {
  return At(text, at, "\r") || At(text, at, "\n") ? 1 : BlankAt(text, at);
}

std::size_t ApostropheAt(std::string_view text, std::size_t at) {
  return At(text, at, "'") ? 1 : At(text, at, kRightQuote) ? kRightQuote.size() : 0;
}

bool IsMark(std::string_view text, std::size_t at) {
  return At(text, at, ".") || At(text, at, ",");
}

// The length of the sign at `at`, 0 where there is none; `negative` tells which.
std::size_t SignAt(std::string_view text, std::size_t at, bool& negative) {
  negative = At(text, at, "-") || At(text, at, kMinusSign);
  if (At(text, at, "+") || At(text, at, "-")) {
    return 1;
  }
  return At(text, at, kMinusSign) ? kMinusSign.size() : 0;
}

// An SI multiplier letter, or R for the ohm itself, as resistor values are written.
struct Multiplier {
  std::string_view letter;
  int power;
};
constexpr std::array<Multiplier, 13> kMultipliers{{
    {"p", -12},
    {"n", -9},
    {"u", -6},
    {"\u00b5", -6},  // micro sign
    {"\u03bc", -6},  // Greek mu
    {"m", -3},
    {"k", 3},
    {"K", 3},
    {"M", 6},
    {"G", 9},
    {"T", 12},
    {"R", 0},
    {"r", 0},
}};

const Multiplier* MultiplierAt(std::string_view text, std::size_t at) {
  for (const Multiplier& multiplier : kMultipliers) {
    if (At(text, at, multiplier.letter)) {
      return &multiplier;
    }
  }
  return nullptr;
}

bool IsOhmAt(std::string_view text, std::size_t at) {
  if (At(text, at, kOhmLetter) || At(text, at, kOhmSign)) {
    return true;
  }
  if (at + 3 > text.size()) {
    return false;
  }
  std::string lower(text.substr(at, 3));
  for (char& c : lower) {
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return lower == "ohm";
}

// A multiplier set apart by a blank must stand as a word: at the end, before a blank or before
// the ohm ("2.2 k", "4.7 kΩ", "1 M ohm"), so that "300 mW" is not 0.3.
bool EndsAWord(std::string_view text, std::size_t at) {
  return at == text.size() || BlankAt(text, at) > 0 || OnlyBlanksFrom(text, at) ||
         IsOhmAt(text, at);
}

constexpr std::int64_t kFar = std::int64_t{1} << 40;

std::int64_t Saturated(std::int64_t value) {
  return value > kFar ? kFar : value < -kFar ? -kFar : value;
}

// The digits before and after the decimal mark, found separately because groups and RKM letters
// stand between them.
struct Mantissa {
  std::string digits;
  std::size_t fractionDigits = 0;
  bool grouped = false;  // digits grouped in threes: no exponent, no RKM letter
  bool marked = false;   // a decimal mark: no RKM letter
};

// The decimal mark at `markAt` and the fraction digits after it; where they end.
std::size_t ScanFraction(std::string_view text, std::size_t markAt, Mantissa& mantissa) {
  const std::size_t fractionEnd = SkipDigits(text, markAt + 1);
  mantissa.digits.append(text.substr(markAt + 1, fractionEnd - markAt - 1));
  mantissa.fractionDigits = fractionEnd - markAt - 1;
  mantissa.marked = true;
  return fractionEnd;
}

// Groups of three after `at` that one blank kind or one apostrophe kind separates.
std::size_t ScanSeparatedGroups(std::string_view text, std::size_t at, Mantissa& mantissa) {
  for (auto separatorAt : {GroupBlankAt, ApostropheAt}) {
    std::size_t groupEnd = at;
    for (;;) {
      const std::size_t length = separatorAt(text, groupEnd);
      const std::size_t digitsAt = groupEnd + length;
      if (length == 0 || SkipDigits(text, digitsAt) != digitsAt + 3) {
        break;
      }
      mantissa.digits.append(text.substr(digitsAt, 3));
      groupEnd = digitsAt + 3;
    }
    if (groupEnd != at) {
      mantissa.grouped = true;
      return groupEnd;
    }
  }
  return at;
}

// After whole digits, a run of '.' and ',' marks each followed by digits. One mark kind grouping
// threes, then perhaps the other as the decimal mark; or a single decimal mark; or, for one mark
// before exactly three digits, whichever the user's mark says.
std::size_t ScanMarks(std::string_view text, std::size_t at, bool groupable, char userMark,
                      Mantissa& mantissa) {
  const char groupMark = text[at];
  std::size_t groups = 0;
  std::size_t groupEnd = at;
  while (groupable && At(text, groupEnd, std::string_view(&groupMark, 1)) &&
         SkipDigits(text, groupEnd + 1) == groupEnd + 4) {
    ++groups;
    groupEnd += 4;
  }
  const bool otherMarkFollows = IsMark(text, groupEnd) && text[groupEnd] != groupMark;
  const bool groupsThrees =
      groups >= 2 || (groups == 1 && (otherMarkFollows || groupMark != userMark));
  if (!groupsThrees) {
    return ScanFraction(text, at, mantissa);  // a single decimal mark
  }
  for (std::size_t group = at + 1; group < groupEnd; group += 4) {
    mantissa.digits.append(text.substr(group, 3));
  }
  mantissa.grouped = true;
  return otherMarkFollows ? ScanFraction(text, groupEnd, mantissa) : groupEnd;
}

// An exponent with at least one digit; "1e" is the number 1 followed by a letter.
std::size_t ScanExponent(std::string_view text, std::size_t at, std::int64_t& exponent) {
  if (!At(text, at, "e") && !At(text, at, "E")) {
    return at;
  }
  bool negative = false;
  const std::size_t digitsAt = at + 1 + SignAt(text, at + 1, negative);
  const std::size_t digitsEnd = SkipDigits(text, digitsAt);
  if (digitsEnd == digitsAt) {
    return at;
  }
  std::int64_t value = 0;
  for (std::size_t i = digitsAt; i < digitsEnd; ++i) {
    value = Saturated(value * 10 + (text[i] - '0'));
  }
  exponent = negative ? -value : value;
  return digitsEnd;
}

}  // namespace

std::size_t SkipLeadingBlanks(std::string_view text) {
  std::size_t at = 0;
  while (std::size_t length = PastedBlankAt(text, at)) {
    at += length;
  }
  return at;
}

bool OnlyBlanksFrom(std::string_view text, std::size_t at) {
  while (std::size_t length = PastedBlankAt(text, at)) {
    at += length;
  }
  return at == text.size();
}

Number ScanNumber(std::string_view text, std::size_t at, char decimalMark) {
  Number number;
  at += SignAt(text, at, number.negative);

  Mantissa mantissa;
  const std::size_t wholeAt = at;
  at = SkipDigits(text, at);
  const std::string_view whole = text.substr(wholeAt, at - wholeAt);
  mantissa.digits = whole;
  // Only a first group of one to three digits, not starting with 0, can begin digit grouping.
  const bool groupable = !whole.empty() && whole.size() <= 3 && whole.front() != '0';
  if (groupable) {
    at = ScanSeparatedGroups(text, at, mantissa);
  }
  if (mantissa.grouped) {
    if (IsMark(text, at)) {
      at = ScanFraction(text, at, mantissa);  // after groups, either mark is the decimal mark
    }
  } else if (IsMark(text, at)) {
    at = ScanMarks(text, at, groupable, UserMark(decimalMark), mantissa);
  }
  if (mantissa.digits.empty()) {
    return number;  // no digit at all: ".", "-", "e5"
  }
  number.found = true;

  std::int64_t exponent = 0;
  std::size_t exponentEnd = mantissa.grouped ? at : ScanExponent(text, at, exponent);
  if (exponentEnd == at) {
    if (const Multiplier* multiplier = MultiplierAt(text, at)) {
      at += multiplier->letter.size();
      exponent = multiplier->power;
      // RKM code: the letter in place of the decimal mark, "4k7".
      const std::size_t fractionEnd = SkipDigits(text, at);
      if (!mantissa.grouped && !mantissa.marked && fractionEnd > at) {
        mantissa.digits.append(text.substr(at, fractionEnd - at));
        mantissa.fractionDigits = fractionEnd - at;
        at = fractionEnd;
      }
    } else if (const std::size_t blank = BlankAt(text, at)) {
      const Multiplier* apart = MultiplierAt(text, at + blank);
      if (apart && EndsAWord(text, at + blank + apart->letter.size())) {
        at += blank + apart->letter.size();
        exponent = apart->power;
      }
    }
  } else {
    at = exponentEnd;
  }

  number.end = at;
  number.exponent = Saturated(exponent - static_cast<std::int64_t>(mantissa.fractionDigits));
  number.digits = std::move(mantissa.digits);
  return number;
}

}  // namespace velnor::scan
