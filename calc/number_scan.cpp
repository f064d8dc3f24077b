#include "calc/number_scan.h"

#include <array>

#include "calc/character_fold.h"

// The scanner works on the folded text (calc/character_fold.h): ASCII digits, signs and blanks,
// whatever the user's keyboard or a paste brought.
//
// The rule a box's text is read by, so that a text is read as a person reads it or refused, never
// read as another number:
// - Inside a number stand only: a sign; digits, perhaps in groups of three set apart by one kind
//   of separator (a blank, an apostrophe, or '.' or ','); one decimal mark; then either an
//   exponent with no blank inside ("1e-3") or a multiplier, attached or after blanks ("4.7k",
//   "2.2 k", "5 micro", "4,7 кОм", "4.7千欧"), or a resistor code whose letter stands for the
//   mark ("4k7", "R47", "2к2"). The multipliers and the ohm units of every language the
//   calculator speaks are rows of the tables below.
// - After the number may follow, and nothing else:
//   - blanks;
//   - an ohm unit, attached or after blanks ("50Ω", "300 ohm", "4.7 k-ohm", "470 Ом"), once;
//   - then a part of a parts list: punctuation that closes the value (, ; ( ± and / after a
//     letter; a '.' that ends a sentence), or after blanks a tolerance ("5%", "±1 %") or a power
//     rating ("0.25W", "1/4 W"). The rest of the line is the list's, whatever it holds.
// Anything else refuses the text: digits or marks that go on, an exponent with a blank inside, a
// word the tables do not hold (a unit that is not ohms, a number word of any language: "thousand",
// "tausend", "тысячи", "2千", "2 万"), a character the fold does not know, a control character.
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

// An ohm unit after a number or a multiplier, as each language the calculator speaks writes its
// symbol or its name, the longest first. "Ω" and "Ω" are folded to "ohm".
struct OhmUnit {
  std::string_view text;
  bool anyCase = false;  // a Latin word, in any case: "ohm", "OHMS", "Ohm"
};
constexpr std::array<OhmUnit, 9> kOhmUnits{{
    {"ohms", true},
    {"ohm", true},
    {"Ом"},    // Russian, the symbol
    {"омов"},  // and the word, as it follows a number: "5 омов", "2 ома", "1 ом"
    {"ома"},
    {"ом"},
    {"欧姆"},  // Chinese
    {"欧"},
    {"オーム"},  // Japanese
}};

// Where an ohm unit that begins at `at` ends; 0 where none begins there.
std::size_t OhmUnitEnd(std::string_view text, std::size_t at) {
  for (const OhmUnit& unit : kOhmUnits) {
    if (unit.anyCase ? AtAnyCase(text, at, unit.text) : At(text, at, unit.text)) {
      return at + unit.text.size();
    }
  }
  return 0;
}

bool IsOhmAt(std::string_view text, std::size_t at) {
  return OhmUnitEnd(text, at) != 0;
}

// How a multiplier is written.
enum class Written {
  // A symbol, taken in its case ("m" is milli, "M" mega), that may stand for the mark: "4k7".
  Letter,
  // A prefix word, alone or with the ohm joined: "kilo", "kilohm", "килоом", "キロオーム".
  Word,
  // A prefix joined to the ohm, the whole of it in the row: alone, "千" and "兆" are number words,
  // a thousand, and a million or a million million.
  WithTheOhm,
};

// An SI multiplier, or R for the ohm itself, as resistor values are written in each language the
// calculator speaks. Letters are taken in their case; Latin prefix words in any case; where one
// row's text begins another's, the longer comes first. A number word ("thousand", "тысяча", "千",
// "万") has no row: the text is refused.
struct Multiplier {
  std::string_view text;
  int power;
  Written written = Written::Letter;
};
constexpr std::array<Multiplier, 46> kMultipliers{{
    {"pico", -12, Written::Word},
    {"nano", -9, Written::Word},
    {"micro", -6, Written::Word},
    {"milli", -3, Written::Word},
    {"kilo", 3, Written::Word},
    {"mega", 6, Written::Word},
    {"meg", 6, Written::Word},  // as circuit simulators write mega: "1meg"
    {"giga", 9, Written::Word},
    {"tera", 12, Written::Word},
    // Russian: "мкОм", "мОм", "кОм", "МОм", "ГОм"; the resistor code "2к2", "4К7", "2М2".
    {"микро", -6, Written::Word},
    {"милли", -3, Written::Word},
    {"кило", 3, Written::Word},
    {"мега", 6, Written::Word},
    {"гига", 9, Written::Word},
    {"мк", -6},
    {"м", -3},
    {"к", 3},
    {"К", 3},
    {"М", 6},
    {"Г", 9},
    // Chinese: "毫欧", "千欧", "兆欧姆"; the prefix is 兆 for mega.
    {"微欧姆", -6, Written::WithTheOhm},
    {"微欧", -6, Written::WithTheOhm},
    {"毫欧姆", -3, Written::WithTheOhm},
    {"毫欧", -3, Written::WithTheOhm},
    {"千欧姆", 3, Written::WithTheOhm},
    {"千欧", 3, Written::WithTheOhm},
    {"兆欧姆", 6, Written::WithTheOhm},
    {"兆欧", 6, Written::WithTheOhm},
    {"吉欧姆", 9, Written::WithTheOhm},
    {"吉欧", 9, Written::WithTheOhm},
    // Japanese, in katakana: "キロオーム", "メガオーム", "ミリオーム".
    {"マイクロ", -6, Written::Word},
    {"ミリ", -3, Written::Word},
    {"キロ", 3, Written::Word},
    {"メガ", 6, Written::Word},
    {"ギガ", 9, Written::Word},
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

// A multiplier found in the text: which, where it ends, and whether the ohm is part of it.
struct FoundMultiplier {
  const Multiplier* multiplier = nullptr;
  std::size_t end = 0;
  bool withUnit = false;
  explicit operator bool() const { return multiplier != nullptr; }
  const Multiplier* operator->() const { return multiplier; }
};

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      return false;
    }
  }
  return true;
}

// A prefix word with the ohm joined to it: "milliohm", "kiloohm", "микроом", "キロオーム"; an
// English one perhaps with its last vowel left out: "kilohm", "megohm", "gigohm", "microhms".
// Where it ends, or 0 where the ohm is not joined.
std::size_t JoinedOhmEnd(std::string_view text, std::size_t at, std::string_view word) {
  if (AtAnyCase(text, at, word)) {
    if (const std::size_t end = OhmUnitEnd(text, at + word.size())) {
      return end;
    }
  }
  const std::size_t elidedEnd = at + word.size() - 1;
  if (IsAscii(word) && AtAnyCase(text, at, word.substr(0, word.size() - 1)) &&
      AtAnyCase(text, elidedEnd, "ohm")) {
    return OhmUnitEnd(text, elidedEnd);
  }
  return 0;
}

// The bytes a multiplier may begin with, from the table: a Latin word's first letter in either
// case.
constexpr std::array<bool, 256> kOpensAMultiplier = [] {
  std::array<bool, 256> opens{};
  for (const Multiplier& multiplier : kMultipliers) {
    const auto first = static_cast<unsigned char>(multiplier.text.front());
    opens[first] = true;
    if (multiplier.written == Written::Word && first >= 'a' && first <= 'z') {
      opens[first - 'a' + 'A'] = true;
    }
  }
  return opens;
}();

FoundMultiplier MultiplierAt(std::string_view text, std::size_t at) {
  // Most characters start none: say so before comparing with each.
  if (at >= text.size() || !kOpensAMultiplier[static_cast<unsigned char>(text[at])]) {
    return {};
  }
  for (const Multiplier& multiplier : kMultipliers) {
    switch (multiplier.written) {
      case Written::Letter:
        if (At(text, at, multiplier.text)) {
          return {&multiplier, at + multiplier.text.size()};
        }
        break;
      case Written::WithTheOhm:
        if (At(text, at, multiplier.text)) {
          return {&multiplier, at + multiplier.text.size(), true};
        }
        break;
      case Written::Word:
        if (const std::size_t end = JoinedOhmEnd(text, at, multiplier.text)) {
          return {&multiplier, end, true};
        }
        if (AtAnyCase(text, at, multiplier.text)) {
          return {&multiplier, at + multiplier.text.size()};
        }
        break;
    }
  }
  return {};
}

// The letters that may open a resistor code, "R47", "K47", "M47", as IEC 60062 marks values below
// one of their unit.
bool OpensResistorCode(const Multiplier& multiplier) {
  return multiplier.written == Written::Letter && multiplier.power >= 0;
}

// Punctuation at `at` that closes a value in a parts list ("10 k, 1%", "470; 1%", "10 k/0.25W",
// "50 (nominal)", "10 k±5%", "10 k."). Directly after a digit, a mark before a digit goes on as
// the number ("1,000.5,3") and a slash makes a fraction ("1/2").
bool ClosesTheValue(std::string_view text, std::size_t at, bool afterDigit) {
  constexpr char kClosing[] = {',', ';', '(', kPlusMinus};
  if (IsOneOf(text, at, kClosing)) {
    return !(afterDigit && IsDigitLike(text, at + 1));
  }
  if (At(text, at, "/")) {
    return !afterDigit;
  }
  return At(text, at, ".") && (at + 1 == text.size() || IsBlank(text, at + 1));
}

// A multiplier set apart by blanks must stand as a word: before the end, a blank, the ohm
// ("2.2 k", "4.7 kΩ", "1 M ohm", "4.7 k-ohm"), or punctuation that closes the value, so that
// "300 mW" is not 0.3.
bool EndsAWord(std::string_view text, std::size_t at) {
  return at == text.size() || IsBlank(text, at) || SkipBlanks(text, at) == text.size() ||
         IsOhmAt(text, at) || (At(text, at, "-") && IsOhmAt(text, at + 1)) ||
         ClosesTheValue(text, at, false);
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
  // The other mark is the decimal mark where digits follow it; else it is punctuation after the
  // number, as in "4.700, 1%".
  return OtherMarkAt(text, groups.end, text[at]) && IsDigit(text, groups.end + 1)
             ? ScanFraction(text, groups.end + 1, mantissa)
             : groups.end;
}

// How the number ended, for telling what may follow it.
struct Ending {
  bool inDigit = true;    // its last character is a digit of its own
  bool withUnit = false;  // a unit word is part of it
  bool refused = false;   // an attached multiplier that ends no word: "300mW", "4.7k5"
};

// A tolerance in a parts list: "5%", "0.5 %", "±1%".
bool IsToleranceAt(std::string_view text, std::size_t at) {
  if (At(text, at, std::string_view(&kPlusMinus, 1))) {
    at = SkipBlanks(text, at + 1);
  }
  std::size_t end = SkipDigits(text, at);
  if (end == at) {
    return false;
  }
  if (IsMark(text, end) && IsDigit(text, end + 1)) {
    end = SkipDigits(text, end + 1);
  }
  return At(text, SkipBlanks(text, end), "%");
}

// A power rating in a parts list: "0.25W", "1/4 W", "250mW", followed by the end of a word.
bool IsRatingAt(std::string_view text, std::size_t at) {
  std::size_t end = SkipDigits(text, at);
  if (end == at) {
    return false;
  }
  if ((IsMark(text, end) || At(text, end, "/")) && IsDigit(text, end + 1)) {
    end = SkipDigits(text, end + 1);
  }
  end = SkipBlanks(text, end);
  if (At(text, end, "m") || At(text, end, "k")) {
    ++end;
  }
  if (!At(text, end, "W") && !At(text, end, "w")) {
    return false;
  }
  ++end;
  return end == text.size() || IsBlank(text, end) || ClosesTheValue(text, end, false);
}

// Where an ohm unit at `at` ends ("ohm", "ohms", "-ohm"), or `at` where none begins there.
std::size_t AfterOhmUnit(std::string_view text, std::size_t at) {
  const std::size_t end = OhmUnitEnd(text, At(text, at, "-") ? at + 1 : at);
  return end != 0 ? end : at;
}

// Whether what follows the number from `at` is what the rule above allows; where it holds a
// unit, `withUnit` is set.
bool FollowedAsAllowed(std::string_view text, std::size_t at, Ending& ending) {
  if (ending.refused) {
    return false;
  }
  std::size_t next = SkipBlanks(text, at);
  bool afterDigit = ending.inDigit && next == at;
  if (!ending.withUnit) {
    if (const std::size_t unitEnd = AfterOhmUnit(text, next); unitEnd != next) {
      ending.withUnit = true;
      at = unitEnd;
      next = SkipBlanks(text, at);
      afterDigit = false;
    }
  }
  if (next == text.size() || ClosesTheValue(text, next, afterDigit)) {
    return true;
  }
  return next != at && (IsToleranceAt(text, next) || IsRatingAt(text, next));
}

// The multiplier after the mantissa ending at `at`, attached or set apart as a word, with an RKM
// fraction after an attached letter; where the number ends.
std::size_t ScanMultiplier(std::string_view text, std::size_t at, Mantissa& mantissa,
                           std::int64_t& exponent, Ending& ending) {
  const bool codeLetterFits = !mantissa.grouped && !mantissa.marked;
  if (const FoundMultiplier attached = MultiplierAt(text, at)) {
    exponent = attached->power;
    ending.withUnit = attached.withUnit;
    // RKM code: the letter in place of the decimal mark, "4k7".
    if (attached->written == Written::Letter && codeLetterFits && IsDigit(text, attached.end)) {
      return ScanFraction(text, attached.end, mantissa);
    }
    // Attached, it must end a word: "4.7million", "300mW" are no values in ohms.
    ending.refused = !EndsAWord(text, attached.end);
    ending.inDigit = false;
    return attached.end;
  }
  const std::size_t wordAt = SkipBlanks(text, at);
  if (wordAt == at) {
    return at;
  }
  const FoundMultiplier apart = MultiplierAt(text, wordAt);
  if (apart && EndsAWord(text, apart.end)) {
    exponent = apart->power;
    ending.withUnit = apart.withUnit;
    ending.inDigit = false;
    return apart.end;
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
  const FoundMultiplier opening = MultiplierAt(text, at);
  if (opening && OpensResistorCode(*opening.multiplier) && IsDigit(text, opening.end)) {
    // A resistor code that starts with its letter: "R47" is 0.47, "K47" 470.
    exponent = opening->power;
    at = ScanFraction(text, opening.end, mantissa);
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
    // A decimal mark with no digit after it ends the number, as in "470, 1%".
    ending.inDigit = !IsMark(text, at - 1);
    const std::size_t exponentLength = mantissa.grouped ? 0 : ExponentLength(text, at);
    if (exponentLength > 0) {
      exponent = ExponentValue(text, at, exponentLength);
      at += exponentLength;
    } else {
      at = ScanMultiplier(text, at, mantissa, exponent, ending);
    }
  }

  number.whole = SkipBlanks(text, at) == text.size() && !ending.withUnit;
  if (!FollowedAsAllowed(text, at, ending)) {
    number.kind = Number::Kind::Unreadable;
    return number;
  }
  number.kind = Number::Kind::Found;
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
  if (groups.count >= 2 || (groups.count == 1 && OtherMarkAt(text, groups.end, text[markAt]) &&
                            IsDigit(text, groups.end + 1))) {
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

bool HoldsOnlyBlanks(std::string_view text) {
  std::string storage;
  const std::string_view folded = FoldCharacters(text, '.', storage);
  return SkipBlanks(folded, 0) == folded.size();
}

std::size_t ExponentLength(std::string_view text, std::size_t at) {
  if (!At(text, at, "e") && !At(text, at, "E")) {
    return 0;
  }
  bool negative = false;
  const std::size_t digitsAt = at + 1 + SignAt(text, at + 1, negative);
  const std::size_t digitsEnd = SkipDigits(text, digitsAt);
  return digitsEnd == digitsAt ? 0 : digitsEnd - at;
}

}  // namespace velnor::scan
