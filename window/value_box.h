#pragma once

#include <QFont>
#include <QLineEdit>
#include <QString>

namespace velnor {

// A value box that never shows a number cut into another. While it has the focus it scrolls as
// any text box does; otherwise a text wider than the box is drawn whole in a smaller font, while
// its digits and decimal mark stay legible, and where even that is too wide, from its start with an
// ellipsis to show that it goes on. The whole text is then in the tooltip; screen readers read it
// whole as the box's value.
class ValueBox : public QLineEdit {
  Q_OBJECT

 public:
  ValueBox(const QString& text, const QString& description, QWidget* parent = nullptr);

  // What the box shows while it has no focus, and in which font.
  QString shownText() const;
  QFont shownFont() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Shown {
    QString text;
    QFont font;
  };
  Shown shown() const;
  QRect textArea() const;
  void updateToolTip();

  QString description_;
};

}  // namespace velnor
