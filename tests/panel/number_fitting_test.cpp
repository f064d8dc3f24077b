#include "panel/number_fitting.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace velnor::fitting {
namespace {

// The characters of a UTF-8 text, each counted once: a box `room` characters wide holds a text
// of at most `room` of them.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }
  return count;
}

struct CutCase {
  const char* name;
  std::string_view text;
  std::size_t room;  // in characters
  std::string_view shown;
};

class CutTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutTest, KeepsTheStartAndTheExponent) {
  const CutCase& c = GetParam();
  EXPECT_EQ(Cut(c.text, [&c](std::string_view shown) { return Characters(shown) <= c.room; }),
            c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CutTest,
    testing::Values(
        // Never a number near 8.
        CutCase{"AnExponent", "8.685889638065037e+17", 9, "8.68\u2026e+17"},
        CutCase{"ACapitalNegativeExponent", "-1.25E-300", 8, "-1\u2026E-300"},
        CutCase{"NoExponent", "173717792763.22", 6, "17371\u2026"},
        CutCase{"AnEWithoutDigitsIsNoExponent", "12345678e", 5, "1234\u2026"},
        CutCase{"AnEAtTheStartIsNoExponent", "e12345678", 5, "e123\u2026"},
        // At least the first character, where not even that fits.
        CutCase{"NothingFits", "8.685889638065037e+17", 2, "8\u2026e+17"},
        // A character beyond ASCII is kept whole or not at all.
        CutCase{"BeyondAscii", "\u22124\u00b77\u03a9\u03a9\u03a9\u03a9", 5, "\u22124\u00b77\u2026"},
        CutCase{"AllButTheLast", "123456", 6, "12345\u2026"}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(CutTest, AMegabyteIsMeasuredByHalving) {
  const std::string pasted(1 << 20, '7');
  int measured = 0;
  const std::string shown = Cut(pasted, [&measured](std::string_view candidate) {
    ++measured;
    return candidate.size() <= 40;
  });
  EXPECT_EQ(shown, std::string(37, '7') + "\u2026");
  // Some twenty halvings of a million, not a million steps.
  EXPECT_LE(measured, 25);
}

// The page finds an exponent by the pattern the page writer writes into it; read as JavaScript
// reads it (std::regex's ECMAScript grammar), it finds what ExponentAt finds.
TEST(ExponentTest, ThePagesPatternFindsWhatExponentAtFinds) {
  const std::regex pattern{std::string(kExponentPattern), std::regex::ECMAScript};
  struct Case {
    std::string_view text;
    std::size_t at;
  };
  for (const Case& c :
       {Case{"8.685889638065037e+17", 17}, Case{"1E5", 1}, Case{"1e-05", 1}, Case{"1e", 2},
        Case{"1e+", 3}, Case{"1e+-5", 5}, Case{"e5", 2}, Case{"2e5e7", 3}, Case{"4.7k", 4},
        Case{"1e5 ohm", 7}, Case{"", 0}, Case{"12345", 5}}) {
    EXPECT_EQ(ExponentAt(c.text), c.at) << c.text;
    std::match_results<std::string_view::const_iterator> found;
    const bool matched = std::regex_search(c.text.begin(), c.text.end(), found, pattern);
    // The page's rule: a match after the first character.
    const std::size_t pageAt = matched && found.position(0) > 0
                                   ? static_cast<std::size_t>(found.position(0))
                                   : c.text.size();
    EXPECT_EQ(pageAt, c.at) << c.text;
  }
}

}  // namespace
}  // namespace velnor::fitting
