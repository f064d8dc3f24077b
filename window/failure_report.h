#pragma once

#include <QString>

#include "calc/failure.h"

class QWidget;

namespace velnor {

// What the user is told when a calculation fails: the kind in plain words, and what to look at.
QString FailureDetail(const CalcError& error);

// Shows the failure in a modal warning titled with the window's caption; returns once dismissed.
void ReportFailure(QWidget* window, const CalcError& error);

}  // namespace velnor
