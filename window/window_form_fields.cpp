#include "window/window_form_fields.h"

#include <QLocale>

namespace velnor {
namespace {

char SystemDecimalMark() {
  const QString mark = QLocale::system().decimalPoint();
  return mark == QStringLiteral(",") ? ',' : '.';
}

}  // namespace

WindowFormFields::WindowFormFields(const std::array<QLineEdit*, kAllBoxes.size()>& boxes)
    : boxes_(boxes), decimalMark_(SystemDecimalMark()) {}

QLineEdit* WindowFormFields::boxEdit(Box box) const {
  return boxes_[static_cast<std::size_t>(box)];
}

std::string WindowFormFields::read(Box box) const {
  return boxEdit(box)->text().toStdString();
}

void WindowFormFields::write(Box box, std::string_view text) {
  boxEdit(box)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace velnor
