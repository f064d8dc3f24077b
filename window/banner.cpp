#include "window/banner.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "panel/banner_drawing.h"
#include "panel/control_table.h"
#include "window/qt_words.h"

namespace velnor {

Banner::Banner(QWidget* parent) : QWidget(parent) {}

namespace {

QRectF ToQt(const banner::Rect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

QPointF ToQt(const banner::Point& point) {
  return {point.x, point.y};
}

// A resistor as a small box between two points, in banner units.
void DrawResistor(QPainter& painter, const banner::Rect& body, const QColor& face) {
  painter.fillRect(ToQt(body), face);
  painter.drawRect(ToQt(body));
}

void DrawGround(QPainter& painter, QPointF at) {
  for (const banner::Bar& bar : banner::kGroundBars) {
    painter.drawLine(at + QPointF(-bar.halfWidth, bar.below),
                     at + QPointF(bar.halfWidth, bar.below));
  }
}

void DrawText(QPainter& painter, const banner::Text& text, const QString& shown) {
  QFont font = painter.font();
  font.setPixelSize(static_cast<int>(text.pixelSize));
  // Words longer than the room, in another language, are set smaller rather than cut.
  const double width = QFontMetricsF(font).horizontalAdvance(shown);
  if (width > text.rect.width) {
    font.setPixelSize(std::max(1, static_cast<int>(text.pixelSize * text.rect.width / width)));
  }
  painter.setFont(font);
  painter.drawText(ToQt(text.rect), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

QColor Blend(const QColor& from, const QColor& to, double share) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

QColor SubtitleColour(const QPalette& colours) {
  // The text's colour softened toward the background, as far as stays legible (4.5:1, WCAG's
  // level for body text) on both ends of the banner's gradient; the palette's own placeholder
  // colour is not relied on, as many palettes leave it unset.
  const QColor ink = colours.color(QPalette::WindowText);
  const QColor base = colours.color(QPalette::Base);
  const QColor window = colours.color(QPalette::Window);
  constexpr double kLegible = 4.5;
  for (double share = 0.4; share > 0.0; share -= 0.05) {
    const QColor soft = Blend(ink, base, share);
    if (ContrastRatio(soft, base) >= kLegible && ContrastRatio(soft, window) >= kLegible) {
      return soft;
    }
  }
  return ink;
}

void Banner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Everything below is in the picture's own units, 446 × 58, scaled to the control.
  painter.scale(width() / double(layout::kBannerWidth), height() / double(layout::kBannerHeight));

  // The desktop's colours, so the banner sits as quietly in a dark theme as in a light one.
  const QPalette& colours = palette();
  QLinearGradient background(0, 0, 0, layout::kBannerHeight);
  background.setColorAt(0, colours.color(QPalette::Base));
  background.setColorAt(1, colours.color(QPalette::Window));
  painter.setPen(QPen(colours.color(QPalette::Mid), 1));
  painter.setBrush(background);
  painter.drawRoundedRect(ToQt(banner::kFrame), banner::kFrameRadius, banner::kFrameRadius);

  const QColor ink = colours.color(QPalette::WindowText);
  const QColor face = colours.color(QPalette::Base);
  painter.setPen(QPen(ink, banner::kInkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  const auto [start, end] = banner::kConductor;
  painter.drawLine(ToQt(start), ToQt(end));
  for (const banner::Point& terminal : banner::kConductor) {
    painter.drawEllipse(ToQt(terminal), banner::kTerminalRadius, banner::kTerminalRadius);
  }
  for (double x : banner::kShuntsAt) {
    painter.drawLine(QPointF(x, start.y), QPointF(x, banner::kGroundY));
    DrawGround(painter, QPointF(x, banner::kGroundY));
    DrawResistor(painter, banner::ShuntBody(x), face);
  }
  DrawResistor(painter, banner::kSeriesBody, face);

  painter.setPen(ink);
  // The calculator's name is the same in every language.
  DrawText(painter, banner::kTitle,
           QString::fromUtf8(banner::kTitle.text.data(),
                             static_cast<qsizetype>(banner::kTitle.text.size())));
  painter.setPen(SubtitleColour(colours));
  DrawText(painter, banner::kSubtitle, Translated(panel::context::kAbout, banner::kSubtitle.text));
}

}  // namespace velnor
