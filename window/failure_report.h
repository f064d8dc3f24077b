#pragma once

#include <QString>

#include "calc/failure.h"

class QWidget;

namespace velnor {

// What the box is called on the screen: its caption, "R1 on the input side" for the shunts.
QString BoxCalled(Box box);

// What the user is told of a failure: what went wrong, in the words of the screen, quoting
// `typed`, the text of the box to change, and what to type there instead.
QString FailureDetail(const CalcError& error, const QString& typed);

// Shows the failure in a modal warning titled with the window's caption, headed by the failure
// kind in plain words; returns once dismissed.
void ReportFailure(QWidget* window, const CalcError& error, const QString& typed);

}  // namespace velnor
