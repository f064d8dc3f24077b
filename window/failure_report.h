#pragma once

#include "panel/outcome.h"

class QWidget;

namespace velnor {

// Shows the report in a modal warning titled with the window's caption, headed by the failure
// kind in plain words; returns once dismissed.
void ReportFailure(QWidget* window, const panel::Report& report);

}  // namespace velnor
