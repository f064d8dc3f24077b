#include "window/failure_report.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>

namespace velnor {

void ReportFailure(QWidget* window, const panel::Report& report) {
  const QString title = window->windowTitle();
  QMessageBox message(QMessageBox::Warning, title, QString::fromStdString(report.headline),
                      QMessageBox::Ok, window);
  message.setInformativeText(QString::fromStdString(report.detail()));
  // A message box sizes itself to its text; a window manager then cuts a longer title short.
  // Room for the title in a title bar's larger font, and for the frame's icon and buttons,
  // keeps it whole.
  constexpr int kTitleBarButtons = 200;
  const int titleWidth = message.fontMetrics().horizontalAdvance(title) * 3 / 2 + kTitleBarButtons;
  if (auto* grid = qobject_cast<QGridLayout*>(message.layout())) {
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  message.exec();
}

}  // namespace velnor
