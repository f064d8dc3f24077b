#include "calc/number_scan.h"

#include <array>

#include "calc/character_fold.h"

// The scanner works on the folded text (calc/character_fold.h): ASCII digits, signs and blanks,
// whatever the user's keyboard or a paste brought.
namespace velnor::scan {
namespace {

bool At(std::string_view text, std::size_t at, std::string_view what) {
  return at <= text.size() && text.substr(at).starts_with(what);
}

// `what` in any case, as words such as "ohm" and "meg" are written.
bool AtAnyCase(std::string_view text, std::size_t at, std::string_view what) {
  if (at > text.size() || text.size() - at < what.size()) {
    return false;
  }
  for (std::size_t i = 0; i < what.size(); ++i) {
    char c = text[at + i];
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (c != what[i]) {
      return false;
    }
  }
  return true;
}

// Whether the character at `at` is one of `characters`.
template <std::size_t N>
bool IsOneOf(std::string_view text, std::size_t at, const char (&characters)[N]) {
  return at < text.size() &&
         std::string_view(characters, N).find(text[at]) != std::string_view::npos;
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

// A digit, or a character a person reads as part of a number that no read takes ("10³", "½").
bool IsDigitLike(std::string_view text, std::size_t at) {
  return IsDigit(text, at) || (at < text.size() && text[at] == kNumberForm);
}

// The blank that may separate groups of digits; the typographic ones are folded to it.
bool IsGroupBlank(std::string_view text, std::size_t at) {
  return At(text, at, " ");
}

// A blank: a group blank or a tab (the other Unicode spaces are folded to a tab).
bool IsBlank(std::string_view text, std::size_t at) {
  return IsGroupBlank(text, at) || At(text, at, "\t");
}

// Where the blanks from `at` end; a pasted CR or LF counts as a blank.
std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (IsBlank(text, at) || At(text, at, "\r") || At(text, at, "\n")) {
    ++at;
  }
  return at;
}

bool IsMark(std::string_view text, std::size_t at) {
  return At(text, at, ".") || At(text, at, ",");
}

// The length of the sign at `at`, 0 where there is none; `negative` tells which.
std::size_t SignAt(std::string_view text, std::size_t at, bool& negative) {
  negative = At(text, at, "-");
  return At(text, at, "+") || negative ? 1 : 0;
}

// A digit, perhaps after a sign.
bool DigitsFollow(std::string_view text, std::size_t at) {
  bool negative = false;
  return IsDigitLike(text, at + SignAt(text, at, negative));
}

// The length of an exponent with at least one digit at `at`; 0 where none is ("1e" is the number 1
// followed by a letter).
std::size_t ExponentLength(std::string_view text, std::size_t at) {
  if (!At(text, at, "e") && !At(text, at, "E")) {
    return 0;
  }
  bool negative = false;
  const std::size_t digitsAt = at + 1 + SignAt(text, at + 1, negative);
  const std::size_t digitsEnd = SkipDigits(text, digitsAt);
  return digitsEnd == digitsAt ? 0 : digitsEnd - at;
}

// An SI multiplier, or R for the ohm itself, as resistor values are written. Letters are taken in
// their case ("m" is milli, "M" mega); words in any case, the longest first, and with a unit word
// an "s" may follow ("kilohms").
struct Multiplier {
  std::string_view text;
  int power;
  bool word = false;      // several letters, in any case
  bool withUnit = false;  // the ohm is part of it
};
constexpr std::array<Multiplier, 15> kMultipliers{{
    {"kilohm", 3, true, true},
    {"kilo", 3, true},
    {"mega", 6, true},
    {"meg", 6, true},  // as circuit simulators write mega: "1meg"
    {"p", -12},
    {"n", -9},
    {"u", -6},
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
  // Most characters start none: say so before comparing with each.
  constexpr std::string_view kFirstLetters = "pnumkKMGTRr";
  if (at >= text.size() || kFirstLetters.find(text[at]) == std::string_view::npos) {
    return nullptr;
  }
  for (const Multiplier& multiplier : kMultipliers) {
    if (multiplier.word ? AtAnyCase(text, at, multiplier.text) : At(text, at, multiplier.text)) {
      return &multiplier;
    }
  }
  return nullptr;
}

// Where the multiplier at `at` ends: a unit word takes a plural "s".
std::size_t MultiplierEnd(std::string_view text, std::size_t at, const Multiplier& multiplier) {
  const std::size_t end = at + multiplier.text.size();
  return multiplier.withUnit && AtAnyCase(text, end, "s") ? end + 1 : end;
}

// The letters that may open a resistor code, "R47", "K47", "M47", as IEC 60062 marks values below
// one of their unit.
bool OpensResistorCode(const Multiplier& multiplier) {
  return !multiplier.word && multiplier.power >= 0;
}

bool IsOhmAt(std::string_view text, std::size_t at) {
  return AtAnyCase(text, at, "ohm");
}

// A multiplier set apart by blanks must stand as a word: before the end, a blank, the ohm
// ("2.2 k", "4.7 kΩ", "1 M ohm", "4.7 k-ohm"), or punctuation that ends a value in a parts list
// ("10 k, 1%", "10 k/0.25W", "10 k±5%", "10 k."), so that "300 mW" is not 0.3.
bool EndsAWord(std::string_view text, std::size_t at) {
  if (at == text.size() || IsBlank(text, at) || SkipBlanks(text, at) == text.size() ||
      IsOhmAt(text, at) || (At(text, at, "-") && IsOhmAt(text, at + 1))) {
    return true;
  }
  constexpr char kEndings[] = {',', ';', '/', '%', ')', kPlusMinus};
  if (IsOneOf(text, at, kEndings)) {
    return true;
  }
  return At(text, at, ".") && (at + 1 == text.size() || IsBlank(text, at + 1));
}

// The length of a multiplication sign at `at`, 0 where there is none.
std::size_t ProductSignLength(std::string_view text, std::size_t at) {
  constexpr char kSigns[] = {'x', 'X', '*', kTimes};
  return IsOneOf(text, at, kSigns) ? 1 : 0;
}

bool IsHexDigit(std::string_view text, std::size_t at) {
  return IsDigit(text, at) || (at < text.size() && ((text[at] >= 'a' && text[at] <= 'f') ||
                                                    (text[at] >= 'A' && text[at] <= 'F')));
}

constexpr std::int64_t kFar = std::int64_t{1} << 40;

std::int64_t Saturated(std::int64_t value) {
  return value > kFar ? kFar : value < -kFar ? -kFar : value;
}

std::int64_t ExponentValue(std::string_view text, std::size_t at, std::size_t length) {
  bool negative = false;
  std::int64_t value = 0;
  for (std::size_t i = at + 1 + SignAt(text, at + 1, negative); i < at + length; ++i) {
    value = Saturated(value * 10 + (text[i] - '0'));
  }
  return negative ? -value : value;
}

// The digits before and after the decimal mark, found separately because groups and RKM letters
// stand between them.
struct Mantissa {
  std::string digits;
  std::size_t fractionDigits = 0;
  bool grouped = false;  // digits grouped in threes: no exponent, no RKM letter
  bool marked = false;   // a decimal mark: no RKM letter
};

// The digits from `at`, after the decimal mark or an RKM letter; where they end.
std::size_t ScanFraction(std::string_view text, std::size_t at, Mantissa& mantissa) {
  const std::size_t fractionEnd = SkipDigits(text, at);
  mantissa.digits.append(text.substr(at, fractionEnd - at));
  mantissa.fractionDigits = fractionEnd - at;
  return fractionEnd;
}

// Only a first group of one to three digits, not starting with 0, can begin digit grouping.
bool Groupable(std::string_view whole) {
  return !whole.empty() && whole.size() <= 3 && whole.front() != '0';
}

// Groups of three after `at` that blanks or apostrophes separate, all by one kind.
std::size_t ScanSeparatedGroups(std::string_view text, std::size_t at, Mantissa& mantissa) {
  for (std::string_view separator : {" ", "'"}) {
    std::size_t groupEnd = at;
    while (At(text, groupEnd, separator) && SkipDigits(text, groupEnd + 1) == groupEnd + 4) {
      mantissa.digits.append(text.substr(groupEnd + 1, 3));
      groupEnd += 4;
    }
    if (groupEnd != at) {
      mantissa.grouped = true;
      return groupEnd;
    }
  }
  return at;
}

// Where the run of groups of three that the mark at `markAt` separates ends, and how many.
struct MarkedGroups {
  std::size_t count = 0;
  std::size_t end = 0;
};
MarkedGroups GroupsAfter(std::string_view text, std::size_t markAt) {
  MarkedGroups groups{0, markAt};
  while (At(text, groups.end, text.substr(markAt, 1)) &&
         SkipDigits(text, groups.end + 1) == groups.end + 4) {
    ++groups.count;
    groups.end += 4;
  }
  return groups;
}

bool OtherMarkAt(std::string_view text, std::size_t at, char mark) {
  return IsMark(text, at) && text[at] != mark;
}

// After whole digits, '.' and ',' marks each followed by digits: one mark kind grouping threes,
// then perhaps the other as the decimal mark; or a single decimal mark.
std::size_t ScanMarks(std::string_view text, std::size_t wholeAt, std::size_t at, char decimalMark,
                      Mantissa& mantissa) {
  mantissa.marked = true;
  if (!GroupsThousands(text, wholeAt, at, decimalMark)) {
    return ScanFraction(text, at + 1, mantissa);
  }
  const MarkedGroups groups = GroupsAfter(text, at);
  for (std::size_t group = at + 1; group < groups.end; group += 4) {
    mantissa.digits.append(text.substr(group, 3));
  }
  mantissa.grouped = true;
  return OtherMarkAt(text, groups.end, text[at]) ? ScanFraction(text, groups.end + 1, mantissa)
                                                 : groups.end;
}

// How the number ended, for telling what may follow it.
struct Ending {
  bool inDigit = true;    // its last character is a digit of its own
  bool exponent = false;  // it took an exponent
  bool withUnit = false;  // a unit word is part of it
};

// Whether the text goes on from `at` as part of the number in a way no read takes: more digits,
// a mark or separator before digits, an exponent where none can stand, a power or a product
// ("1×10³", "10^3", "0x10"), a fraction. A person reads those as one number with what came
// before; taking only the front would give another number.
bool GoesOn(std::string_view text, std::size_t at, const Ending& ending) {
  if (IsDigitLike(text, at) || ExponentLength(text, at) > 0) {
    return true;
  }
  if ((At(text, at, "_") || At(text, at, "^")) && DigitsFollow(text, at + 1)) {
    return true;
  }
  if ((At(text, at, "x") || At(text, at, "X")) && IsHexDigit(text, at + 1)) {
    return true;
  }
  const std::size_t afterBlanks = SkipBlanks(text, at);
  if (const std::size_t product = ProductSignLength(text, afterBlanks);
      product > 0 && DigitsFollow(text, SkipBlanks(text, afterBlanks + product))) {
    return true;
  }
  if (const Multiplier* multiplier = MultiplierAt(text, at);
      ending.exponent && multiplier != nullptr && multiplier->power != 0) {
    return true;  // "1e3k": which power is meant?
  }
  if (!ending.inDigit) {
    return false;
  }
  if ((IsMark(text, at) || At(text, at, "/") || At(text, at, "'")) && IsDigitLike(text, at + 1)) {
    return true;
  }
  if (afterBlanks == at) {
    return false;
  }
  // Digits after a blank, "1 0000", "300 50", or a resistor code set apart, "4 k7", "10 k.5".
  const Multiplier* apart = MultiplierAt(text, afterBlanks);
  if (apart == nullptr || apart->word) {
    return IsDigitLike(text, afterBlanks);
  }
  const std::size_t afterLetter = afterBlanks + apart->text.size();
  return IsDigitLike(text, afterLetter) ||
         (IsMark(text, afterLetter) && IsDigitLike(text, afterLetter + 1));
}

// The multiplier after the mantissa ending at `at`, attached or set apart as a word, with an RKM
// fraction after an attached letter; where the number ends.
std::size_t ScanMultiplier(std::string_view text, std::size_t at, Mantissa& mantissa,
                           std::int64_t& exponent, Ending& ending) {
  const Multiplier* attached = MultiplierAt(text, at);
  if (attached != nullptr) {
    exponent = attached->power;
    ending.withUnit = attached->withUnit;
    const std::size_t end = MultiplierEnd(text, at, *attached);
    // RKM code: the letter in place of the decimal mark, "4k7".
    if (!attached->word && !mantissa.grouped && !mantissa.marked && IsDigit(text, end)) {
      return ScanFraction(text, end, mantissa);
    }
    ending.inDigit = false;
    return end;
  }
  const std::size_t wordAt = SkipBlanks(text, at);
  const Multiplier* apart = wordAt != at ? MultiplierAt(text, wordAt) : nullptr;
  if (apart == nullptr) {
    return at;
  }
  const std::size_t end = MultiplierEnd(text, wordAt, *apart);
  if (EndsAWord(text, end)) {
    exponent = apart->power;
    ending.withUnit = apart->withUnit;
    ending.inDigit = false;
    return end;
  }
  return at;
}

bool HasDigit(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsDigitLike(text, at)) {
      return true;
    }
  }
  return false;
}

Number ScanFolded(std::string_view text, char decimalMark) {
  Number number;
  std::size_t at = SkipBlanks(text, 0);
  if (const std::size_t sign = SignAt(text, at, number.negative)) {
    at = SkipBlanks(text, at + sign);  // "- 3" is minus three
  }

  Mantissa mantissa;
  std::int64_t exponent = 0;
  Ending ending;
  const Multiplier* opening = MultiplierAt(text, at);
  if (opening != nullptr && OpensResistorCode(*opening) &&
      IsDigit(text, at + opening->text.size())) {
    // A resistor code that starts with its letter: "R47" is 0.47, "K47" 470.
    exponent = opening->power;
    at = ScanFraction(text, at + opening->text.size(), mantissa);
  } else {
    const std::size_t wholeAt = at;
    at = SkipDigits(text, at);
    mantissa.digits = text.substr(wholeAt, at - wholeAt);
    if (Groupable(mantissa.digits)) {
      at = ScanSeparatedGroups(text, at, mantissa);
    }
    if (mantissa.grouped) {
      if (IsMark(text, at)) {
        mantissa.marked = true;
        at = ScanFraction(text, at + 1, mantissa);  // after groups, either mark is the decimal
      }
    } else if (IsMark(text, at)) {
      at = ScanMarks(text, wholeAt, at, decimalMark, mantissa);
    }
    if (mantissa.digits.empty()) {
      number.kind = HasDigit(text) ? Number::Kind::Unreadable : Number::Kind::None;
      return number;
    }
    const std::size_t exponentLength = mantissa.grouped ? 0 : ExponentLength(text, at);
    if (exponentLength > 0) {
      exponent = ExponentValue(text, at, exponentLength);
      ending.exponent = true;
      at += exponentLength;
    } else {
      at = ScanMultiplier(text, at, mantissa, exponent, ending);
    }
  }

  if (GoesOn(text, at, ending)) {
    number.kind = Number::Kind::Unreadable;
    return number;
  }
  number.kind = Number::Kind::Found;
  number.whole = !ending.withUnit && SkipBlanks(text, at) == text.size();
  number.exponent = Saturated(exponent - static_cast<std::int64_t>(mantissa.fractionDigits));
  number.digits = std::move(mantissa.digits);
  return number;
}

}  // namespace

bool GroupsThousands(std::string_view text, std::size_t wholeAt, std::size_t markAt,
                     char decimalMark) {
  if (!Groupable(text.substr(wholeAt, markAt - wholeAt))) {
    return false;
  }
  const MarkedGroups groups = GroupsAfter(text, markAt);
  if (groups.count >= 2 || (groups.count == 1 && OtherMarkAt(text, groups.end, text[markAt]))) {
    return true;
  }
  // One mark before three digits: an exponent after them makes it the decimal mark, as a grouped
  // number takes none; otherwise the user's mark decides.
  return groups.count == 1 && text[markAt] != UserMark(decimalMark) &&
         ExponentLength(text, groups.end) == 0;
}

Number ScanLeading(std::string_view text, char decimalMark) {
  std::string storage;
  return ScanFolded(FoldCharacters(text, decimalMark, storage), decimalMark);
}

}  // namespace velnor::scan
