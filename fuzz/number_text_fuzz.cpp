// Any text through both reads with either decimal mark, any double through NumberText (either
// mark) and RoundTo.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/attenuator.h"
#include "tests/support/box_changes.h"

namespace {

using velnor::CalcError;
using velnor::CalcFailure;

// Aborting is what tells the fuzzer that a rule failed.
void Require(bool holds) {
  if (!holds) {
    std::abort();
  }
}

bool Same(double a, double b) {
  // Compares bits, so -0 and +0 count as different, and a NaN equals a NaN with the same bits.
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A read's outcome: its value, or its failure.
struct Read {
  double value = 0;
  bool failed = false;
  CalcFailure kind = CalcFailure::TypeMismatch;
};

template <typename Reader>
Read Try(Reader reader, std::string_view text, char mark) {
  try {
    // On success, `failed` stays false, and `kind` keeps its default, which nothing reads then.
    return {reader(text, mark)};
  } catch (const CalcError& error) {
    return {0, true, error.kind()};
  }
}

void CheckReads(std::string_view text, char mark) {
  const Read leading = Try(velnor::LeadingNumber, text, mark);
  Require(!leading.failed || leading.kind == CalcFailure::Overflow ||
          leading.kind == CalcFailure::TypeMismatch);
  // A lenient read that succeeds never returns inf or NaN.
  Require(leading.failed || std::isfinite(leading.value));
  const Read strict = Try(velnor::StrictNumber, text, mark);
  if (!strict.failed) {
    Require(std::isfinite(strict.value));
    // Where the strict read accepts a text, the lenient read must give the identical bits.
    Require(!leading.failed && Same(leading.value, strict.value));
  } else if (strict.kind == CalcFailure::Overflow) {
    // An overflow in the strict read must also overflow in the lenient read.
    Require(leading.failed && leading.kind == CalcFailure::Overflow);
  } else {
    Require(strict.kind == CalcFailure::TypeMismatch);
  }
  // A number the lenient read refuses, the strict read refuses too.
  Require(!(leading.failed && leading.kind == CalcFailure::TypeMismatch) ||
          (strict.failed && strict.kind == CalcFailure::TypeMismatch));
  // The quick path for plain texts and the scanner read one grammar: a blank before the text,
  // which only the scanner takes, changes nothing.
  const std::string blankFirst = " " + std::string(text);
  const Read leadingScanned = Try(velnor::LeadingNumber, blankFirst, mark);
  const Read strictScanned = Try(velnor::StrictNumber, blankFirst, mark);
  Require(leadingScanned.failed == leading.failed && Same(leadingScanned.value, leading.value));
  Require(strictScanned.failed == strict.failed && Same(strictScanned.value, strict.value));
}

void CheckNumber(double value, int places, char mark) {
  if (!std::isfinite(value)) {
    return;
  }
  const std::string text = velnor::NumberText(value, mark);
  // Maps -0 to +0, because NumberText writes negative zero as "0".
  const double shown = value == 0.0 ? 0.0 : value;
  Require(Same(velnor::StrictNumber(text, mark), shown));
  Require(Same(velnor::LeadingNumber(text, mark), shown));
  Require(velnor::checks::IsFiniteNumberText(text, mark));

  const double rounded = velnor::RoundTo(value, places);
  Require(std::isfinite(rounded));
  // The bound is half a unit in the last asked place, with a relative slack of 1e-15 for large
  // values. For places 2 that is 0.005×(1+1e-12).
  Require(std::fabs(rounded - value) <=
          0.5 * std::pow(10.0, -places) * (1 + 1e-12) + std::fabs(value) * 1e-15);
  if (places == 2) {
    Require(velnor::checks::HasAtMostTwoPlaces(velnor::NumberText(rounded, mark), mark));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckReads(text, '.');
  CheckReads(text, ',');
  if (size >= sizeof(double) + 1) {
    double value;
    std::memcpy(&value, data, sizeof value);
    const std::uint8_t choice = data[sizeof value];
    // The ninth byte picks places: 0, 8 or 16 when it is a multiple of 8, otherwise 2. Its 0x10
    // bit picks ',' as the mark.
    CheckNumber(value, choice % 8 == 0 ? choice % 24 : 2, choice & 0x10 ? ',' : '.');
  }
  return 0;
}
