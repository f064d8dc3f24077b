/*
 * Checks the number text routines against each other and against the standard library.
 * StrictNumber and LeadingNumber must report Overflow for text beyond a double and read 0 for text
 * below its range. NumberText must write the shortest digits that read back, in plain form from
 * 1e-5 up to below 1e15 and in exponent form outside that. RoundTo must round the decimal that
 * NumberText shows, half away from zero. The random sweeps use fixed seeds, so a failure repeats
 * on every run, and the hand rounder near the end builds its oracle from NumberText and
 * StrictNumber.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calc/attenuator.h"
#include "tests/support/named_cases.h"

namespace velnor {
namespace {

// Runs action and returns the kind of the CalcError it throws; any other exception passes through.
// When nothing is thrown it records a non-fatal test failure and returns InvalidArgument, so a
// test that expects InvalidArgument still fails through the added failure.
CalcFailure FailureOf(auto&& action) {
  try {
    action();
  } catch (const CalcError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no failure";
  return CalcFailure::InvalidArgument;
}

// One text to read, printed by its name in parameterised runs instead of the text itself, which
// for 400_nines would be 400 characters long.
struct TextCase {
  std::string name;
  std::string text;
  friend void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
};

// Every text here is above the largest finite double, about 1.797e308; 0.000000001e318 is 1e309
// once the nine places before its first digit are taken from the exponent.
const TextCase kBeyondADouble[] = {
    {.name = "1e400", .text = "1e400"},
    {.name = "minus_1e400", .text = "-1e400"},
    {.name = "1_8e308", .text = "1.8e308"},
    {.name = "1e99999999999999999999999", .text = "1e99999999999999999999999"},
    {.name = "400_nines", .text = std::string(400, '9')},
    {.name = "0_000000001e318", .text = "0.000000001e318"},
};

class BeyondADouble : public testing::TestWithParam<TextCase> {};

TEST_P(BeyondADouble, ReadsAsOverflow) {
  const std::string& text = GetParam().text;
  EXPECT_EQ(FailureOf([&] { StrictNumber(text); }), CalcFailure::Overflow);
  // The trailing unit checks that LeadingNumber, which reads a number at the front of the text and
  // lets a unit follow, still reports Overflow for the number it took.
  EXPECT_EQ(FailureOf([&] { LeadingNumber(text + " ohm"); }), CalcFailure::Overflow);
}

INSTANTIATE_TEST_SUITE_P(NumberReads, BeyondADouble, testing::ValuesIn(kBeyondADouble),
                         checks::RowName());

// Too small to represent is no failure: it reads as 0.
TEST(NumberReads, BelowTheRangeOfADoubleIsZero) {
  // Each of these is below the smallest subnormal, 5e-324: the 400 nines times 1e-800 are about
  // 1e-400.
  EXPECT_EQ(StrictNumber("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(StrictNumber("1e-99999999999999999999999"), 0.0);
  EXPECT_EQ(StrictNumber(std::string(400, '9') + "e-800"), 0.0);
}

struct WrittenCase {
  std::string name;
  double value;
  std::string text;
  friend void PrintTo(const WrittenCase& c, std::ostream* out) { *out << c.name; }
};

// The expected texts mark where the form switches: 1e-5 is still plain while 9.9e-6 takes an
// exponent, and 999999999999999.9 is plain while 1e15 is not. Exponents carry a sign and at least
// two digits, and negative zero is written with no sign.
const WrittenCase kWritten[] = {
    {.name = "0", .value = 0.0, .text = "0"},
    {.name = "minus_0", .value = -0.0, .text = "0"},
    {.name = "100000", .value = 100000, .text = "100000"},
    {.name = "292_4", .value = 292.4, .text = "292.4"},
    {.name = "minus_17_61", .value = -17.61, .text = "-17.61"},
    {.name = "0_1_plus_0_2", .value = 0.1 + 0.2, .text = "0.30000000000000004"},
    {.name = "1e_minus_5", .value = 1e-5, .text = "0.00001"},
    {.name = "9_9e_minus_6", .value = 9.9e-6, .text = "9.9e-06"},
    {.name = "123456789012345_67", .value = 123456789012345.67, .text = "123456789012345.67"},
    {.name = "999999999999999_9", .value = 999999999999999.9, .text = "999999999999999.9"},
    {.name = "1e15", .value = 1e15, .text = "1e+15"},
    {.name = "minus_2_5e20", .value = -2.5e20, .text = "-2.5e+20"},
    {.name = "largest",
     .value = std::numeric_limits<double>::max(),
     .text = "1.7976931348623157e+308"},
    {.name = "smallest_subnormal",
     .value = std::numeric_limits<double>::denorm_min(),
     .text = "5e-324"},
};

class ShortestText : public testing::TestWithParam<WrittenCase> {};

TEST_P(ShortestText, IsPlainDecimalInTheMiddleRange) {
  EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(NumberText, ShortestText, testing::ValuesIn(kWritten), checks::RowName());

// The plain form is laid out from the shortest digits; it must be what to_chars' own fixed form
// writes, across the plain range and at the ends of it: a sweep of 20000 random values and a few
// chosen ones, one case.
TEST(NumberText, PlainFormIsWhatTheStandardFixedFormWrites) {
  // A fixed seed makes the sweep the same on every run.
  std::mt19937_64 random(20261213);
  // The exponent range gives magnitudes from 1e-5 up to 1e15, the plain range.
  std::uniform_real_distribution<double> exponent(-5.0, 15.0);
  std::vector<double> values = {1e-5,
                                0.000123,
                                0.5,
                                1.0,
                                10.0,
                                150.48,
                                1e14,
                                999999999999999.9,
                                123456789012345.67,
                                4503599627370496.0 / 8};
  for (int i = 0; i < 20000; ++i) {
    values.push_back(std::pow(10.0, exponent(random)));
  }
  for (double value : values) {
    for (double signedValue : {value, -value}) {
      // Far larger than any fixed-form text these values produce; to_chars with no precision
      // writes the shortest digits that read back exactly.
      char expected[400];
      char* end =
          std::to_chars(expected, expected + sizeof expected, signedValue, std::chars_format::fixed)
              .ptr;
      // Only values below 1e15 are compared, because from there NumberText switches to the
      // exponent form, as the 1e15 row of kWritten shows.
      if (std::fabs(signedValue) < 1e15) {
        EXPECT_EQ(NumberText(signedValue),
                  std::string(expected, static_cast<std::size_t>(end - expected)));
      }
    }
  }
}

TEST(NumberText, NotFiniteHasNoText) {
  EXPECT_EQ(FailureOf([] { NumberText(std::numeric_limits<double>::infinity()); }),
            CalcFailure::Overflow);
  EXPECT_EQ(FailureOf([] { NumberText(std::numeric_limits<double>::quiet_NaN()); }),
            CalcFailure::InvalidArgument);
}

// With either decimal mark, the text reads back with that mark as the same double.
void ExpectReadsBack(double value) {
  // Every value is tried with both marks, so a text written with ',' must read back through ','
  // and not only through '.'.
  for (char mark : {'.', ','}) {
    const std::string text = NumberText(value, mark);
    // Both zeros are written as "0", which reads back as +0.0.
    const double expected = value == 0.0 ? 0.0 : value;  // "0" for either zero
    EXPECT_EQ(StrictNumber(text, mark), expected) << text;
    EXPECT_EQ(LeadingNumber(text, mark), expected) << text;
    // The text may hold neither 'n' nor 'i', so no spelled-out infinity or NaN, and never the
    // other decimal mark.
    EXPECT_EQ(text.find_first_of(mark == ',' ? "ni." : "ni,"), std::string::npos) << text;
  }
}

struct ValueCase {
  std::string name;
  double value;
  friend void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }
};

// Values at the edges of the two forms and of the double range, and ones whose shortest digits are
// long. 9007199254740993 is 2^53 + 1, which has no double, so the literal rounds to 2^53.
const ValueCase kAwkward[] = {
    {.name = "0_1_plus_0_2", .value = 0.1 + 0.2},
    {.name = "one_third", .value = 1.0 / 3.0},
    {.name = "minus_two_thirds", .value = -2.0 / 3.0},
    {.name = "0_1", .value = 0.1},
    {.name = "1e_minus_5", .value = 1e-5},
    {.name = "just_below_1e_minus_5", .value = std::nextafter(1e-5, 0.0)},
    {.name = "just_below_1e15", .value = std::nextafter(1e15, 0.0)},
    {.name = "1e15", .value = 1e15},
    {.name = "9007199254740993", .value = 9007199254740993.0},
    {.name = "1_2345678901234567e_minus_7", .value = 1.2345678901234567e-7},
    {.name = "292_40000000000003", .value = 292.40000000000003},
    {.name = "minus_1e_minus_300", .value = -1e-300},
    {.name = "1e300", .value = 1e300},
    {.name = "smallest_normal", .value = std::numeric_limits<double>::min()},
    {.name = "smallest_subnormal", .value = std::numeric_limits<double>::denorm_min()},
    {.name = "largest", .value = std::numeric_limits<double>::max()},
    {.name = "minus_largest", .value = -std::numeric_limits<double>::max()},
    {.name = "minus_0", .value = -0.0},
    {.name = "17_605555555555558", .value = 17.605555555555558},
    {.name = "150_48426621951186", .value = 150.48426621951186},
    {.name = "1_234", .value = 1.234},
    {.name = "1234_567", .value = 1234.567},
    {.name = "minus_0_125", .value = -0.125},
};

class ReadBack : public testing::TestWithParam<ValueCase> {};

TEST_P(ReadBack, IsTheSameDouble) {
  ExpectReadsBack(GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(NumberText, ReadBack, testing::ValuesIn(kAwkward), checks::RowName());

// Any bit pattern that is a finite double: a sweep of 200000, one case whose failures show the
// text.
TEST(NumberText, ReadsBackAsTheSameDouble) {
  std::mt19937_64 bits(20261211);
  for (int i = 0; i < 200000; ++i) {
    // Reinterpreting 64 random bits covers every exponent, subnormals and both signs, far beyond
    // what a uniform draw of values reaches; patterns that are infinity or NaN are skipped.
    const double value = std::bit_cast<double>(bits());
    if (std::isfinite(value)) {
      ExpectReadsBack(value);
    }
  }
}

// A value, the places it is rounded to, and the value with the rounded decimal shown.
struct RoundingCase {
  std::string name;
  double value;
  double rounded;
  // Places after the decimal point; 0 rounds to a whole number and -2 to hundreds, as the last two
  // rows use.
  int places = 2;
  friend void PrintTo(const RoundingCase& c, std::ostream* out) { *out << c.name; }
};

// 2.675 as a double lies a little below 2.675, yet it rounds to 2.68, because RoundTo rounds the
// shown decimal "2.675" and not the binary value. -0.125 going to -0.13 shows that halves move
// away from zero, and 9.995 going to 10 shows a carry through every digit.
const RoundingCase kRoundings[] = {
    {.name = "0_285", .value = 0.285, .rounded = 0.29},
    {.name = "2_675", .value = 2.675, .rounded = 2.68},
    {.name = "1_005", .value = 1.005, .rounded = 1.01},
    {.name = "minus_0_125", .value = -0.125, .rounded = -0.13},
    {.name = "minus_2_675", .value = -2.675, .rounded = -2.68},
    {.name = "0_004", .value = 0.004, .rounded = 0},
    {.name = "0_005", .value = 0.005, .rounded = 0.01},
    {.name = "minus_0_005", .value = -0.005, .rounded = -0.01},
    {.name = "9_995", .value = 9.995, .rounded = 10},
    {.name = "minus_99_995", .value = -99.995, .rounded = -100},
    {.name = "0_0004", .value = 0.0004, .rounded = 0},
    {.name = "1e_minus_300", .value = 1e-300, .rounded = 0},
    {.name = "292_4000000001", .value = 292.4000000001, .rounded = 292.4},
    {.name = "150_48426621951186", .value = 150.48426621951186, .rounded = 150.48},
    {.name = "17_605555555555558", .value = 17.605555555555558, .rounded = 17.61},
    {.name = "0_1_plus_0_2", .value = 0.1 + 0.2, .rounded = 0.3},
    {.name = "minus_3_0474", .value = -3.0474, .rounded = -3.05},
    {.name = "1234_5678", .value = 1234.5678, .rounded = 1234.57},
    {.name = "1234_5_to_a_whole_number", .value = 1234.5, .rounded = 1235, .places = 0},
    {.name = "1250_to_hundreds", .value = 1250, .rounded = 1300, .places = -2},
};

class Rounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, RoundsTheShownDecimalHalfAwayFromZero) {
  const RoundingCase& c = GetParam();
  // The shown text of the input is streamed so that a failure names the decimal that was rounded.
  EXPECT_EQ(RoundTo(c.value, c.places), c.rounded) << NumberText(c.value);
}

INSTANTIATE_TEST_SUITE_P(RoundTo, Rounding, testing::ValuesIn(kRoundings), checks::RowName());

// Values whose shown decimal already has two places or fewer; largest and 1.7e308 would exceed a
// double if they were multiplied by 100.
const ValueCase kFewerPlaces[] = {
    {.name = "largest", .value = std::numeric_limits<double>::max()},
    {.name = "1_7e308", .value = 1.7e308},
    {.name = "minus_1_7e308", .value = -1.7e308},
    {.name = "1e20", .value = 1e20},
    {.name = "123_45", .value = 123.45},
    {.name = "minus_3_25", .value = -3.25},
    {.name = "0_07", .value = 0.07},
    {.name = "7", .value = 7},
    {.name = "minus_0", .value = -0.0},
};

class FewerPlaces : public testing::TestWithParam<ValueCase> {};

TEST_P(FewerPlaces, AreLeftBitForBit) {
  const double value = GetParam().value;
  const double rounded = RoundTo(value, 2);
  // Bit patterns are compared so that -0.0 must stay -0.0; == would take +0.0 as equal.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(rounded), std::bit_cast<std::uint64_t>(value))
      << NumberText(value);
}

INSTANTIATE_TEST_SUITE_P(RoundTo, FewerPlaces, testing::ValuesIn(kFewerPlaces), checks::RowName());

// A sweep of 100000 random values: one case, whose failures show the value.
TEST(RoundTo, GivesTheNearestTwoPlaceDecimalShownInFull) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> spread(-1e6, 1e6);
  for (int i = 0; i < 100000; ++i) {
    // Dividing by 10 to the power i mod 7 spreads the magnitudes from up to 1e6 down to below 1.
    const double value = spread(random) / std::pow(10.0, static_cast<double>(i % 7));
    const double rounded = RoundTo(value, 2);
    // The value must be within half a hundredth, with a slack of one in a billion on that bound
    // and one in 1e15 of the value for the spacing of doubles.
    EXPECT_LE(std::fabs(value - rounded), 0.005 * (1 + 1e-9) + std::fabs(value) * 1e-15)
        << NumberText(value);
    const std::string text = NumberText(rounded);
    const auto mark = text.find('.');
    // The rounded value must itself show two decimal places or fewer, so no residue such as
    // 0.30000000000000004 is left.
    EXPECT_TRUE(mark == std::string::npos || text.size() - mark - 1 <= 2) << text;
  }
}

// Rounds the shown decimal to two places by hand, digit by digit, for values shown in plain
// decimal notation.
double ShownRoundedByHand(double value) {
  // Works on the shown text, not on the double. The sign is taken off, the digits up to the
  // hundredths are kept as one digit string, and only the thousandths digit decides a carry, so
  // halves round away from zero. For 9.995 the kept digits "999" carry to "000" and then to
  // "1000", which reads as 1000e-2, that is 10.
  std::string text = NumberText(value);
  const bool negative = text.front() == '-';
  if (negative) {
    text.erase(0, 1);
  }
  const std::size_t mark = text.find('.');
  // A text with no mark, or with two decimals or fewer, needs no rounding, and the value is
  // returned as it came, including the sign of zero.
  if (mark == std::string::npos || text.size() - mark - 1 <= 2) {
    return value;
  }
  std::string hundredths = text.substr(0, mark) + text.substr(mark + 1, 2);
  // Digits beyond the thousandths are ignored: 0.0049 shows a 4 there and rounds down to 0.
  if (text[mark + 3] >= '5') {
    std::size_t at = hundredths.size();
    while (at > 0 && hundredths[at - 1] == '9') {
      hundredths[--at] = '0';
    }
    // Every kept digit was a 9, so the carry adds a leading 1.
    if (at == 0) {
      hundredths = "1" + hundredths;
    } else {
      ++hundredths[at - 1];
    }
  }
  // hundredths holds the value times 100 as digits, so the exponent puts the point back.
  const double rounded = StrictNumber(hundredths + "e-2");
  // A result that rounds to zero keeps +0.0, so -0.004 gives 0 rather than -0.
  return negative && rounded != 0 ? -rounded : rounded;
}

// A sweep of 600000 values, halfway decimals, their neighbours and values anywhere: one case,
// whose failure shows the value.
TEST(RoundTo, AgreesWithRoundingTheShownDigitsByHand) {
  std::mt19937_64 random(11);
  std::uniform_int_distribution<long long> thousandths(-2'000'000'000'000LL, 2'000'000'000'000LL);
  std::uniform_real_distribution<double> anywhere(-1e7, 1e7);
  for (int i = 0; i < 200000; ++i) {
    // Exact halfway decimals such as 2.675, and values near them, and values anywhere.
    const double halfway = static_cast<double>(thousandths(random) / 10 * 10 + 5) / 1000;
    // Steps one double up or down, alternating with i, so that both sides of each halfway value
    // are tried.
    const double beside = std::nextafter(halfway, i % 2 ? 1e300 : -1e300);
    // 10 to the power -4 through 7, so the third value spans from ±1e11 down to about ±1.
    const double scale = std::pow(10.0, static_cast<double>(i % 12) - 4);
    for (double value : {halfway, beside, anywhere(random) / scale}) {
      // ShownRoundedByHand needs plain text, which NumberText writes only in this range.
      if (std::fabs(value) >= 1e-5 && std::fabs(value) < 1e15) {
        ASSERT_EQ(RoundTo(value, 2), ShownRoundedByHand(value)) << NumberText(value);
      }
    }
  }
}

}  // namespace
}  // namespace velnor
