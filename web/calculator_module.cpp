// The page's way into the calculations. The page puts the seven boxes' texts and its decimal mark
// in, presses a button, and takes back the texts the calculation left in the boxes, with what a
// screen reader is told or what the failure report says. The texts cross as UTF-8.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <string>

#include "calc/calculations.h"
#include "calc/failure_explanation.h"
#include "calc/form_fields.h"
#include "panel/control_table.h"
#include "panel/results_spoken.h"

namespace {

using velnor::Box;
using velnor::layout::Command;

struct Page {
  velnor::MemoryFormFields fields;
  std::string spoken;    // after a calculation that ended well
  std::string headline;  // after one that failed: the failure kind in words,
  std::string detail;    // the sentence that says what to change,
  int boxToChange = -1;  // and the box to change, as a `Box`
};

Page& ThePage() {
  static Page page;
  return page;
}

std::optional<Box> BoxAt(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= velnor::kAllBoxes.size()) {
    return std::nullopt;
  }
  return velnor::kAllBoxes[static_cast<std::size_t>(index)];
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void velnor_set_decimal_mark(int mark) {
  ThePage().fields.setDecimalMark(mark == ',' ? ',' : '.');
}

EMSCRIPTEN_KEEPALIVE void velnor_set_box(int box, const char* text) {
  if (const auto which = BoxAt(box)) {
    ThePage().fields.write(*which, text);
  }
}

EMSCRIPTEN_KEEPALIVE const char* velnor_box(int box) {
  static std::string text;
  const auto which = BoxAt(box);
  text = which ? ThePage().fields.read(*which) : std::string();
  return text.c_str();
}

// Runs Solve (0) or SolveMine (1) on the boxes; 1 where it ended well, 0 where it failed.
EMSCRIPTEN_KEEPALIVE int velnor_run(int command) {
  Page& page = ThePage();
  const Command which = command == 1 ? Command::SolveMine : Command::Solve;
  page.spoken.clear();
  page.headline.clear();
  page.detail.clear();
  page.boxToChange = -1;
  try {
    (which == Command::Solve ? velnor::Solve : velnor::SolveMine)(page.fields);
  } catch (const velnor::CalcError& error) {
    const velnor::Explanation explanation = velnor::Explain(error, page.fields);
    page.headline = velnor::FailureText(explanation.kind);
    page.detail = velnor::Filled(velnor::SentenceOf(explanation.reason),
                                 velnor::layout::CalledInReport(explanation.box), explanation.typed,
                                 explanation.example);
    page.boxToChange = explanation.box ? static_cast<int>(*explanation.box) : -1;
    return 0;
  }
  page.spoken = velnor::layout::ResultsSpoken(which, page.fields);
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* velnor_spoken() {
  return ThePage().spoken.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* velnor_headline() {
  return ThePage().headline.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* velnor_detail() {
  return ThePage().detail.c_str();
}
EMSCRIPTEN_KEEPALIVE int velnor_box_to_change() {
  return ThePage().boxToChange;
}

}  // extern "C"
