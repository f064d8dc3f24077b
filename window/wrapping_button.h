#pragma once

#include <QPushButton>

namespace velnor {

// A push button whose caption wraps onto more lines, centred, where it is wider than the button.
class WrappingButton : public QPushButton {
 public:
  explicit WrappingButton(const QString& caption, QWidget* parent = nullptr);

  // Whether the caption, wrapped at word breaks, fits a button of `size` on at most `lines` lines.
  bool captionFits(QSize size, int lines) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect captionArea(const QRect& buttonRect) const;
};

}  // namespace velnor
