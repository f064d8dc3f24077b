#include "window/value_box.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace velnor {
namespace {

// Below this a digit is no longer read at a glance.
constexpr int kSmallestLegiblePixels = 8;
// A decimal mark drawn with less ink than one whole pixel fades to a grey speck, and
// "173717792763.22" reads as two numbers.
constexpr int kLeastMarkInk = 255;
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

// Whether each decimal mark in `text` has at least one of the display's pixels' worth of ink in
// `font`, drawn `devicePixels` display pixels to a window pixel.
bool MarksLegible(const QFont& font, double devicePixels, const QString& text) {
  static QHash<QString, bool> legible;  // by font, scale and mark: each drawn once
  for (const QChar mark : {QLatin1Char('.'), QLatin1Char(',')}) {
    if (!text.contains(mark)) {
      continue;
    }
    const QString key = font.key() + QString::number(devicePixels) + mark;
    auto known = legible.constFind(key);
    if (known == legible.cend()) {
      const QFontMetrics metrics(font);
      QImage glyph(QSize(metrics.horizontalAdvance(mark) + 2, metrics.height() + 2) * devicePixels,
                   QImage::Format_Alpha8);
      glyph.setDevicePixelRatio(devicePixels);
      glyph.fill(0);
      QPainter painter(&glyph);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(1, 1 + metrics.ascent(), QString(mark));
      painter.end();
      int ink = 0;
      for (int y = 0; y < glyph.height(); ++y) {
        const uchar* row = glyph.constScanLine(y);
        for (int x = 0; x < glyph.width(); ++x) {
          ink += row[x];
        }
      }
      known = legible.insert(key, ink >= kLeastMarkInk);
    }
    if (!*known) {
      return false;
    }
  }
  return true;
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
  if (QFontMetrics(font()).horizontalAdvance(text()) <= room) {
    return {text(), font()};
  }
  // Smaller, while the digits and the decimal mark stay legible.
  QFont smallest = font();
  for (int pixels = QFontInfo(font()).pixelSize() - 1; pixels >= kSmallestLegiblePixels; --pixels) {
    QFont smaller = font();
    smaller.setPixelSize(pixels);
    if (!MarksLegible(smaller, devicePixelRatio(), text())) {
      break;
    }
    smallest = smaller;
    if (QFontMetrics(smaller).horizontalAdvance(text()) <= room) {
      return {text(), smaller};
    }
  }
  // Cut short, a number keeps its exponent: only the digits before it give way, so that
  // 8.685889638065037e+17 shows as "8.68…e+17", never as a number near 8.
  const QFontMetrics metrics(smallest);
  const qsizetype exponentAt = ExponentAt(text());
  const QString exponent = text().mid(exponentAt);
  return {metrics.elidedText(text().left(exponentAt), Qt::ElideRight,
                             room - metrics.horizontalAdvance(exponent)) +
              exponent,
          smallest};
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
