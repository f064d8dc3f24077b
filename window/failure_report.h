#pragma once

#include <QString>

#include "calc/failure_explanation.h"

class QWidget;

namespace velnor {

// What the user is told of a failure: the reason's whole sentence, translated, naming the box as
// the screen shows it ("R1 on the input side") and quoting what was typed there.
QString FailureDetail(const Explanation& explanation);

// Shows the failure in a modal warning titled with the window's caption, headed by the failure
// kind in plain words; returns once dismissed.
void ReportFailure(QWidget* window, const Explanation& explanation);

}  // namespace velnor
