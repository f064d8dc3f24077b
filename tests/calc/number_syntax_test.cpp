// Numbers as engineers write them, read with either decimal mark.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calc/attenuator.h"

namespace velnor {
namespace {

constexpr double kFails = std::numeric_limits<double>::quiet_NaN();

// What one text reads as with one decimal mark: strictly (kFails: TypeMismatch) and leniently.
struct Outcome {
  double strict;
  double lenient;
};
Outcome Reads(double value) {
  return {value, value};
}
Outcome Fails(double lenient) {
  return {kFails, lenient};
}

struct Case {
  std::string text;
  Outcome point;  // the user's mark is '.'
  Outcome comma;  // the user's mark is ','
  Case(std::string t, Outcome both) : text(std::move(t)), point(both), comma(both) {}
  Case(std::string t, Outcome p, Outcome c) : text(std::move(t)), point(p), comma(c) {}
};

void ExpectReads(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    for (const auto& [mark, outcome] : {std::pair{'.', c.point}, std::pair{',', c.comma}}) {
      const std::string where = "\"" + c.text + "\" with '" + mark + "'";
      EXPECT_EQ(LeadingNumber(c.text, mark), outcome.lenient) << where;
      if (std::isnan(outcome.strict)) {
        try {
          const double value = StrictNumber(c.text, mark);
          ADD_FAILURE() << where << " strictly read as " << value;
        } catch (const CalcError& error) {
          EXPECT_EQ(error.kind(), CalcFailure::TypeMismatch) << where;
        }
      } else {
        EXPECT_EQ(StrictNumber(c.text, mark), outcome.strict) << where;
      }
    }
  }
}

TEST(EngineersNumbers, MultiplierLetters) {
  ExpectReads({
      {"4.7k", Reads(4700)},
      {"470R", Reads(470)},
      {"10m", Reads(0.01)},
      {"2M", Reads(2e6)},
      {"1p", Reads(1e-12)},
      {"3n", Reads(3e-9)},
      {"2u", Reads(2e-6)},
      {"2\u00b5", Reads(2e-6)},
      {"2\u03bc", Reads(2e-6)},
      {"1K", Reads(1000)},
      {"1G", Reads(1e9)},
      {"1T", Reads(1e12)},
      {"5r", Reads(5)},
      {"-2.2k", Reads(-2200)},
      {"4E7", Reads(4e7)},
      {"1e", Fails(1)},
      // The double nearest the decimal value written, not a product an ulp away.
      {"16.1k", Reads(16100)},
      {"1.3m", Reads(0.0013)},
      {"0.3m", Reads(0.0003)},
      {"300mW", Fails(0.3)},
      {"4.7k\u03a9", Fails(4700)},
      {"1e3k", Fails(1000)},
      {"k", Fails(0)},
  });
  EXPECT_NE(1.3 * 1e-3, 0.0013);  // the product the reads must not give
}

TEST(EngineersNumbers, ResistorCodeWithTheLetterForTheMark) {
  ExpectReads({
      {"4k7", Reads(4700)},
      {"4R7", Reads(4.7)},
      {"0R22", Reads(0.22)},
      {"2M2", Reads(2.2e6)},
      {"1k05", Reads(1050)},
      {"4\u00b57", Reads(4.7e-6)},
      {"-4k7", Reads(-4700)},
      {"4.7k5", Fails(4700)},
      {"4k7e3", Fails(4700)},
      {"1 000k5", Fails(1e6)},
      {"R47", Fails(0)},
      {"4k", Reads(4000)},
  });
}

TEST(EngineersNumbers, MultiplierSetApartByABlank) {
  ExpectReads({
      {"2.2 k", Reads(2200)},
      {"2.2\tk", Reads(2200)},
      {"2.2\u00a0k", Reads(2200)},
      {"2.2 k\r\n", Reads(2200)},
      {"4.7 k\u03a9", Fails(4700)},
      {"4.7 k\u2126", Fails(4700)},
      {"1 M ohm", Fails(1e6)},
      {"1 M OHM", Fails(1e6)},
      {"1 Mohm", Fails(1e6)},
      {"300 mW", Fails(300)},
      {"300 ohm", Fails(300)},
      {"2.2  k", Fails(2.2)},
      {"4 k7", Fails(4)},
  });
}

TEST(EngineersNumbers, SignsAndBlanks) {
  ExpectReads({
      {"\u22123", Reads(-3)},
      {"\u22120,5", Reads(-0.5)},
      {"1e\u22123", Reads(0.001)},
      {"+2", Reads(2)},
      {"- 3", Fails(0)},
      {"\u00a050", Reads(50)},
      {" 50\u00a0", Reads(50)},
      {"\u202f50\u2009", Reads(50)},
      {"50\r\n", Reads(50)},
      {"\r\n50", Reads(50)},
      {"\t50\r", Reads(50)},
      {"5\r0", Fails(5)},
      {"5\n 0", Fails(5)},
  });
}

TEST(EngineersNumbers, DigitsGroupedInThrees) {
  ExpectReads({
      {"1 000", Reads(1000)},
      {"10 000,5", Reads(10000.5)},
      {"10 000.5", Reads(10000.5)},
      {"1'000'000", Reads(1e6)},
      {"1\u2019000", Reads(1000)},
      {"1\u00a0000", Reads(1000)},
      {"1\u202f000\u2009000", Reads(1e6)},
      {"1 000k", Reads(1e6)},
      {"-1 000", Reads(-1000)},
      {"1 000'000", Fails(1000)},
      {"1\t000", Fails(1)},
      {"1 0000", Fails(1)},
      {"1 00", Fails(1)},
      {"0 000", Fails(0)},
      {"1234 567", Fails(1234)},
      {"1 000e3", Fails(1000)},
      {"1 000 ohm", Fails(1000)},
  });
}

TEST(EngineersNumbers, PointsAndCommas) {
  ExpectReads({
      // Both marks: the last is the decimal mark.
      {"1,000.5", Reads(1000.5)},
      {"1.000,5", Reads(1000.5)},
      {"1,234,567.89", Reads(1234567.89)},
      // One mark again and again before three digits: grouping.
      {"1,000,000", Reads(1e6)},
      {"1.000.000", Reads(1e6)},
      // One mark once before three digits: the user's mark decides.
      {"1,000", Reads(1000), Reads(1)},
      {"1.000", Reads(1), Reads(1000)},
      {"4.700", Reads(4.7), Reads(4700)},
      {"12,345", Reads(12345), Reads(12.345)},
      {"1,000e3", Fails(1000), Reads(1000)},
      {"1,000k", Reads(1e6), Reads(1000)},
      // Any other single mark is the decimal mark.
      {"4,7", Reads(4.7)},
      {"17.61", Reads(17.61)},
      {"0,125", Reads(0.125)},
      {"1,5", Reads(1.5)},
      {"1234,567", Reads(1234.567)},
      {"0,500", Reads(0.5)},
      {"1,0000", Reads(1)},
      {",25", Reads(0.25)},
      // Anything else is no number; leniently the longest number in front.
      {"1,00,0", Fails(1)},
      {"1.000,5,3", Fails(1000.5)},
      {"1,000,00", Fails(1000), Fails(1)},
      {"1,000.5.3", Fails(1000.5)},
      {"1234,567.8", Fails(1234.567)},
  });
}

TEST(EngineersNumbers, StillNotNumbers) {
  ExpectReads({
      {"50 ohm", Fails(50)},
      {"50\u03a9", Fails(50)},
      {"", Fails(0)},
      {"abc", Fails(0)},
      {"1e", Fails(1)},
      {"0x10", Fails(0)},
      {"inf", Fails(0)},
      {"nan", Fails(0)},
      {"\xef\xbc\x95\xef\xbc\x90", Fails(0)},  // full-width 50
      {"\xd9\xa5\xd9\xa0", Fails(0)},          // Arabic-Indic 50
      {"\u2212", Fails(0)},
  });
}

TEST(EngineersNumbers, MultipliersBeyondTheRangeOfADouble) {
  const std::string beyond = "1" + std::string(306, '0') + "k";
  for (char mark : {'.', ','}) {
    EXPECT_THROW(StrictNumber(beyond, mark), CalcError);
    EXPECT_THROW(LeadingNumber(beyond + " ohm", mark), CalcError);
    EXPECT_EQ(StrictNumber("0." + std::string(320, '0') + "1p", mark), 0.0);
  }
  try {
    StrictNumber(beyond);
  } catch (const CalcError& error) {
    EXPECT_EQ(error.kind(), CalcFailure::Overflow);
  }
}

TEST(EngineersNumbers, TheWrittenTextUsesTheUsersMark) {
  EXPECT_EQ(NumberText(150.48, ','), "150,48");
  EXPECT_EQ(NumberText(150.48, '.'), "150.48");
  EXPECT_EQ(NumberText(1234.5, ','), "1234,5");
  EXPECT_EQ(NumberText(-2.5e20, ','), "-2,5e+20");
  EXPECT_EQ(NumberText(150.48, 'x'), "150.48");  // any other mark counts as '.'
}

}  // namespace
}  // namespace velnor
