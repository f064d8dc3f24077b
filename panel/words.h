#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_fields.h"
#include "panel/control_table.h"

// The words of the face in the user's language. Every English text a user reads or hears is
// looked up whole, with the context of its use: the same English may want other words as a
// caption with little room, as a name a screen reader says, or inside a report's sentence.
namespace velnor::panel {

// The contexts a translator sees (msgctxt).
namespace context {
inline constexpr std::string_view kCaption = "caption";
inline constexpr std::string_view kButton = "button";
inline constexpr std::string_view kSpokenName = "spoken name";
inline constexpr std::string_view kDescription = "description";
inline constexpr std::string_view kBoxInReport = "box in a report";
inline constexpr std::string_view kReport = "report";
inline constexpr std::string_view kAbout = "about";
inline constexpr std::string_view kPage = "page";
// The contexts of the texts that an outcome is told in (`Run`): its report, and the captions its
// results are said by.
inline constexpr std::array<std::string_view, 3> kOfAnOutcome{kReport, kBoxInReport, kCaption};
}  // namespace context

// A front end's words for an English text in its context: the translation, or the English
// itself where there is none.
using Words = std::function<std::string(std::string_view context, std::string_view english)>;

inline std::string Said(const Words& words, std::string_view context, std::string_view english) {
  return words ? words(context, english) : std::string(english);
}

// A control's texts in the user's language. A value box's text is the number it opens with,
// which is the same in every language.
inline std::string Shown(const layout::Control& row, const Words& words) {
  switch (row.kind) {
    case layout::ControlKind::TextLabel:
      return Said(words, context::kCaption, row.text);
    case layout::ControlKind::CommandButton:
      return Said(words, context::kButton, row.text);
    case layout::ControlKind::ValueBox:
    case layout::ControlKind::Picture:
      return std::string(row.text);
  }
  return std::string(row.text);
}

inline std::string SpokenName(const layout::Control& row, const Words& words) {
  return row.spokenName.empty() ? std::string() : Said(words, context::kSpokenName, row.spokenName);
}

inline std::string Description(const layout::Control& row, const Words& words) {
  return row.description.empty() ? std::string()
                                 : Said(words, context::kDescription, row.description);
}

// What a report's sentences call the box to change; nothing where it names none.
inline std::string CalledInReport(std::optional<Box> box, const Words& words) {
  return box ? Said(words, context::kBoxInReport, layout::Row(*box).called) : std::string();
}

// The caption beside a box, as the screen shows it.
inline std::string CaptionBeside(Box box, const Words& words) {
  return Said(words, context::kCaption, layout::CaptionBeside(box));
}

// What the page is, for search engines and for the installed web app.
inline constexpr std::string_view kPageSummary =
    "Designs and analyses the resistive pi-network attenuator, exactly.";

// The page's notices, where it cannot run the calculator.
inline constexpr std::string_view kNoWebAssembly =
    "This browser cannot run the calculator: it needs WebAssembly, which every current browser "
    "has. Open this page in a current Chrome, Edge, Firefox or Safari.";
inline constexpr std::string_view kNoScript =
    "The calculator needs JavaScript, which is turned off in this browser. Turn it on for this "
    "page to use the calculator.";
// The page's report has its own button; the window's is Qt's, in Qt's words.
inline constexpr std::string_view kOK = "OK";

// One English text to translate, with what a translator needs to know of it.
struct TextToTranslate {
  std::string_view context;
  std::string_view english;
  std::string comment;
};

// Every text of the face, in the order a translator meets them: the catalogues' template.
std::vector<TextToTranslate> AllTexts();

}  // namespace velnor::panel
