/*
 * Gives the calculations the window's value boxes, holding each write per box until showWritten
 * puts it on screen.
 */
#include "window/window_form_fields.h"

#include <QLocale>

#include "window/value_box.h"

namespace velnor {
namespace {

char SystemDecimalMark() {
  const QString mark = QLocale::system().decimalPoint();
  // Any other mark the locale gives falls back to '.'.
  return mark == QStringLiteral(",") ? ',' : '.';
}

std::size_t At(Box box) {
  return static_cast<std::size_t>(box);
}

}  // namespace

WindowFormFields::WindowFormFields(const std::array<ValueBox*, kAllBoxes.size()>& boxes)
    : boxes_(boxes), decimalMark_(SystemDecimalMark()) {}

ValueBox* WindowFormFields::boxEdit(Box box) const {
  return boxes_[At(box)];
}

std::string WindowFormFields::read(Box box) const {
  const std::optional<std::string>& written = written_[At(box)];
  // A pending write comes before the box's text, so a calculation reads back what it wrote before
  // the box shows it.
  return written ? *written : boxEdit(box)->text().toStdString();
}

void WindowFormFields::write(Box box, std::string_view text) {
  written_[At(box)] = std::string(text);
}

void WindowFormFields::showWritten() {
  for (Box box : kAllBoxes) {
    std::optional<std::string>& written = written_[At(box)];
    if (!written) {
      continue;
    }
    const QString text = QString::fromStdString(*written);
    // Cleared whether or not the text differs, so each write is shown once and a later showWritten
    // skips the box.
    written.reset();
    // An unchanged box is left alone: a screen reader hears of changed boxes only.
    if (text != boxEdit(box)->text()) {
      boxEdit(box)->setText(text);
    }
  }
}

}  // namespace velnor
