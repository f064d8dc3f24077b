/*
 * Gathers every English text of the face into the template translators work from, each with its
 * context and a note on its place, its room and its placeholders. Controls come first, row by row
 * from the layout table. Then come the banner subtitle, the failure headlines, the report
 * sentences and the page's own texts. A final pass keeps only the first of each context and
 * English pair.
 */
#include "panel/words.h"

#include <set>
#include <utility>

#include "calc/failure.h"
#include "panel/banner_drawing.h"
#include "panel/report_sentences.h"

namespace velnor::panel {
namespace {

// Truncates the twips-to-pixels quotient toward zero, so the room a translator is told of is never
// rounded up.
std::string Pixels(int twips) {
  return std::to_string(static_cast<int>(twips / layout::kTwipsPerPixel));
}

std::string Quoted(std::string_view text) {
  return "\u201c" + std::string(text) + "\u201d";
}

// Opens with a space because it is appended directly after each report sentence's own comment. Its
// meanings match what Filled in outcome.cpp puts in for %1, %2 and %3.
const std::string kPlaceholders =
    " %1 is the box, as translated in the context \u201cbox in a report\u201d; %2 is the text the "
    "user typed; %3 is a value to type instead, with the user's decimal mark. Use your language's "
    "quotation marks. A no-break space keeps a number with its unit.";

// The controls' texts, row by row: what a translator needs is where each is and how much room it
// has there.
void AddControls(std::vector<TextToTranslate>& texts) {
  for (const layout::Control& row : layout::kControls) {
    const std::string room = Pixels(row.rect.width) + " \u00d7 " + Pixels(row.rect.height);
    std::string forBox;
    if (row.standsBy) {
      forBox = Quoted(layout::Row(*row.standsBy).spokenName);
    }
    // The checks are not exclusive: one row may add a caption or button text and also a spoken
    // name, a description and a report name, each under its own context.
    if (row.kind == layout::ControlKind::TextLabel) {
      texts.push_back({context::kCaption, row.text,
                       row.standsBy ? "The caption beside the box " + forBox + ", on one line of " +
                                          Pixels(row.rect.width) +
                                          " pixels at the usual font size. A resistor's name "
                                          "(R1, R2) stays as it is unless your schematics name "
                                          "resistors otherwise."
                                    : "A caption on the schematic, on one line of " +
                                          Pixels(row.rect.width) + " pixels."});
    }
    if (row.kind == layout::ControlKind::CommandButton) {
      texts.push_back({context::kButton, row.text,
                       "A button's text, on up to two lines in a button of " + room +
                           " pixels. Its spoken name (context \u201cspoken name\u201d) is "
                           "the same words, for a screen reader."});
    }
    if (!row.spokenName.empty()) {
      texts.push_back(
          {context::kSpokenName, row.spokenName,
           row.kind == layout::ControlKind::ValueBox
               ? "What a screen reader says when the focus reaches this box: it begins with the "
                 "caption beside it, " +
                     Quoted(layout::CaptionBeside(*layout::BoxOf(row.id))) +
                     ", in the same words, so that the box can be found by what the screen shows."
               : "What a screen reader calls this control."});
    }
    if (!row.description.empty()) {
      texts.push_back({context::kDescription, row.description,
                       "Said by a screen reader after the control's name, and shown as its tip."});
    }
    if (!row.called.empty()) {
      texts.push_back({context::kBoxInReport, row.called,
                       "What a failure report calls this box, as %1 in its sentences; its caption "
                       "reads " +
                           Quoted(layout::CaptionBeside(*layout::BoxOf(row.id))) + "."});
    }
  }
}

// A report's parts: every case that each part's sentences name, until the first that names none.
template <typename Part>
void AddSentences(std::vector<TextToTranslate>& texts, int first, const std::string& comment) {
  // The loop has no bound. It ends only when SentenceOf returns an empty view, which its trailing
  // return gives for the first value past its cases.
  for (int value = first;; ++value) {
    const std::string_view sentence = SentenceOf(static_cast<Part>(value));
    if (sentence.empty()) {
      return;
    }
    texts.push_back({context::kReport, sentence, comment + kPlaceholders});
  }
}

}  // namespace

std::vector<TextToTranslate> AllTexts() {
  std::vector<TextToTranslate> texts;
  AddControls(texts);
  texts.push_back({context::kAbout, banner::kSubtitle.text,
                   "On the banner, under the calculator's name: one line of " +
                       std::to_string(static_cast<int>(banner::kSubtitle.rect.width)) +
                       " pixels in small type, no longer than the English."});
  // Listed under the report context because Run looks the report's headline up there too.
  for (const CalcFailure kind : kAllFailures) {
    texts.push_back({context::kReport, FailureText(kind),
                     "The headline of the report of a failed calculation: what kind of failure "
                     "it was."});
  }
  // Finding is counted from 0, Effect and Remedy from 1. Each walk stops at the first empty
  // sentence, so a sentence left empty in mid-range would hide every sentence after it.
  AddSentences<Finding>(texts, 0,
                        "The first sentence of a failure report: what is wrong, and where.");
  AddSentences<Effect>(texts, 1,
                       "The second sentence of a failure report, after one that names a box: "
                       "\u201cIt\u201d is that box's value, and what it does to the network.");
  AddSentences<Remedy>(texts, 1, "The last sentence of a failure report: what to do.");
  texts.push_back({context::kButton, kOK, "The button that closes the page's failure report."});
  texts.push_back({context::kPage, kPageSummary,
                   "What the page is, for search engines and the installed web app."});
  texts.push_back({context::kPage, kNoWebAssembly,
                   "Shown on the page where the browser cannot run the calculator."});
  texts.push_back({context::kPage, kNoScript, "Shown on the page where JavaScript is turned off."});
  // A text used twice in one context ("R1" beside both shunts) is translated once.
  std::set<std::pair<std::string_view, std::string_view>> seen;
  // A pair seen before is erased, so its first occurrence, and that one's comment, stands for all
  // later ones. The set compares the viewed characters, not addresses.
  std::erase_if(texts, [&seen](const TextToTranslate& text) {
    return !seen.insert({text.context, text.english}).second;
  });
  return texts;
}

}  // namespace velnor::panel
