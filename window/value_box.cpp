#include "window/value_box.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <string_view>

#include "panel/number_fitting.h"

namespace velnor {
namespace {

// A decimal mark drawn with less ink than one whole pixel fades to a grey speck, and
// "173717792763.22" reads as two numbers.
constexpr int kLeastMarkInk = 255;
// QLineEdit keeps this many pixels between its text and the edges of its contents.
constexpr int kTextMargin = 2;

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
  refit();
  connect(this, &QLineEdit::textChanged, this, [this] { refit(); });
}

QRect ValueBox::textArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, this)
      .marginsRemoved(textMargins())
      .adjusted(kTextMargin, 0, -kTextMargin, 0);
}

void ValueBox::refit() {
  const QString whole = text();
  const int room = textArea().width();
  const bool fits = QFontMetrics(font()).horizontalAdvance(whole) <= room;
  fittedRatio_ = devicePixelRatio();
  // Where the box cannot show its text at the desktop's size, the tooltip shows it whole.
  setToolTip(fits ? description_ : whole + QLatin1Char('\n') + description_);
  shownText_ = whole;
  shownFont_ = font();
  if (fits) {
    update();
    return;
  }
  // Smaller, while the digits and the decimal mark stay legible.
  for (int pixels = QFontInfo(font()).pixelSize() - 1; pixels >= fitting::kSmallestLegiblePixels;
       --pixels) {
    QFont smaller = font();
    smaller.setPixelSize(pixels);
    if (!MarksLegible(smaller, devicePixelRatio(), whole)) {
      break;
    }
    shownFont_ = smaller;
    if (QFontMetrics(smaller).horizontalAdvance(whole) <= room) {
      update();
      return;
    }
  }
  const QFontMetrics metrics(shownFont_);
  shownText_ = QString::fromStdString(
      fitting::Cut(whole.toStdString(), [&metrics, room](std::string_view shown) {
        return metrics.horizontalAdvance(
                   QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()))) <= room;
      }));
  update();
}

QString ValueBox::shownText() const {
  return shownText_;
}

QFont ValueBox::shownFont() const {
  return shownFont_;
}

void ValueBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  refit();
}

void ValueBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    refit();
  }
}

void ValueBox::paintEvent(QPaintEvent* event) {
  // Moved to a display of another scale, or the scale changed: measured again for it.
  if (devicePixelRatio() != fittedRatio_) {
    refit();
  }
  if (hasFocus() || (shownText_ == text() && shownFont_ == font())) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  painter.setFont(shownFont_);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(textArea(), static_cast<int>(alignment()), shownText_);
}

}  // namespace velnor
