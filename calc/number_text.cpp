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
#include "calc/decimal_read.h"
#include "calc/number_scan.h"

namespace velnor {
namespace {

// The plain form that needs no rewriting: an optional '-', digits, perhaps a '.' with digits,
// perhaps an exponent, and nothing else. Most box texts, and everything the calculations write
// with a '.' mark, are in it; ReadDecimal reads them in place.
bool IsPlain(std::string_view text, char decimalMark) {
  const auto skipDigits = [&](std::size_t at) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      ++at;
    }
    return at;
  };
  const std::size_t wholeAt = text.starts_with('-') ? 1 : 0;
  std::size_t at = skipDigits(wholeAt);
  if (at == wholeAt) {
    return false;
  }
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionEnd = skipDigits(at + 1);
    // "1.000" for a user whose decimal mark is ',' groups threes: the scanner's rule decides. A
    // lone '.' groups nothing where it is the user's mark.
    if (fractionEnd == at + 1 || (scan::UserMark(decimalMark) == ',' &&
                                  scan::GroupsThousands(text, wholeAt, at, decimalMark))) {
      return false;
    }
    at = fractionEnd;
  }
  return at + scan::ExponentLength(text, at) == text.size();
}

// The double nearest to digits × 10^exponent: an Overflow beyond the range of a double, 0 (with
// its sign) below it.
double ValueOf(const scan::Number& number) {
  const std::size_t first = number.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return number.negative ? -0.0 : 0.0;
  }
  const std::string_view significant = std::string_view(number.digits).substr(first);
  // The power of ten of the first significant digit.
  const std::int64_t leading = number.exponent + static_cast<std::int64_t>(significant.size()) - 1;
  // No double lies beyond 10^309 or, other than 0, below 10^-325.
  constexpr std::int64_t kBeyondAnyDouble = 400;
  if (leading > kBeyondAnyDouble) {
    throw CalcError(CalcFailure::Overflow);
  }
  if (leading < -kBeyondAnyDouble) {
    return number.negative ? -0.0 : 0.0;
  }
  std::string decimal;
  decimal.reserve(significant.size() + 24);
  if (number.negative) {
    decimal += '-';
  }
  decimal += significant;
  decimal += 'e';
  char exponent[24];
  decimal.append(exponent,
                 std::to_chars(exponent, exponent + sizeof exponent, number.exponent).ptr);
  double value = 0.0;
  if (ReadDecimal(decimal.data(), decimal.data() + decimal.size(), value).ec ==
      std::errc::result_out_of_range) {
    if (leading >= 0) {
      throw CalcError(CalcFailure::Overflow);
    }
    return number.negative ? -0.0 : 0.0;
  }
  return value;
}

// A text in the plain form, read in place; nothing where it is not, or lies out of range.
std::optional<double> PlainValue(std::string_view text, char decimalMark) {
  double value = 0.0;
  if (IsPlain(text, decimalMark) &&
      ReadDecimal(text.data(), text.data() + text.size(), value).ec == std::errc()) {
    return value;
  }
  return std::nullopt;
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

// The number the scan of the text finds, leniently or strictly: nothing where the read refuses
// it. The refusal is raised by the caller, where nothing is left to clean up on the way out,
// which halves the cost of refusing a text.
std::optional<double> ScannedValue(std::string_view text, char decimalMark, bool strict) {
  const scan::Number number = scan::ScanLeading(text, decimalMark);
  switch (number.kind) {
    case scan::Number::Kind::None:
      return strict ? std::nullopt : std::optional<double>(0.0);
    case scan::Number::Kind::Found:
      if (strict && !number.whole) {
        return std::nullopt;
      }
      return ValueOf(number);
    case scan::Number::Kind::Unreadable:
      break;
  }
  return std::nullopt;
}

double ReadNumber(std::string_view text, char decimalMark, bool strict) {
  if (const auto plain = PlainValue(text, decimalMark)) {
    return *plain;
  }
  if (const auto scanned = ScannedValue(text, decimalMark, strict)) {
    return *scanned;
  }
  throw CalcError(CalcFailure::TypeMismatch);
}

}  // namespace

double LeadingNumber(std::string_view text, char decimalMark) {
  return ReadNumber(text, decimalMark, false);
}

double StrictNumber(std::string_view text, char decimalMark) {
  return ReadNumber(text, decimalMark, true);
}

namespace {

// The shortest digits that read back as `value`, laid out without an exponent: what
// to_chars(chars_format::fixed) writes for a magnitude below 2^53. Laid out here from the
// scientific form, since to_chars' fixed form carries, for larger magnitudes, tables of powers of
// ten larger than all the calculations together. Writes into `out` (room for 40 characters) and
// returns the end.
char* WritePlain(char* out, double value) {
  char shown[32];
  const char* const shownEnd =
      std::to_chars(shown, shown + sizeof shown, value, std::chars_format::scientific).ptr;
  const std::string_view text(shown, static_cast<std::size_t>(shownEnd - shown));
  const std::size_t exponentAt = ExponentAt(text);
  int exponent = 0;
  std::from_chars(text.data() + exponentAt + 1 + (text[exponentAt + 1] == '+'), shownEnd, exponent);
  std::string_view digits = text.substr(0, exponentAt);
  if (digits.front() == '-') {
    *out++ = '-';
    digits.remove_prefix(1);
  }
  // d.ddd: the first digit, then the rest.
  const char first = digits.front();
  const std::string_view rest = digits.size() > 2 ? digits.substr(2) : std::string_view();
  if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -exponent - 1, '0');
    *out++ = first;
    return std::copy(rest.begin(), rest.end(), out);
  }
  *out++ = first;
  const std::size_t whole = static_cast<std::size_t>(exponent);
  out = std::copy_n(rest.begin(), std::min(whole, rest.size()), out);
  if (whole >= rest.size()) {
    return std::fill_n(out, whole - rest.size(), '0');
  }
  *out++ = '.';
  return std::copy(rest.begin() + static_cast<std::ptrdiff_t>(whole), rest.end(), out);
}

}  // namespace

std::size_t ExponentAt(std::string_view text) {
  const std::size_t at = text.find_last_of("eE");
  if (at == std::string_view::npos || at == 0 ||
      at + scan::ExponentLength(text, at) != text.size()) {
    return text.size();
  }
  return at;
}

std::string NumberText(double value, char decimalMark) {
  Checked(value);
  if (value == 0.0) {
    return "0";
  }
  const double magnitude = std::fabs(value);
  char text[64];
  char* end =
      magnitude >= 1e-5 && magnitude < 1e15
          ? WritePlain(text, value)
          : std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  if (scan::UserMark(decimalMark) == ',') {
    std::replace(text, end, '.', ',');
  }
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
  const std::size_t exponentAt = ExponentAt(text);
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
  if (ReadDecimal(start, end, result).ec == std::errc::result_out_of_range) {
    throw CalcError(CalcFailure::Overflow);
  }
  return result;
}

}  // namespace velnor
