/*
 * Checks the JSON writer against exact expected texts. A parameterized table checks how single
 * strings are quoted and escaped. One layout case checks how objects and arrays nest and indent.
 * Each row's name field becomes the name of its own test.
 */
#include "web/json_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velnor::json {
namespace {

// One row: the raw text handed to String and the exact JSON it must produce, quotation marks
// included.
struct Escape {
  const char* name;
  std::string_view text;
  std::string_view json;
};

class StringTest : public testing::TestWithParam<Escape> {};

TEST_P(StringTest, QuotesAndEscapes) {
  EXPECT_EQ(String(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StringTest,
    testing::Values(Escape{"Plain", "Velnor", "\"Velnor\""},
                    Escape{"AQuotationMark", "the \"pad\"", R"("the \"pad\"")"},
                    Escape{"ABackslash", R"(C:\velnor)", R"("C:\\velnor")"},
                    Escape{"ControlCharacters", "a\nb\tc\x01", R"("a\nb\tc\u0001")"},
                    // A "</script>" inside a string would end the page's script it is written into.
                    Escape{"NoTagOpens", "<b>&amp;</script>", R"("\u003cb>&amp;\u003c/script>")"},
                    Escape{"BeyondAscii", "50 \u03a9 \u2026", "\"50 \u03a9 \u2026\""}),
    [](const testing::TestParamInfo<Escape>& info) { return std::string(info.param.name); });

TEST(LayoutTest, ObjectsAndArraysNestByTwoSpaces) {
  // As the expected text shows, the inner object, given true, is written on one line with spaces
  // inside its braces. The outer object and the array put each member on its own line, two spaces
  // deeper per level.
  EXPECT_EQ(Object({{"a", String("1")},
                    {"b", Array({Object({{"c", String("x\"y")}, {"d", "2"}}, 2, true)}, 1)}},
                   0),
            "{\n"
            "  \"a\": \"1\",\n"
            "  \"b\": [\n"
            "    { \"c\": \"x\\\"y\", \"d\": 2 }\n"
            "  ]\n"
            "}");
}

}  // namespace
}  // namespace velnor::json
