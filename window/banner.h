#pragma once

#include <QWidget>

namespace velnor {

// The contrast ratio of two colours, 1 to 21, as WCAG defines it.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour of the banner's subtitle in `colours`: legible, at least 4.5:1, on the banner.
QColor SubtitleColour(const QPalette& colours);

// The banner along the bottom of the window: the product name beside a small pi-pad motif, drawn
// at whatever size the layout gives it, so it is sharp at any scale.
class Banner : public QWidget {
 public:
  explicit Banner(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velnor
