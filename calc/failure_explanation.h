#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/failure.h"
#include "calc/failure_sentences.h"
#include "calc/form_fields.h"

namespace velnor {

// What to tell the user of a failure: the box to change and why, with what fills the reason's
// sentence.
struct Explanation {
  CalcFailure kind;
  std::optional<Box> box;  // the box to change; every failure of a calculation names one
  Reason reason;
  std::string typed;    // that box's text, shortened where it is long
  std::string example;  // a value to type instead, written with the user's decimal mark
};

// Explains a failure of Solve or SolveMine from the step at which it was met and the boxes' texts
// as the calculation left them (read with their decimal mark).
Explanation Explain(const CalcError& error, const FormFields& fields);

// The sentence with its placeholders filled: %1 by `box`, %2 by `typed`, %3 by `example`, in one
// pass, so a typed "%1" stays as typed.
std::string Filled(std::string_view sentence, std::string_view box, std::string_view typed,
                   std::string_view example);

}  // namespace velnor
