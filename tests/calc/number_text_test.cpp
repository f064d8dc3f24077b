#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/attenuator.h"

namespace velnor {
namespace {

CalcFailure FailureOf(auto&& action) {
  try {
    action();
  } catch (const CalcError& error) {
    return error.kind();
  }
  ADD_FAILURE() << "no failure";
  return CalcFailure::InvalidArgument;
}

TEST(NumberReads, BeyondTheRangeOfADoubleIsOverflow) {
  const std::vector<std::string> texts = {
      "1e400",          "-1e400", "1.8e308", "1e99999999999999999999999", std::string(400, '9'),
      "0.000000001e318"};
  for (const auto& text : texts) {
    EXPECT_EQ(FailureOf([&] { StrictNumber(text); }), CalcFailure::Overflow) << text;
    EXPECT_EQ(FailureOf([&] { LeadingNumber(text + " ohm"); }), CalcFailure::Overflow) << text;
  }
  // Too small to represent is no failure: it reads as 0.
  EXPECT_EQ(StrictNumber("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(StrictNumber("1e-99999999999999999999999"), 0.0);
  EXPECT_EQ(StrictNumber(std::string(400, '9') + "e-800"), 0.0);
}

TEST(NumberText, WritesShortestPlainDecimalInTheMiddleRange) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0.0, "0"},
      {-0.0, "0"},
      {100000, "100000"},
      {292.4, "292.4"},
      {-17.61, "-17.61"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e-5, "0.00001"},
      {9.9e-6, "9.9e-06"},
      {123456789012345.67, "123456789012345.67"},
      {999999999999999.9, "999999999999999.9"},
      {1e15, "1e+15"},
      {-2.5e20, "-2.5e+20"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(NumberText(value), text);
  }
}

// The plain form is laid out from the shortest digits; it must be what to_chars' own fixed form
// writes, across the plain range and at the ends of it.
TEST(NumberText, PlainFormIsWhatTheStandardFixedFormWrites) {
  std::mt19937_64 random(20261213);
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
      char expected[400];
      char* end =
          std::to_chars(expected, expected + sizeof expected, signedValue, std::chars_format::fixed)
              .ptr;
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
  for (char mark : {'.', ','}) {
    const std::string text = NumberText(value, mark);
    const double expected = value == 0.0 ? 0.0 : value;  // "0" for either zero
    EXPECT_EQ(StrictNumber(text, mark), expected) << text;
    EXPECT_EQ(LeadingNumber(text, mark), expected) << text;
    EXPECT_EQ(text.find_first_of(mark == ',' ? "ni." : "ni,"), std::string::npos) << text;
  }
}

TEST(NumberText, ReadsBackAsTheSameDouble) {
  const std::vector<double> awkward = {
      0.1 + 0.2,
      1.0 / 3.0,
      -2.0 / 3.0,
      0.1,
      1e-5,
      std::nextafter(1e-5, 0.0),
      std::nextafter(1e15, 0.0),
      1e15,
      9007199254740993.0,
      1.2345678901234567e-7,
      292.40000000000003,
      -1e-300,
      1e300,
      std::numeric_limits<double>::min(),
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::max(),
      -std::numeric_limits<double>::max(),
      -0.0,
      17.605555555555558,
      150.48426621951186,
      1.234,
      1234.567,
      -0.125,
  };
  for (double value : awkward) {
    ExpectReadsBack(value);
  }
  // Any bit pattern that is a finite double.
  std::mt19937_64 bits(20261211);
  for (int i = 0; i < 200000; ++i) {
    const double value = std::bit_cast<double>(bits());
    if (std::isfinite(value)) {
      ExpectReadsBack(value);
    }
  }
}

TEST(RoundTo, RoundsTheShownDecimalHalfAwayFromZero) {
  const std::vector<std::pair<double, double>> cases = {
      {0.285, 0.29},
      {2.675, 2.68},
      {1.005, 1.01},
      {-0.125, -0.13},
      {-2.675, -2.68},
      {0.004, 0},
      {0.005, 0.01},
      {-0.005, -0.01},
      {9.995, 10},
      {-99.995, -100},
      {0.0004, 0},
      {1e-300, 0},
      {292.4000000001, 292.4},
      {150.48426621951186, 150.48},
      {17.605555555555558, 17.61},
      {0.1 + 0.2, 0.3},
      {-3.0474, -3.05},
      {1234.5678, 1234.57},
  };
  for (const auto& [value, rounded] : cases) {
    EXPECT_EQ(RoundTo(value, 2), rounded) << NumberText(value);
  }
  EXPECT_EQ(RoundTo(1234.5, 0), 1235);
  EXPECT_EQ(RoundTo(1250, -2), 1300);
}

TEST(RoundTo, LeavesValuesWithFewerPlacesBitForBit) {
  const std::vector<double> values = {
      std::numeric_limits<double>::max(), 1.7e308, -1.7e308, 1e20, 123.45, -3.25, 0.07, 7, -0.0,
  };
  for (double value : values) {
    const double rounded = RoundTo(value, 2);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(rounded), std::bit_cast<std::uint64_t>(value))
        << NumberText(value);
  }
}

TEST(RoundTo, GivesTheNearestTwoPlaceDecimalShownInFull) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> spread(-1e6, 1e6);
  for (int i = 0; i < 100000; ++i) {
    const double value = spread(random) / std::pow(10.0, static_cast<double>(i % 7));
    const double rounded = RoundTo(value, 2);
    EXPECT_LE(std::fabs(value - rounded), 0.005 * (1 + 1e-9) + std::fabs(value) * 1e-15)
        << NumberText(value);
    const std::string text = NumberText(rounded);
    const auto mark = text.find('.');
    EXPECT_TRUE(mark == std::string::npos || text.size() - mark - 1 <= 2) << text;
  }
}

// Rounds the shown decimal to two places by hand, digit by digit, for values shown in plain
// decimal notation.
double ShownRoundedByHand(double value) {
  std::string text = NumberText(value);
  const bool negative = text.front() == '-';
  if (negative) {
    text.erase(0, 1);
  }
  const std::size_t mark = text.find('.');
  if (mark == std::string::npos || text.size() - mark - 1 <= 2) {
    return value;
  }
  std::string hundredths = text.substr(0, mark) + text.substr(mark + 1, 2);
  if (text[mark + 3] >= '5') {
    std::size_t at = hundredths.size();
    while (at > 0 && hundredths[at - 1] == '9') {
      hundredths[--at] = '0';
    }
    if (at == 0) {
      hundredths = "1" + hundredths;
    } else {
      ++hundredths[at - 1];
    }
  }
  const double rounded = StrictNumber(hundredths + "e-2");
  return negative && rounded != 0 ? -rounded : rounded;
}

TEST(RoundTo, AgreesWithRoundingTheShownDigitsByHand) {
  std::mt19937_64 random(11);
  std::uniform_int_distribution<long long> thousandths(-2'000'000'000'000LL, 2'000'000'000'000LL);
  std::uniform_real_distribution<double> anywhere(-1e7, 1e7);
  for (int i = 0; i < 200000; ++i) {
    // Exact halfway decimals such as 2.675, and values near them, and values anywhere.
    const double halfway = static_cast<double>(thousandths(random) / 10 * 10 + 5) / 1000;
    const double beside = std::nextafter(halfway, i % 2 ? 1e300 : -1e300);
    const double scale = std::pow(10.0, static_cast<double>(i % 12) - 4);
    for (double value : {halfway, beside, anywhere(random) / scale}) {
      if (std::fabs(value) >= 1e-5 && std::fabs(value) < 1e15) {
        ASSERT_EQ(RoundTo(value, 2), ShownRoundedByHand(value)) << NumberText(value);
      }
    }
  }
}

}  // namespace
}  // namespace velnor
