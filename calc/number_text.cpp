#include "calc/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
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
  bool negative = false;
  std::string_view wholeDigits;
  std::string_view fractionDigits;
  bool exponentNegative = false;
  std::string_view exponentDigits;
};

// The longest number that starts at `at`.
ScannedNumber ScanNumber(std::string_view text, std::size_t at) {
  ScannedNumber number;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    number.negative = text[at] == '-';
    ++at;
  }
  std::size_t wholeEnd = SkipDigits(text, at);
  number.wholeDigits = text.substr(at, wholeEnd - at);
  at = wholeEnd;
  if (at < text.size() && IsDecimalMark(text[at])) {
    std::size_t fractionEnd = SkipDigits(text, at + 1);
    number.fractionDigits = text.substr(at + 1, fractionEnd - at - 1);
    if (!number.wholeDigits.empty() || !number.fractionDigits.empty()) {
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

// The double nearest to the scanned number.
double ValueOf(const ScannedNumber& number) {
  std::string plain;
  plain.reserve(number.wholeDigits.size() + number.fractionDigits.size() +
                number.exponentDigits.size() + 5);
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
  double value = 0.0;
  const std::errc error = std::from_chars(plain.data(), plain.data() + plain.size(), value).ec;
  if (error == std::errc::result_out_of_range) {
    if (LeadingDecimalExponent(number) >= 0) {
      throw CalcError(CalcFailure::Overflow);
    }
    return number.negative ? -0.0 : 0.0;
  }
  return value;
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
  // The digits the number shows, d.ddd…e±x, and the power of ten x of the first one.
  char shown[64];
  char* shownEnd =
      std::to_chars(shown, shown + sizeof shown, value, std::chars_format::scientific).ptr;
  std::string_view text(shown, static_cast<std::size_t>(shownEnd - shown));
  const bool negative = text.front() == '-';
  if (negative) {
    text.remove_prefix(1);
  }
  const std::size_t exponentAt = text.find('e');
  std::string digits(text.substr(0, exponentAt));
  if (digits.size() > 1) {
    digits.erase(1, 1);  // the decimal point after the first digit
  }
  int leadingExponent = 0;
  std::from_chars(text.data() + exponentAt + 1 + (text[exponentAt + 1] == '+'),
                  text.data() + text.size(), leadingExponent);

  const std::int64_t shownPlaces = static_cast<std::int64_t>(digits.size()) - 1 - leadingExponent;
  if (shownPlaces <= places) {
    return value;
  }
  // Keep the digits down to the wanted place; the next one decides whether the kept ones go up.
  const std::int64_t kept = std::int64_t{leadingExponent} + 1 + places;
  if (kept < 0) {
    return 0.0;
  }
  std::string rounded = digits.substr(0, static_cast<std::size_t>(kept));
  if (digits[static_cast<std::size_t>(kept)] >= '5') {
    std::size_t at = rounded.size();
    while (at > 0 && rounded[at - 1] == '9') {
      rounded[--at] = '0';
    }
    if (at == 0) {
      rounded.insert(rounded.begin(), '1');
    } else {
      ++rounded[at - 1];
    }
  }
  if (rounded.empty()) {
    return 0.0;
  }
  // The kept digits counted in units of the last wanted place: rounded × 10^-places.
  char exponent[16];
  char* exponentEnd = std::to_chars(exponent, exponent + sizeof exponent, -places).ptr;
  std::string result = negative ? "-" : "";
  result += rounded;
  result += 'e';
  result.append(exponent, exponentEnd);
  return StrictNumber(result);
}

}  // namespace velnor
