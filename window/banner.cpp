#include "window/banner.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "window/control_table.h"

namespace velnor {

Banner::Banner(QWidget* parent) : QWidget(parent) {}

namespace {

// A resistor as a small box between two points, in banner units.
void DrawResistor(QPainter& painter, QRectF body, const QColor& face) {
  painter.fillRect(body, face);
  painter.drawRect(body);
}

void DrawGround(QPainter& painter, QPointF at) {
  painter.drawLine(at + QPointF(-5, 0), at + QPointF(5, 0));
  painter.drawLine(at + QPointF(-3, 2.5), at + QPointF(3, 2.5));
  painter.drawLine(at + QPointF(-1, 5), at + QPointF(1, 5));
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
  const QRectF frame(0.5, 0.5, layout::kBannerWidth - 1.0, layout::kBannerHeight - 1.0);
  QLinearGradient background(0, 0, 0, layout::kBannerHeight);
  background.setColorAt(0, colours.color(QPalette::Base));
  background.setColorAt(1, colours.color(QPalette::Window));
  painter.setPen(QPen(colours.color(QPalette::Mid), 1));
  painter.setBrush(background);
  painter.drawRoundedRect(frame, 5, 5);

  // The pi pad: a series resistor on the top conductor, a shunt to ground at each end.
  const QColor ink = colours.color(QPalette::WindowText);
  const QColor face = colours.color(QPalette::Base);
  painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(QPointF(14, 15), QPointF(104, 15));
  painter.drawEllipse(QPointF(14, 15), 2, 2);
  painter.drawEllipse(QPointF(104, 15), 2, 2);
  for (double x : {34.0, 84.0}) {
    painter.drawLine(QPointF(x, 15), QPointF(x, 41));
    DrawGround(painter, QPointF(x, 41));
    DrawResistor(painter, QRectF(x - 4, 21, 8, 14), face);
  }
  DrawResistor(painter, QRectF(50, 11, 18, 8), face);

  // The name, and what the calculator is for.
  QFont title = font();
  title.setPixelSize(21);
  painter.setFont(title);
  painter.setPen(ink);
  painter.drawText(QRectF(124, 6, 310, 28), Qt::AlignLeft | Qt::AlignVCenter, "Velnor Calculator");
  QFont subtitle = font();
  subtitle.setPixelSize(11);
  painter.setFont(subtitle);
  painter.setPen(SubtitleColour(colours));
  painter.drawText(QRectF(125, 34, 310, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8("Resistive \u03c0-attenuator design and analysis"));
}

}  // namespace velnor
