#include "window/value_box.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace velnor {
namespace {

// Below this a digit is no longer read at a glance.
constexpr int kSmallestLegiblePixels = 8;
// QLineEdit keeps this many pixels between its text and the edges of its contents.
constexpr int kTextMargin = 2;

// Where the exponent of a number written as "8.685889638065037e+17" begins; the text's length
// where it has none.
qsizetype ExponentAt(const QString& text) {
  const qsizetype at = text.lastIndexOf(QLatin1Char('e'), -1, Qt::CaseInsensitive);
  if (at <= 0) {
    return text.size();
  }
  qsizetype digits = at + 1;
  if (digits < text.size() &&
      (text[digits] == QLatin1Char('-') || text[digits] == QLatin1Char('+'))) {
    ++digits;
  }
  if (digits == text.size()) {
    return text.size();
  }
  for (qsizetype i = digits; i < text.size(); ++i) {
    if (!text[i].isDigit()) {
      return text.size();
    }
  }
  return at;
}

}  // namespace

ValueBox::ValueBox(const QString& text, const QString& description, QWidget* parent)
    : QLineEdit(text, parent), description_(description) {
  updateToolTip();
  connect(this, &QLineEdit::textChanged, this, [this] { updateToolTip(); });
}

QRect ValueBox::textArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, this)
      .marginsRemoved(textMargins())
      .adjusted(kTextMargin, 0, -kTextMargin, 0);
}

ValueBox::Shown ValueBox::shown() const {
  const int room = textArea().width();
  QFont smaller = font();
  for (int pixels = QFontInfo(font()).pixelSize(); pixels >= kSmallestLegiblePixels; --pixels) {
    smaller.setPixelSize(pixels);
    if (QFontMetrics(smaller).horizontalAdvance(text()) <= room) {
      return {text(), pixels == QFontInfo(font()).pixelSize() ? font() : smaller};
    }
  }
  // Cut short, a number keeps its exponent: only the digits before it give way, so that
  // 8.685889638065037e+17 shows as "8.68…e+17", never as a number near 8.
  const QFontMetrics metrics(smaller);
  const qsizetype exponentAt = ExponentAt(text());
  const QString exponent = text().mid(exponentAt);
  return {metrics.elidedText(text().left(exponentAt), Qt::ElideRight,
                             room - metrics.horizontalAdvance(exponent)) +
              exponent,
          smaller};
}

QString ValueBox::shownText() const {
  return shown().text;
}

QFont ValueBox::shownFont() const {
  return shown().font;
}

void ValueBox::updateToolTip() {
  // Where the box cannot show its text at the desktop's size, the tooltip shows it whole.
  const bool whole = QFontMetrics(font()).horizontalAdvance(text()) <= textArea().width();
  setToolTip(whole ? description_ : text() + QLatin1Char('\n') + description_);
}

void ValueBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  updateToolTip();
}

void ValueBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    updateToolTip();
  }
}

void ValueBox::paintEvent(QPaintEvent* event) {
  const Shown what = shown();
  if (hasFocus() || (what.text == text() && what.font == font())) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  painter.setFont(what.font);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(textArea(), static_cast<int>(alignment()), what.text);
}

}  // namespace velnor
