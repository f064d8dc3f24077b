#pragma once

#include <string>

#include "calc/form_fields.h"
#include "panel/control_table.h"
#include "panel/words.h"

namespace velnor::panel {

// What a screen reader is told when a calculation ends: the boxes the user asked for, by the
// captions beside them, with the values they show ("R1 150.48, R2 37.35"). The design's two shunts
// take the same value, which is said once.
inline std::string ResultsSpoken(layout::Command command, const FormFields& fields,
                                 const Words& words) {
  const auto said = [&fields, &words](Box box) {
    return CaptionBeside(box, words) + ' ' + fields.read(box);
  };
  if (command == layout::Command::SolveMine) {
    return said(Box::Zin) + ", " + said(Box::Loss);
  }
  return said(Box::R1) + ", " + said(Box::R2);
}

}  // namespace velnor::panel
