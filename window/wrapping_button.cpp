/*
 * Draws a push button with its caption word-wrapped and centred in the style's contents area, and
 * measures whether that caption fits a given size. captionFits and paintEvent share kCaptionFlags
 * and captionArea, so the caption that is measured is laid out as the one drawn.
 */
#include "window/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace velnor {
namespace {
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;
}

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

QRect WrappingButton::captionArea(const QRect& buttonRect) const {
  QStyleOptionButton option;
  initStyleOption(&option);
  option.rect = buttonRect;
  return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

bool WrappingButton::captionFits(QSize size, int lines) const {
  const QRect area = captionArea(QRect(QPoint(0, 0), size));
  const QFontMetrics metrics = fontMetrics();
  const QRect needed =
      metrics.boundingRect(QRect(0, 0, area.width(), 1 << 20), kCaptionFlags, text());
  // The leading is added back before dividing: a height of 31, with leading 1 and line spacing 16,
  // counts (31 + 1) / 16 = 2 lines.
  const int neededLines = (needed.height() + metrics.leading()) / metrics.lineSpacing();
  return needed.width() <= area.width() && needed.height() <= area.height() && neededLines <= lines;
}

void WrappingButton::paintEvent(QPaintEvent*) {
  // The style draws the button without its caption; the caption is drawn wrapped on top.
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // With no text, the style draws only the frame and face; drawItemText then draws the caption
  // wrapped.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.drawItemText(captionArea(rect()), kCaptionFlags, palette(), isEnabled(), text(),
                       QPalette::ButtonText);
}

}  // namespace velnor
