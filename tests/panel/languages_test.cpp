#include "panel/languages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "panel/catalogue.h"
#include "panel/words.h"

namespace velnor::panel {
namespace {

const std::vector<std::string> kCatalogues{"de", "es", "fr", "it", "ja", "pt_BR", "ru", "zh_CN"};

struct ChoiceCase {
  const char* name;
  std::vector<std::string> preferred;
  std::string chosen;  // empty: English
};

class Choice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, TheFirstLanguageSpokenDecides) {
  EXPECT_EQ(ChosenLanguage(GetParam().preferred, kCatalogues), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    UsersLanguages, Choice,
    testing::Values(ChoiceCase{"German", {"de-DE"}, "de"},
                    ChoiceCase{"AustrianGerman", {"de_AT"}, "de"},
                    ChoiceCase{"LanguageAlone", {"ja"}, "ja"},
                    ChoiceCase{"BrazilianPortuguese", {"pt-BR"}, "pt_BR"},
                    ChoiceCase{"PortugueseOfPortugal", {"pt-PT"}, "pt_BR"},
                    ChoiceCase{"SimplifiedChinese", {"zh-Hans-CN"}, "zh_CN"},
                    ChoiceCase{"ChineseOfChina", {"zh-CN"}, "zh_CN"},
                    ChoiceCase{"TraditionalChineseNextInLine", {"zh-TW", "ja-JP"}, "ja"},
                    ChoiceCase{"TraditionalScript", {"zh-Hant-HK"}, ""},
                    ChoiceCase{"EnglishFirst", {"en-GB", "de-DE"}, ""},
                    ChoiceCase{"UnspokenThenGerman", {"nl-NL", "de-CH"}, "de"},
                    ChoiceCase{"OnlyUnspoken", {"nl-NL", "sv"}, ""},
                    ChoiceCase{"NoneAtAll", {}, ""},
                    ChoiceCase{"CaseAndUnderscore", {"RU_ru"}, "ru"},
                    // Only the language decides, not a language whose name begins the same.
                    ChoiceCase{"NotByItsFirstLetters", {"deu", "itx-IT"}, ""}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

#ifdef VELNOR_GERMAN_CATALOGUE
// The German catalogue as msgfmt compiles it, read back as the page writer reads it.
TEST(Catalogue, ReadsACompiledCatalogue) {
  std::ifstream file(VELNOR_GERMAN_CATALOGUE, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const Words german = Catalogue::FromCompiled(bytes).words();
  EXPECT_EQ(german(context::kCaption, "System Impedance (Ohms)"), "Systemimpedanz (Ohm)");
  // The same English in another context is another text.
  EXPECT_EQ(german(context::kCaption, "Input"), "Eing.");
  EXPECT_EQ(german(context::kReport, "Not a number"), "Keine Zahl");
  EXPECT_EQ(german(context::kReport, "Not in the catalogue"), "Not in the catalogue");
  EXPECT_EQ(german(context::kCaption, "Not a number"), "Not a number");
  // Bytes cut short or not a catalogue at all give no words, never a wrong one.
  EXPECT_TRUE(Catalogue::FromCompiled(bytes.substr(0, bytes.size() / 2)).entries().empty());
  EXPECT_TRUE(Catalogue::FromCompiled("not a catalogue").entries().empty());
}
#endif

TEST(Catalogue, ReadsPairsEachEndedByANul) {
  using namespace std::string_literals;
  const Catalogue catalogue = Catalogue::FromPairs(
      "caption\x04Input\0Eing.\0report\x04"
      "Check %1.\0\0report\x04Half"s);
  const Words words = catalogue.words();
  EXPECT_EQ(words("caption", "Input"), "Eing.");
  // An empty translation, and a pair cut short, leave the English.
  EXPECT_EQ(words("report", "Check %1."), "Check %1.");
  EXPECT_EQ(words("report", "Half"), "Half");
  EXPECT_EQ(catalogue.entries().size(), 1u);
}

}  // namespace
}  // namespace velnor::panel
