#include "panel/languages.h"

#include <algorithm>
#include <array>

namespace velnor::panel {
namespace {

// A tag in one spelling: lower case, its parts joined by '-'.
std::string Normal(std::string_view tag) {
  std::string normal(tag);
  for (char& c : normal) {
    c = c == '_' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return normal;
}

std::string_view LanguageOf(std::string_view normalTag) {
  return normalTag.substr(0, normalTag.find('-'));
}

bool Within(std::string_view normalTag, std::string_view range) {
  return normalTag == range || (normalTag.starts_with(range) && normalTag.size() > range.size() &&
                                normalTag[range.size()] == '-');
}

// Tags that a catalogue of their language does not speak, for it writes another script.
struct OtherScript {
  std::string_view catalogue;
  std::array<std::string_view, 4> tags;
};
constexpr std::array<OtherScript, 1> kOtherScripts{{
    // Chinese in the traditional script, named or implied by the region.
    {.catalogue = "zh-cn", .tags = {"zh-hant", "zh-tw", "zh-hk", "zh-mo"}},
}};

}  // namespace

std::span<const std::string_view> OtherScriptsOf(std::string_view catalogue) {
  const std::string code = Normal(catalogue);
  for (const OtherScript& other : kOtherScripts) {
    if (other.catalogue == code) {
      return other.tags;
    }
  }
  return {};
}

namespace {

bool Speaks(std::string_view catalogue, std::string_view normalTag) {
  if (LanguageOf(Normal(catalogue)) != LanguageOf(normalTag)) {
    return false;
  }
  return std::ranges::none_of(OtherScriptsOf(catalogue),
                              [normalTag](std::string_view tag) { return Within(normalTag, tag); });
}

}  // namespace

std::string ChosenLanguage(std::span<const std::string> preferred,
                           std::span<const std::string> catalogues) {
  for (const std::string& tag : preferred) {
    const std::string normal = Normal(tag);
    if (LanguageOf(normal) == "en") {
      return {};
    }
    const auto found = std::ranges::find_if(
        catalogues, [&normal](const std::string& catalogue) { return Speaks(catalogue, normal); });
    if (found != catalogues.end()) {
      return *found;
    }
  }
  return {};
}

}  // namespace velnor::panel
