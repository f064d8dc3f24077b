#pragma once

#include <QWidget>

namespace velnor {

// The banner along the bottom of the window: the product name beside a small pi-pad motif, drawn
// at whatever size the layout gives it, so it is sharp at any scale.
class Banner : public QWidget {
 public:
  explicit Banner(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velnor
