#include "window/failure_report.h"

#include <QMessageBox>
#include <QWidget>

namespace velnor {

QString FailureDetail(const CalcError& error) {
  if (const auto box = error.box()) {
    const QString name = QString::fromUtf8(BoxName(*box).data(), BoxName(*box).size());
    if (error.kind() == CalcFailure::Overflow) {
      return QObject::tr("The number in box %1 is too large.").arg(name);
    }
    return QObject::tr("The text in box %1 is not a number.").arg(name);
  }
  switch (error.kind()) {
    case CalcFailure::DivisionByZero:
      return QObject::tr(
          "The values lead to a division by zero, as with 0 dB, a shorted input or output, or a "
          "shunt that cancels its load.");
    case CalcFailure::Overflow:
      return QObject::tr("A result is too large to be shown.");
    case CalcFailure::InvalidArgument:
      return QObject::tr("These values give the network no level ratio in dB.");
    case CalcFailure::TypeMismatch:
      break;
  }
  return QObject::tr("A text is not a number.");
}

void ReportFailure(QWidget* window, const CalcError& error) {
  QMessageBox report(QMessageBox::Warning, window->windowTitle(), QString::fromUtf8(error.what()),
                     QMessageBox::Ok, window);
  report.setInformativeText(FailureDetail(error));
  report.exec();
}

}  // namespace velnor
