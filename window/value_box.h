#pragma once

#include <QFont>
#include <QLineEdit>
#include <QRect>
#include <QString>

namespace velnor {

// A value box that never shows a number cut into another. While it has the focus it scrolls as
// any text box does; otherwise a text wider than the box is shown by the face's rule
// (panel/number_fitting.h): whole in a smaller font, while its digits and decimal mark stay
// legible, and where even that is too wide, its start and exponent with an ellipsis between. The
// whole text is then in the tooltip; screen readers read it whole as the box's value.
class ValueBox : public QLineEdit {
  Q_OBJECT

 public:
  ValueBox(const QString& text, const QString& description, QWidget* parent = nullptr);

  // What the box shows while it has no focus, and in which font.
  QString shownText() const;
  QFont shownFont() const;
  // Where the box draws its text.
  QRect textArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Measures the text again: when it, the box's size or its font changes, never on a paint.
  void refit();

  QString description_;
  QString shownText_;
  QFont shownFont_;
  // The display's pixels per pixel it was fitted for: the decimal mark's ink depends on it.
  qreal fittedRatio_ = 0;
};

}  // namespace velnor
