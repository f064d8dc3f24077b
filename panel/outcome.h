#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_fields.h"
#include "panel/control_table.h"
#include "panel/words.h"

// One click, for every front end: the command runs on the boxes, and what the user is then shown
// or told comes back as its outcome.
namespace velnor::panel {

// What the report of a failed calculation says, and where it leads.
struct Report {
  std::string headline;                // the failure kind, in words
  std::vector<std::string> sentences;  // what is wrong, what that does, what to do
  std::optional<Box> boxToChange;      // where the focus goes once the report is closed

  // The sentences as the one paragraph the report shows: after a full stop of Chinese or Japanese,
  // the next sentence follows with no space.
  std::string detail() const;
};

struct Outcome {
  bool completed = false;  // the calculation ran to its end
  std::string spoken;      // where it completed: what a screen reader is told of the results
  Report report;           // where it failed
};

// Runs `command` on the boxes, which keep what it wrote, also where it failed on the way.
Outcome Run(layout::Command command, FormFields& fields, const Words& words = {});

}  // namespace velnor::panel
