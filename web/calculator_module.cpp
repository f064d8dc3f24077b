// The page's way into the calculator: one entry that runs a command on the boxes' texts and
// returns its outcome. The texts cross as UTF-8 through the module's heap, so a paste of any
// length passes.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "panel/catalogue.h"
#include "panel/outcome.h"
#include "web/json_writer.h"

namespace {

using velnor::Box;
using velnor::kAllBoxes;
namespace json = velnor::json;

// The words of the page's language, handed over once as it loads; English until then.
velnor::panel::Catalogue& PageWords() {
  static velnor::panel::Catalogue words;
  return words;
}

// The seven boxes' texts, one a line in the order of `Box`: a page's single-line box never holds
// a line break.
velnor::MemoryFormFields BoxesFrom(std::string_view lines, char decimalMark) {
  velnor::MemoryFormFields fields;
  fields.setDecimalMark(decimalMark);
  for (Box box : kAllBoxes) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    fields.write(box, lines.substr(0, end));
    lines.remove_prefix(std::min(end + 1, lines.size()));
  }
  return fields;
}

// The outcome as JSON: {"completed", "boxes": the seven texts after the command, and "spoken"
// where it completed, or "headline", "detail" and "boxToChange" (its control name, or null) where
// it failed}.
std::string OutcomeJson(const velnor::panel::Outcome& outcome,
                        const velnor::MemoryFormFields& fields) {
  std::vector<std::string> boxes;
  for (Box box : kAllBoxes) {
    boxes.push_back(json::String(fields.read(box)));
  }
  json::Members members{{"completed", outcome.completed ? "true" : "false"},
                        {"boxes", json::Array(boxes, 1)}};
  if (outcome.completed) {
    members.emplace_back("spoken", json::String(outcome.spoken));
  } else {
    const velnor::panel::Report& report = outcome.report;
    members.emplace_back("headline", json::String(report.headline));
    members.emplace_back("detail", json::String(report.detail()));
    members.emplace_back(
        "boxToChange",
        report.boxToChange ? json::String(velnor::layout::Row(*report.boxToChange).name) : "null");
  }
  return json::Object(members, 0);
}

}  // namespace

extern "C" {

// Takes the page's words: `size` bytes at `pairs`, each key (context, 0x04, English) and its
// translation ended by a NUL.
EMSCRIPTEN_KEEPALIVE void velnor_words(const char* pairs, std::size_t size) {
  PageWords() = velnor::panel::Catalogue::FromPairs(std::string_view(pairs, size));
}

// Runs Solve (0) or SolveMine (1) on the `size` bytes at `boxes` (see BoxesFrom), read and written
// with the decimal mark `mark` (',' or '.'). The outcome's JSON stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* velnor_run(int command, int mark, const char* boxes,
                                            std::size_t size) {
  static std::string outcome;
  velnor::MemoryFormFields fields =
      BoxesFrom(std::string_view(boxes, size), mark == ',' ? ',' : '.');
  outcome = OutcomeJson(velnor::panel::Run(command == 1 ? velnor::layout::Command::SolveMine
                                                        : velnor::layout::Command::Solve,
                                           fields, PageWords().words()),
                        fields);
  return outcome.c_str();
}

}  // extern "C"
