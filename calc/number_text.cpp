#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <system_error>

#include "calc/checked_math.h"

namespace velnor {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsDecimalMark(char c) {
  return c == '.' || c == ',';
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) {
    ++at;
  }
  return at;
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) {
    ++at;
  }
  return at;
}

// The parts of a number found in a text; `end` is where it stops, `found` false when there is
// no number at that place.
struct ScannedNumber {
  bool found = false;
  std::size_t end = 0;
  // The number as the user wrote it, and whether that is already in from_chars' own syntax
  // (no '+' sign, no ',' mark), so it needs no rewriting.
  std::string_view written;
  bool plainSyntax = true;
  bool negative = false;
  std::string_view wholeDigits;
  std::string_view fractionDigits;
  bool exponentNegative = false;
  std::string_view exponentDigits;
};

// The longest number that starts at `at`.
ScannedNumber ScanNumber(std::string_view text, std::size_t at) {
  ScannedNumber number;
  const std::size_t start = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    number.negative = text[at] == '-';
    number.plainSyntax = number.negative;
    ++at;
  }
  std::size_t wholeEnd = SkipDigits(text, at);
  number.wholeDigits = text.substr(at, wholeEnd - at);
  at = wholeEnd;
  if (at < text.size() && IsDecimalMark(text[at])) {
    std::size_t fractionEnd = SkipDigits(text, at + 1);
    number.fractionDigits = text.substr(at + 1, fractionEnd - at - 1);
    if (!number.wholeDigits.empty() || !number.fractionDigits.empty()) {
      number.plainSyntax = number.plainSyntax && text[at] == '.';
      at = fractionEnd;
    }
  }
  if (number.wholeDigits.empty() && number.fractionDigits.empty()) {
    return number;
  }
  number.found = true;
  // An exponent counts only with at least one digit: "1e" is the number 1 followed by a letter.
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t digitsAt = at + 1;
    bool negative = false;
    if (digitsAt < text.size() && (text[digitsAt] == '+' || text[digitsAt] == '-')) {
      negative = text[digitsAt] == '-';
      ++digitsAt;
    }
    std::size_t exponentEnd = SkipDigits(text, digitsAt);
    if (exponentEnd > digitsAt) {
      number.exponentNegative = negative;
      number.exponentDigits = text.substr(digitsAt, exponentEnd - digitsAt);
      at = exponentEnd;
    }
  }
  number.end = at;
  number.written = text.substr(start, at - start);
  return number;
}

// The power of ten of the number's first significant digit, saturated far beyond any double's
// range; only its sign is needed to tell an overflow from an underflow.
std::int64_t LeadingDecimalExponent(const ScannedNumber& number) {
  constexpr std::int64_t kFar = std::int64_t{1} << 40;
  std::int64_t exponent = 0;
  for (char digit : number.exponentDigits) {
    exponent = exponent * 10 + (digit - '0');
    if (exponent > kFar) {
      exponent = kFar;
      break;
    }
  }
  if (number.exponentNegative) {
    exponent = -exponent;
  }
  std::size_t firstWhole = number.wholeDigits.find_first_not_of('0');
  if (firstWhole != std::string_view::npos) {
    return exponent + static_cast<std::int64_t>(number.wholeDigits.size() - firstWhole) - 1;
  }
  std::size_t firstFraction = number.fractionDigits.find_first_not_of('0');
  return exponent - static_cast<std::int64_t>(firstFraction) - 1;
}

// The scanned number rewritten in from_chars' syntax ('.' mark, no '+'), then read.
std::errc ReadRewritten(const ScannedNumber& number, double& value) {
  std::string plain;
  plain.reserve(number.written.size() + 1);
  if (number.negative) {
    plain += '-';
  }
  plain += number.wholeDigits.empty() ? std::string_view("0") : number.wholeDigits;
  if (!number.fractionDigits.empty()) {
    plain += '.';
    plain += number.fractionDigits;
  }
  if (!number.exponentDigits.empty()) {
    plain += number.exponentNegative ? "e-" : "e";
    plain += number.exponentDigits;
  }
  return std::from_chars(plain.data(), plain.data() + plain.size(), value).ec;
}

// The double nearest to the scanned number.
double ValueOf(const ScannedNumber& number) {
  double value = 0.0;
  const std::string_view written = number.written;
  const std::errc error =
      number.plainSyntax
          ? std::from_chars(written.data(), written.data() + written.size(), value).ec
          : ReadRewritten(number, value);
  if (error == std::errc::result_out_of_range) {
    if (LeadingDecimalExponent(number) >= 0) {
      throw CalcError(CalcFailure::Overflow);
    }
    return number.negative ? -0.0 : 0.0;
  }
  return value;
}

// Rounding in binary gives the same as rounding the shown decimal when the value is small and
// not near a halfway point: the shown decimal and value × 10^places then differ by far less than
// the distance to the halfway point, and the quotient is the double nearest the rounded decimal.
// Nothing when that cannot be sure.
std::optional<double> RoundedClearOfHalfway(double value, int places) {
  constexpr std::array<double, 9> kPowersOfTen{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  // Below 1e9, value × 10^places is within 3e-7 of the shown decimal × 10^places.
  constexpr double kLargestScaled = 1e9;
  constexpr double kHalfwayMargin = 1e-6;
  if (places < 0 || places >= static_cast<int>(kPowersOfTen.size())) {
    return std::nullopt;
  }
  const double scale = kPowersOfTen[static_cast<std::size_t>(places)];
  const double scaled = value * scale;
  if (!(std::fabs(scaled) < kLargestScaled)) {
    return std::nullopt;
  }
  const double fraction = std::fabs(scaled - std::trunc(scaled));
  if (std::fabs(fraction - 0.5) < kHalfwayMargin) {
    return std::nullopt;
  }
  const double units = std::round(scaled);
  return units == 0.0 ? 0.0 : units / scale;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  ScannedNumber number = ScanNumber(text, SkipBlanks(text, 0));
  return number.found ? ValueOf(number) : 0.0;
}

double StrictNumber(std::string_view text) {
  ScannedNumber number = ScanNumber(text, SkipBlanks(text, 0));
  if (!number.found || SkipBlanks(text, number.end) != text.size()) {
    throw CalcError(CalcFailure::TypeMismatch);
  }
  return ValueOf(number);
}

std::string NumberText(double value) {
  Checked(value);
  if (value == 0.0) {
    return "0";
  }
  const double magnitude = std::fabs(value);
  const auto format = magnitude >= 1e-5 && magnitude < 1e15 ? std::chars_format::fixed
                                                            : std::chars_format::scientific;
  char text[64];
  char* end = std::to_chars(text, text + sizeof text, value, format).ptr;
  return std::string(text, end);
}

double RoundTo(double value, int places) {
  Checked(value);
  // A double shows at most 340 decimal places and is far below 10^400.
  constexpr int kBeyondAnyDouble = 400;
  if (value == 0.0 || places >= kBeyondAnyDouble) {
    return value;
  }
  if (places <= -kBeyondAnyDouble) {
    return 0.0;
  }
  if (const auto quick = RoundedClearOfHalfway(value, places)) {
    return *quick;
  }
  // The digits the number shows, d.ddd…e±x: at most 17, and the power of ten x of the first.
  char shown[32];
  char* shownEnd =
      std::to_chars(shown, shown + sizeof shown, value, std::chars_format::scientific).ptr;
  std::string_view text(shown, static_cast<std::size_t>(shownEnd - shown));
  const bool negative = text.front() == '-';
  if (negative) {
    text.remove_prefix(1);
  }
  const std::size_t exponentAt = text.find('e');
  char digits[24];
  std::int64_t count = 0;
  for (char c : text.substr(0, exponentAt)) {
    if (c != '.') {
      digits[count++] = c;
    }
  }
  int leadingExponent = 0;
  std::from_chars(text.data() + exponentAt + 1 + (text[exponentAt + 1] == '+'),
                  text.data() + text.size(), leadingExponent);

  const std::int64_t shownPlaces = count - 1 - leadingExponent;
  if (shownPlaces <= places) {
    return value;
  }
  // Keep the digits down to the wanted place; the next one decides whether the kept ones go up.
  const std::int64_t kept = std::int64_t{leadingExponent} + 1 + places;
  if (kept < 0) {
    return 0.0;
  }
  // rounded[0] for the sign, rounded[1] for a carry out of the first kept digit.
  char rounded[48];
  char* const firstKept = rounded + 2;
  char* end = std::copy_n(digits, kept, firstKept);
  char* start = firstKept;
  if (digits[kept] >= '5') {
    char* at = end;
    while (at > firstKept && at[-1] == '9') {
      *--at = '0';
    }
    if (at == firstKept) {
      *--start = '1';
    } else {
      ++at[-1];
    }
  }
  if (start == end) {
    return 0.0;
  }
  if (negative) {
    *--start = '-';
  }
  // The kept digits counted in units of the last wanted place: rounded × 10^-places.
  *end++ = 'e';
  end = std::to_chars(end, rounded + sizeof rounded, -places).ptr;
  double result = 0.0;
  if (std::from_chars(start, end, result).ec == std::errc::result_out_of_range) {
    throw CalcError(CalcFailure::Overflow);
  }
  return result;
}

}  // namespace velnor
