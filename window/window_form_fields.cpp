#include "window/window_form_fields.h"

namespace velnor {

WindowFormFields::WindowFormFields(const std::array<QLineEdit*, kAllBoxes.size()>& boxes)
    : boxes_(boxes) {}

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
