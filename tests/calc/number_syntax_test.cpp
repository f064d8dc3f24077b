// Numbers as engineers write them, read with either decimal mark.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "calc/attenuator.h"
#include "tests/support/named_cases.h"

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
// Neither read takes it: a person would read a number there that no read gives.
Outcome Refused() {
  return {kFails, kFails};
}

struct Case {
  std::string text;
  Outcome point;  // the user's mark is '.'
  Outcome comma;  // the user's mark is ','
  Case(std::string t, Outcome both) : text(std::move(t)), point(both), comma(both) {}
  Case(std::string t, Outcome p, Outcome c) : text(std::move(t)), point(p), comma(c) {}
  friend void PrintTo(const Case& c, std::ostream* out) { *out << checks::TextName(c.text); }
};

// A row's name is its text, spelt as an identifier: 4.7 k is 4_point_7_blank_k.
struct TextNamed {
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return checks::TextName(info.param.text);
  }
};

class TypedNumber : public testing::TestWithParam<Case> {};

// Each text read with each mark, strictly and leniently.
TEST_P(TypedNumber, ReadsAsTheTableSays) {
  const Case& c = GetParam();
  for (const auto& [mark, outcome] : {std::pair{'.', c.point}, std::pair{',', c.comma}}) {
    const std::string where = "\"" + c.text + "\" with '" + mark + "'";
    using Read = double (*)(std::string_view, char);
    for (const auto& [read, expected, name] :
         {std::tuple{Read{LeadingNumber}, outcome.lenient, " leniently"},
          std::tuple{Read{StrictNumber}, outcome.strict, " strictly"}}) {
      if (!std::isnan(expected)) {
        try {
          EXPECT_EQ(read(c.text, mark), expected) << where << name;
        } catch (const CalcError& error) {
          ADD_FAILURE() << where << name << " failed: " << error.what();
        }
        continue;
      }
      try {
        const double value = read(c.text, mark);
        ADD_FAILURE() << where << name << " read as " << value;
      } catch (const CalcError& error) {
        EXPECT_EQ(error.kind(), CalcFailure::TypeMismatch) << where << name;
      }
    }
  }
}

// Each table below is a group of texts read alike; each text is a test of its own, named
// <group>/TypedNumber.ReadsAsTheTableSays/<text as a name>.

const Case kPlainNumbersReadAsWritten[] = {
    {"50", Reads(50)},      {" 50 ", Reads(50)},
    {"\t-3\t", Reads(-3)},  {".5", Reads(0.5)},
    {"5.", Reads(5)},       {"-,25", Reads(-0.25)},
    {"-.25", Reads(-0.25)}, {"1e3", Reads(1000)},
    {"1E-3", Reads(0.001)}, {"2.5e+2", Reads(250)},
    {"+1e+2", Reads(100)},  {"-5.e1", Reads(-50)},
    {"1,5e1", Reads(15)},   {"00012", Reads(12)},
    {"300.0", Reads(300)},  {"0.000", Reads(0)},
    {"-0", Reads(0)},       {"1e-400", Reads(0)},
    {"-1e-400", Reads(0)},  {"4.9e-324", Reads(4.9e-324)},
};
INSTANTIATE_TEST_SUITE_P(PlainNumbersReadAsWritten, TypedNumber,
                         testing::ValuesIn(kPlainNumbersReadAsWritten), TextNamed());

const Case kMultiplierLettersScaleTheNumber[] = {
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
    {"1e", Refused()},  // an exponent begun, not finished
    // The double nearest the decimal value written, not a product an ulp away.
    {"16.1k", Reads(16100)},
    {"1.3m", Reads(0.0013)},
    {"0.3m", Reads(0.0003)},
    {"300mW", Refused()},  // milliwatts: no value in ohms
    {"4.7k\u03a9", Fails(4700)},
    {"1e3k", Refused()},  // 1e3 kilo, or 1e3 and a stray letter?
    {"k", Fails(0)},
};
INSTANTIATE_TEST_SUITE_P(MultiplierLettersScaleTheNumber, TypedNumber,
                         testing::ValuesIn(kMultiplierLettersScaleTheNumber), TextNamed());

// 1.3m reads as the double nearest 0.0013, which the product of 1.3 and 1e-3 is not.
TEST(EngineersNumbers, TheProductIsNotTheDecimalWritten) {
  EXPECT_NE(1.3 * 1e-3, 0.0013);  // the product the reads must not give
}

const Case kTheResistorCodesLetterStandsForTheMark[] = {
    {"4k7", Reads(4700)},   {"4R7", Reads(4.7)},   {"0R22", Reads(0.22)},
    {"2M2", Reads(2.2e6)},  {"1k05", Reads(1050)}, {"4\u00b57", Reads(4.7e-6)},
    {"-4k7", Reads(-4700)}, {"4.7k5", Refused()},  {"4k7e3", Refused()},
    {"1 000k5", Refused()}, {"R47", Reads(0.47)},  {"4k", Reads(4000)},
};
INSTANTIATE_TEST_SUITE_P(TheResistorCodesLetterStandsForTheMark, TypedNumber,
                         testing::ValuesIn(kTheResistorCodesLetterStandsForTheMark), TextNamed());

const Case kAMultiplierSetApartByABlankStillCounts[] = {
    {"2.2 k", Reads(2200)},     {"2.2\tk", Reads(2200)},      {"2.2\u00a0k", Reads(2200)},
    {"2.2 k\r\n", Reads(2200)}, {"4.7 k\u03a9", Fails(4700)}, {"4.7 k\u2126", Fails(4700)},
    {"1 M ohm", Fails(1e6)},    {"1 M OHM", Fails(1e6)},      {"1 Mohm", Fails(1e6)},
    {"300 mW", Refused()},  // milliwatts, set apart
    {"300 ohm", Fails(300)},    {"2.2  k", Reads(2200)},      {"4 k7", Refused()},
};
INSTANTIATE_TEST_SUITE_P(AMultiplierSetApartByABlankStillCounts, TypedNumber,
                         testing::ValuesIn(kAMultiplierSetApartByABlankStillCounts), TextNamed());

const Case kSignsAndBlanksAroundTheNumberAreRead[] = {
    {"\u22123", Reads(-3)},      {"\u22120,5", Reads(-0.5)},
    {"1e\u22123", Reads(0.001)}, {"+2", Reads(2)},
    {"- 3", Reads(-3)},          {"\u00a050", Reads(50)},
    {" 50\u00a0", Reads(50)},    {"\u202f50\u2009", Reads(50)},
    {"50\r\n", Reads(50)},       {"\r\n50", Reads(50)},
    {"\t50\r", Reads(50)},       {"5\r0", Refused()},
    {"5\n 0", Refused()},
};
INSTANTIATE_TEST_SUITE_P(SignsAndBlanksAroundTheNumberAreRead, TypedNumber,
                         testing::ValuesIn(kSignsAndBlanksAroundTheNumberAreRead), TextNamed());

const Case kDigitsGroupedInThreesReadAsOneNumber[] = {
    {"1 000", Reads(1000)},
    {"10 000,5", Reads(10000.5)},
    {"10 000.5", Reads(10000.5)},
    {"1'000'000", Reads(1e6)},
    {"1\u2019000", Reads(1000)},
    {"1\u00a0000", Reads(1000)},
    {"1\u202f000\u2009000", Reads(1e6)},
    {"1 000k", Reads(1e6)},
    {"-1 000", Reads(-1000)},
    {"1 000'000", Refused()},
    {"1\t000", Refused()},
    {"1 0000", Refused()},
    {"1 00", Refused()},
    {"0 000", Refused()},
    {"1234 567", Refused()},
    {"1 000e3", Refused()},  // a grouped number takes no exponent
    {"1 000 ohm", Fails(1000)},
};
INSTANTIATE_TEST_SUITE_P(DigitsGroupedInThreesReadAsOneNumber, TypedNumber,
                         testing::ValuesIn(kDigitsGroupedInThreesReadAsOneNumber), TextNamed());

const Case kEachPointOrCommaIsAMarkOrAGroupAsTheTextTells[] = {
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
    {"1,000e3", Reads(1000)},  // the exponent makes the mark decimal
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
    // Marks that go on past the number: no read takes it.
    {"1,00,0", Refused()},
    {"1.000,5,3", Refused()},
    {"1,000,00", Refused()},
    {"1,000.5.3", Refused()},
    {"1234,567.8", Refused()},
};
INSTANTIATE_TEST_SUITE_P(EachPointOrCommaIsAMarkOrAGroupAsTheTextTells, TypedNumber,
                         testing::ValuesIn(kEachPointOrCommaIsAMarkOrAGroupAsTheTextTells),
                         TextNamed());

const Case kAnExponentMakesTheMarkBeforeThreeDigitsDecimal[] = {
    {"4,700e-3", Reads(0.0047)},
    {"4.700e-3", Reads(0.0047)},
    {"2.500e6", Reads(2.5e6)},
    {"1.234e+20", Reads(1.234e20)},  // what the calculator writes on a '.' desktop
    {"12,345E2", Reads(1234.5)},
    {"-4,700e-3", Reads(-0.0047)},
    // A grouped number takes no exponent.
    {"1,000,000e3", Refused()},
    {"1.000,5e3", Refused()},
};
INSTANTIATE_TEST_SUITE_P(AnExponentMakesTheMarkBeforeThreeDigitsDecimal, TypedNumber,
                         testing::ValuesIn(kAnExponentMakesTheMarkBeforeThreeDigitsDecimal),
                         TextNamed());

const Case kAMultiplierSetApartEndsAtPartsListPunctuation[] = {
    {"10 k, 1%", Fails(1e4)},   {"10 k.", Fails(1e4)},        {"10 k;", Fails(1e4)},
    {"10 k/0.25W", Fails(1e4)}, {"10 k\u00b15%", Fails(1e4)}, {"10 k%", Refused()},
    {"10  k", Reads(1e4)},      {"4.7 k-ohm", Fails(4700)},   {"4.7 kohms", Fails(4700)},
    {"10k, 1%", Fails(1e4)},    {"10k/0.25W", Fails(1e4)},    {"10 k.5", Refused()},
    {"300 m2", Refused()},
};
INSTANTIATE_TEST_SUITE_P(AMultiplierSetApartEndsAtPartsListPunctuation, TypedNumber,
                         testing::ValuesIn(kAMultiplierSetApartEndsAtPartsListPunctuation),
                         TextNamed());

const Case kAMarkWithNoDigitAfterItIsPunctuation[] = {
    {"4.700,", Fails(4.7), Fails(4700)},
    {"91.849, \u00b11%", Fails(91.849), Fails(91849)},
    {"1,000.", Fails(1000), Fails(1)},
    {"470, 1%", Fails(470)},
    {"470; 1%", Fails(470)},
    {"5.", Reads(5)},
    {"1..2", Refused()},
};
INSTANTIATE_TEST_SUITE_P(AMarkWithNoDigitAfterItIsPunctuation, TypedNumber,
                         testing::ValuesIn(kAMarkWithNoDigitAfterItIsPunctuation), TextNamed());

const Case kPrefixesWrittenAsWordsScaleTheNumber[] = {
    {"4.7 milliohm", Fails(0.0047)},
    {"4.7milliohms", Fails(0.0047)},
    {"4.7 milli-ohm", Fails(0.0047)},
    {"4.7 milli ohm", Fails(0.0047)},
    {"5 picohm", Fails(5e-12)},
    {"5 nanoohms", Fails(5e-9)},
    {"5 Microhm", Fails(5e-6)},
    {"5 MICRO", Reads(5e-6)},
    {"1 kilo", Reads(1000)},
    {"2 gigohm", Fails(2e9)},
    {"2 Giga-Ohms", Fails(2e9)},
    {"3 tera", Reads(3e12)},
    // Words that only begin like a prefix would give another number.
    {"4.7million", Refused()},
    {"4.7 million", Refused()},
    {"4.7 mill", Refused()},
    {"4.7 MILL", Refused()},
    {"4.7 Million", Refused()},
    {"2 megawatt", Refused()},
    {"2kilogram", Refused()},
};
INSTANTIATE_TEST_SUITE_P(PrefixesWrittenAsWordsScaleTheNumber, TypedNumber,
                         testing::ValuesIn(kPrefixesWrittenAsWordsScaleTheNumber), TextNamed());

const Case kNoPartOfTheNumberIsDropped[] = {
    // An exponent and a multiplier together, or an exponent set apart.
    {"1e3 k\u03a9", Refused()},
    {"1e3 k", Refused()},
    {"1.5 e3", Refused()},
    {"1e3 ohm", Fails(1000)},
    // A resistor code with a blank inside; a tolerance after a value is no part of it.
    {"4k 7", Refused()},
    {"1 k 5", Refused()},
    {"10k 5%", Fails(1e4)},
    {"4.7k 5%", Fails(4700)},
    {"4.7 k 1%", Fails(4700)},
    // A label before the number, which a resistor code would read.
    {"R1=50", Refused()},
    {"R2: 18", Refused()},
    {"R1 = 50", Refused()},
};
INSTANTIATE_TEST_SUITE_P(NoPartOfTheNumberIsDropped, TypedNumber,
                         testing::ValuesIn(kNoPartOfTheNumberIsDropped), TextNamed());

const Case kTheResistorCodeMayBeginWithItsLetter[] = {
    {"R47", Reads(0.47)},   {"R22", Reads(0.22)},     {"r33", Reads(0.33)},
    {"K47", Reads(470)},    {"M47", Reads(470000)},   {"-R47", Reads(-0.47)},
    {" R47 ", Reads(0.47)}, {"R47 ohm", Fails(0.47)}, {"R4.7", Refused()},
    {"R47e3", Refused()},   {"m47", Refused()},  // milli opens no code
    {"R", Fails(0)},
};
INSTANTIATE_TEST_SUITE_P(TheResistorCodeMayBeginWithItsLetter, TypedNumber,
                         testing::ValuesIn(kTheResistorCodeMayBeginWithItsLetter), TextNamed());

const Case kMegAndMultiplierWordsScaleTheNumber[] = {
    {"1meg", Reads(1e6)},          {"2.2MEG", Reads(2.2e6)},       {"1Meg", Reads(1e6)},
    {"1 meg", Reads(1e6)},         {"1m", Reads(0.001)},           {"1 mohm", Fails(0.001)},
    {"10 kilohm", Fails(1e4)},     {"10 Kilohms", Fails(1e4)},     {"10kilohm", Fails(1e4)},
    {"10 kilo-ohm", Fails(1e4)},   {"10 kiloohm", Fails(1e4)},     {"2.2 megohm", Fails(2.2e6)},
    {"2.2 megohms", Fails(2.2e6)}, {"2.2 mega-ohm", Fails(2.2e6)}, {"2.2 meg\u03a9", Fails(2.2e6)},
};
INSTANTIATE_TEST_SUITE_P(MegAndMultiplierWordsScaleTheNumber, TypedNumber,
                         testing::ValuesIn(kMegAndMultiplierWordsScaleTheNumber), TextNamed());

const Case kCharactersThatStandForOursReadAsOurs[] = {
    // Dashes and minus signs used for minus.
    {"\u20105", Reads(-5)},
    {"\u20135", Reads(-5)},
    {"\ufe635", Reads(-5)},
    {"\uff0d5", Reads(-5)},
    {"\u2212 5", Reads(-5)},
    // Digits of other scripts and full width.
    {"\uff15\uff10", Reads(50)},
    {"\u0665\u0660", Reads(50)},         // Arabic-Indic
    {"\u06f5\u06f0", Reads(50)},         // Persian
    {"\u096b\u0966", Reads(50)},         // Devanagari
    {"\u0665\u066b\u0665", Reads(5.5)},  // with the Arabic decimal mark
    {"\u0661\u066c\u0660\u0660\u0660", Reads(1000)},
    {"\uff11\uff0c\uff15", Reads(1.5)},
    {"\uff14k\uff17", Reads(4700)},
    {"\uff14\uff0e\uff17\uff4b\u03a9", Fails(4700)},  // all of it full width: ４．７ｋΩ
    {"\uff11\uff45\uff13", Reads(1000)},
    {"\uff12\uff2d\uff12", Reads(2.2e6)},
    // Every decimal digit Unicode has, not only the scripts people type most.
    {"\U0001d7d3\U0001d7ce", Reads(50)},  // mathematical bold
    {"\U0001e955\U0001e950", Reads(50)},  // Adlam
    {"\u1c45\u1c40", Reads(50)},          // Lepcha
    // Other marks that group digits.
    {"1\u00b4000", Reads(1000)},  // an acute accent, as a Swiss apostrophe is typed
    {"1\u2032000", Reads(1000)},  // a prime
    {"1\uff07000", Reads(1000)},  // a full-width apostrophe
    // What a paste brings around the number.
    {"\ufeff50", Reads(50)},
    {"\u200b50\u200b", Reads(50)},
    {"\u200e50", Reads(50)},
    {"50\u200f", Reads(50)},
    {"\u2066\u221250\u2069", Reads(-50)},  // direction isolates around it
    {"\u200250", Reads(50)},               // en space
    {"\u300050\u3000", Reads(50)},         // ideographic space
    {"1\u2007000", Reads(1000)},           // figure space groups
    {"1\u2002000", Refused()},             // an en space does not
    {"4.7\u2002k", Reads(4700)},
    {"4.7 \u00b5", Reads(4.7e-6)},
};
INSTANTIATE_TEST_SUITE_P(CharactersThatStandForOursReadAsOurs, TypedNumber,
                         testing::ValuesIn(kCharactersThatStandForOursReadAsOurs), TextNamed());

const Case kNumbersNoReadTakesAreRefused[] = {
    {"1_000", Refused()},
    {"12,34,567", Refused()},  // Indian grouping
    {"1\u00d710\u00b3", Refused()},
    {"1x10^3", Refused()},
    {"1 \u00d7 10", Refused()},
    {"2*3", Refused()},
    {"10^3", Refused()},
    {"10\u00b3", Refused()},
    {"10\u207b\u00b3", Refused()},  // a superscript minus before the power
    {"10\u207b", Refused()},
    {"1\u20442", Refused()},                    // the fraction slash
    {"5\ufe0f\u20e30\ufe0f\u20e3", Refused()},  // keycaps
    {"5\u03010", Refused()},                    // a combining mark inside the number
    {"\u2167", Refused()},                      // a Roman numeral
    {"\u2464", Refused()},                      // a circled digit
    {"\u00bd", Refused()},
    {"1\u00bd", Refused()},
    {"1/2", Refused()},
    {"100/0.25W", Refused()},
    {"0xFF", Refused()},
    {"~50", Refused()},
    {"\u224850", Refused()},
    {"e5", Refused()},
    {"300 50", Refused()},
    // What still reads: a number and words after it, or no digit at all.
    {"300 ohm 1%", Fails(300)},
    {"5%", Refused()},  // a tolerance, or a percentage: no resistance
    {"50 (nominal)", Fails(50)},
    {"abc", Fails(0)},
    {"", Fails(0)},
};
INSTANTIATE_TEST_SUITE_P(NumbersNoReadTakesAreRefused, TypedNumber,
                         testing::ValuesIn(kNumbersNoReadTakesAreRefused), TextNamed());

const Case kTextBeyondTheNumberFailsTheStrictRead[] = {
    // No digit at all: 0 to the lenient read.
    {"", Fails(0)},
    {"   ", Fails(0)},
    {".", Fails(0)},
    {",", Fails(0)},
    {"-", Fails(0)},
    {"+", Fails(0)},
    {"-inf", Fails(0)},
    {"inf", Fails(0)},
    {"Infinity", Fails(0)},
    {"nan", Fails(0)},
    {"abc", Fails(0)},
    {"\u2212", Fails(0)},
    {"\u2014", Fails(0)},
    // A unit: the number to the lenient read alone.
    {"50 ohm", Fails(50)},
    {"50\u03a9", Fails(50)},
    // Signs and marks that go on: neither read.
    {"--1", Refused()},
    {"+-1", Refused()},
    {"1..2", Refused()},
    {"1.5.6", Refused()},
    {"1e5.5", Refused()},
    {". 5", Refused()},
    {"\t7\t8", Refused()},
    {"0x10", Refused()},
    {"\xd9\xa3", Reads(3)},  // Arabic-Indic 3
};
INSTANTIATE_TEST_SUITE_P(TextBeyondTheNumberFailsTheStrictRead, TypedNumber,
                         testing::ValuesIn(kTextBeyondTheNumberFailsTheStrictRead), TextNamed());

// After the number only blanks, an ohm unit and a parts list may follow; every other word, sign or
// character refuses the text, whether or not anyone has met it before.
const Case kWhatTheRuleDoesNotNameAfterTheNumberRefusesIt[] = {
    // Letters and signs straight after the number.
    {"  42abc", Refused()},
    {"+.5V", Refused()},  // volts
    {"-3-4", Refused()},  // a range, or a difference
    {"1e+", Refused()},
    {"5e+", Refused()},
    {"1e-x", Refused()},
    {"1e3x", Refused()},
    {"1e-400 x", Refused()},
    // A multiplier before a unit that is not ohms.
    {"62,5 mW", Refused()},
    {"5 MW", Refused()},
    {"10 kV", Refused()},
    {"1 kHz", Refused()},
    {"300 mA", Refused()},
    {"4.7 uF", Refused()},
    {"10 mH", Refused()},
    // Number words, in any case and any language.
    {"2 thousand", Refused()},
    {"1 billion", Refused()},
    {"5 Hundred", Refused()},
    {"1 TRILLION", Refused()},
    {"2 lakh", Refused()},
    {"1 crore", Refused()},
    {"2 tausend", Refused()},
    {"2 тысячи", Refused()},  // тысячи
    {"2千", Refused()},       // 千
    {"2 万", Refused()},      // 万
    // Units and multipliers the tables do not hold.
    {"2 мА", Refused()},       // milliamperes
    {"10 кВ", Refused()},      // kilovolts
    {"4,7 кОмм", Refused()},   // a letter too many
    {"1 Мегаом", Refused()},   // a capital the Russian words are not written with
    {"4.7千", Refused()},      // a thousand: a number word without the ohm
    {"4.7千 欧", Refused()},   // the Chinese prefix stands only joined to the ohm
    {"1兆\u03a9", Refused()},  // 兆Ω: a million to a Chinese engineer, a trillion to a Japanese
    {"2千オーム", Refused()},  // a thousand, and the ohm: no prefix in Japanese
    {"4.7キロワット", Refused()},  // kilowatts
    // An invisible or filler character, or a control character, inside the number.
    {std::string("53\0"
                 "594",
                 6),
     Refused()},
    {std::string("5\0", 2), Refused()},
    {"6ᅟ4", Refused()},   // Hangul choseong filler
    {"6ㅤ4", Refused()},   // Hangul filler
    {"6ﾠ4", Refused()},   // half-width Hangul filler
    {"6ᅠ4", Refused()},   // Hangul jungseong filler
    {"6⁥4", Refused()},   // an unassigned invisible operator
    {"6⁪4", Refused()},   // inhibit symmetric swapping
    {"6⁯4", Refused()},   // nominal digit shapes
    {"6𝅳4", Refused()},  // musical symbol begin beam
    {"6𛲠4", Refused()},  // shorthand format letter overlap
    {"6󠀱4", Refused()},  // tag digit one
    // Other marks that group digits.
    {"3`401`412", Refused()},
    {"43‘781", Refused()},  // a left single quote
    // A blank before the decimal mark, or inside an exponent.
    {"1 .5", Refused()},
    {"12 .345", Refused()},
    {"1.5e 3", Refused()},
    {"1.5e+ 3", Refused()},
    // Division, an Arabic comma, a superscript minus.
    {"1÷2", Refused()},
    {"٥،٥", Refused()},
    {"1e⁻3", Refused()},
};
INSTANTIATE_TEST_SUITE_P(WhatTheRuleDoesNotNameAfterTheNumberRefusesIt, TypedNumber,
                         testing::ValuesIn(kWhatTheRuleDoesNotNameAfterTheNumberRefusesIt),
                         TextNamed());

// The units, multipliers and resistor codes of the languages the calculator speaks read as the
// engineers who speak them mean: Cyrillic letters in their case as the Latin ones are.
const Case kRussianUnitsAndCodesReadAsMeant[] = {
    {"4,7 кОм", Fails(4700)},
    {"4,7кОм", Fails(4700)},
    {"1 МОм", Fails(1e6)},
    {"470 мОм", Fails(0.47)},
    {"470 МОм", Fails(4.7e8)},
    {"10 мкОм", Fails(1e-5)},
    {"2 ГОм", Fails(2e9)},
    {"470 Ом", Fails(470)},
    {"470 ом", Fails(470)},
    {"2 ома", Fails(2)},
    {"5 омов", Fails(5)},
    {"4,7 к", Reads(4700)},
    {"1 М", Reads(1e6)},
    {"10м", Reads(0.01)},
    {"2к2", Reads(2200)},
    {"4К7", Reads(4700)},
    {"2М2", Reads(2.2e6)},
    {"К47", Reads(470)},
    {"м47", Refused()},  // milli opens no code, in Cyrillic either
    {"4к 7", Refused()},
    {"10 килоом", Fails(1e4)},
    {"2,2 мегаом", Fails(2.2e6)},
    {"5 миллиом", Fails(0.005)},
    {"4,7 кило", Reads(4700)},
    {"4,7 k\u041e\u043c", Fails(4700)},  // a Latin k before the Cyrillic Ом
    {"4,7 кОм \u00b15%", Fails(4700)},
    {"4,7 кОм, 0,25 Вт", Fails(4700)},
    {"1,000 кОм", Fails(1e6), Fails(1000)},
};
INSTANTIATE_TEST_SUITE_P(RussianUnitsAndCodesReadAsMeant, TypedNumber,
                         testing::ValuesIn(kRussianUnitsAndCodesReadAsMeant), TextNamed());

// The Chinese prefixes stand joined to the ohm: alone, 千 and 兆 are number words.
const Case kChineseUnitsReadAsMeant[] = {
    {"470欧", Fails(470)},
    {"470欧姆", Fails(470)},
    {"470 欧姆", Fails(470)},
    {"4.7千欧", Fails(4700)},
    {"2千欧", Fails(2000)},
    {"4.7千欧姆", Fails(4700)},
    {"4.7 千欧", Fails(4700)},
    {"1兆欧", Fails(1e6)},
    {"2.2兆欧姆", Fails(2.2e6)},
    {"10毫欧", Fails(0.01)},
    {"10毫欧姆", Fails(0.01)},
    {"5微欧", Fails(5e-6)},
    {"1吉欧", Fails(1e9)},
    {"4.7k欧", Fails(4700)},
    {"10K欧姆", Fails(1e4)},
    {"4.7千欧\uff0c1%", Fails(4700)},  // a full-width comma closes the value
    {"4.7千欧 1%", Fails(4700)},
    {"4.7千欧欧", Refused()},
    {"2千欧2", Refused()},
};
INSTANTIATE_TEST_SUITE_P(ChineseUnitsReadAsMeant, TypedNumber,
                         testing::ValuesIn(kChineseUnitsReadAsMeant), TextNamed());

const Case kJapaneseUnitsReadAsMeant[] = {
    {"\uff14\uff0e\uff17\uff4b\u03a9", Fails(4700)},  // ４．７ｋΩ
    {"\uff14\uff0e\uff17\uff4b\u2126", Fails(4700)},  // with the ohm sign
    {"\uff14\uff0c\uff17\uff4b\u03a9", Fails(4700)},  // ４，７ｋΩ
    {"\uff11\uff2d\u03a9", Fails(1e6)},               // １ＭΩ
    {"\uff14\uff0e\uff17\uff4b", Reads(4700)},
    {"\uff14\uff4b\uff17", Reads(4700)},
    {"4.7\u33c0", Fails(4700)},  // ㏀, the kilohm in one square
    {"1\u33c1", Fails(1e6)},     // ㏁
    {"470オーム", Fails(470)},
    {"4.7キロオーム", Fails(4700)},
    {"4.7 キロオーム", Fails(4700)},
    {"2.2メガオーム", Fails(2.2e6)},
    {"10ミリオーム", Fails(0.01)},
    {"4.7kオーム", Fails(4700)},
    {"\uff14\uff0e\uff17\u30ad\u30ed\u30aa\u30fc\u30e0", Fails(4700)},  // ４．７キロオーム
    {"4.7 キロ", Reads(4700)},
};
INSTANTIATE_TEST_SUITE_P(JapaneseUnitsReadAsMeant, TypedNumber,
                         testing::ValuesIn(kJapaneseUnitsReadAsMeant), TextNamed());

// A number word of any language the calculator speaks is refused as "2 thousand" is: read as 2,
// it would be a thousand times too small.
const Case kNumberWordsOfEveryLanguageAreRefused[] = {
    // German.
    {"2 Tausend", Refused()},
    {"2tausend", Refused()},
    {"1 Million", Refused()},
    {"2 Millionen", Refused()},
    {"1 Milliarde", Refused()},
    {"2 Milliarden", Refused()},
    // French.
    {"2 mille", Refused()},
    {"1 million", Refused()},
    {"2 millions", Refused()},
    {"1 milliard", Refused()},
    {"2 milliards", Refused()},
    // Spanish and Portuguese.
    {"2 mil", Refused()},
    {"1 millón", Refused()},
    {"2 millones", Refused()},
    {"1 milhão", Refused()},
    {"2 milhões", Refused()},
    // Italian.
    {"2 mila", Refused()},
    {"2mila", Refused()},
    {"1 milione", Refused()},
    {"2 milioni", Refused()},
    // Russian.
    {"1 тысяча", Refused()},
    {"5 тысяч", Refused()},
    {"2 тыс.", Refused()},
    {"1 миллион", Refused()},
    {"2 миллиона", Refused()},
    {"5 миллионов", Refused()},
    {"2 млн", Refused()},
    {"2 млрд", Refused()},
    // Chinese and Japanese, attached or set apart.
    {"2 千", Refused()},
    {"2万", Refused()},
    {"2萬", Refused()},
    {"1亿", Refused()},
    {"1億", Refused()},
    {"1百", Refused()},
    {"1兆", Refused()},
    {"2万欧", Refused()},  // ten thousand, joined to the ohm
};
INSTANTIATE_TEST_SUITE_P(NumberWordsOfEveryLanguageAreRefused, TypedNumber,
                         testing::ValuesIn(kNumberWordsOfEveryLanguageAreRefused), TextNamed());

// What a parts list puts after a value is no part of it.
const Case kAPartsListAfterTheValueIsLeftAside[] = {
    {"2k2 1%", Fails(2200)},
    {"10k 5%", Fails(1e4)},
    {"10k ±5%", Fails(1e4)},
    {"10k 5 %", Fails(1e4)},  // the blank French typography puts before %
    {"4.7 kΩ 1% 0.25W", Fails(4700)},
    {"10k 0.25W", Fails(1e4)},
    {"10k 1/4W", Fails(1e4)},
    {"10 k 250mW", Fails(1e4)},
    {"470 ohm; metal film", Fails(470)},
    {"470 ohm, 5%", Fails(470)},
    {"300 ohm.", Fails(300)},
    {"10k 5% metal film", Fails(1e4)},
    {"10k metal film", Refused()},  // a word the rule does not name
    {"470 1/4", Refused()},
    {"470/4W", Refused()},
};
INSTANTIATE_TEST_SUITE_P(APartsListAfterTheValueIsLeftAside, TypedNumber,
                         testing::ValuesIn(kAPartsListAfterTheValueIsLeftAside), TextNamed());

TEST(EngineersNumbers, MultipliersBeyondTheRangeOfADoubleOverflow) {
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
