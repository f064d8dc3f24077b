#pragma once

#include <span>
#include <string>
#include <string_view>

// Which language the calculator speaks: the first of the user's languages that it has a
// catalogue for, or English, which it always speaks.
namespace velnor::panel {

// `preferred`: the user's languages, most wanted first, as language tags ("de-DE", "pt_BR",
// "zh-Hans-CN"), as desktops and browsers list them. `catalogues`: the codes of the catalogues
// at hand ("de", "pt_BR", "zh_CN"). The first preferred language that English or a catalogue
// speaks decides: a tag is spoken by a catalogue of its language, whatever the region ("de-AT" by
// "de", "pt-PT" by "pt_BR"), but for Chinese in its traditional script, which the simplified
// catalogue does not write. Returns the catalogue's code, or nothing for English.
std::string ChosenLanguage(std::span<const std::string> preferred,
                           std::span<const std::string> catalogues);

// The tags of the catalogue's language that it does not speak, for they name another script
// ("zh-hant" for "zh_CN"); none for most.
std::span<const std::string_view> OtherScriptsOf(std::string_view catalogue);

}  // namespace velnor::panel
