#include "window/failure_report.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>
#include <string>

#include "panel/control_table.h"

namespace velnor {

QString FailureDetail(const Explanation& explanation) {
  // Each sentence is translated whole, in the context "FailureReport".
  const std::string sentence(SentenceOf(explanation.reason));
  const QString translated = QCoreApplication::translate("FailureReport", sentence.c_str());
  return QString::fromStdString(Filled(translated.toStdString(),
                                       layout::CalledInReport(explanation.box), explanation.typed,
                                       explanation.example));
}

void ReportFailure(QWidget* window, const Explanation& explanation) {
  const QString title = window->windowTitle();
  QMessageBox report(QMessageBox::Warning, title,
                     QCoreApplication::translate("FailureReport", FailureText(explanation.kind)),
                     QMessageBox::Ok, window);
  report.setInformativeText(FailureDetail(explanation));
  // A message box sizes itself to its text; a window manager then cuts a longer title short.
  // Room for the title in a title bar's larger font, and for the frame's icon and buttons,
  // keeps it whole.
  constexpr int kTitleBarButtons = 200;
  const int titleWidth = report.fontMetrics().horizontalAdvance(title) * 3 / 2 + kTitleBarButtons;
  if (auto* grid = qobject_cast<QGridLayout*>(report.layout())) {
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  report.exec();
}

}  // namespace velnor
