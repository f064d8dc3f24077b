#include "window/calculator_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/calculations.h"
#include "calc/failure.h"
#include "window/banner.h"
#include "window/failure_report.h"
#include "window/twips.h"
#include "window/window_form_fields.h"
#include "window/wrapping_button.h"

namespace velnor {
namespace {

using layout::ControlKind;
using layout::kControls;

QString TextOf(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::size_t IndexOf(std::string_view name) {
  const auto found = std::find_if(kControls.begin(), kControls.end(),
                                  [name](const layout::Control& c) { return c.name == name; });
  return static_cast<std::size_t>(found - kControls.begin());
}

// Captions of the buttons may take two lines, as the drawing leaves room for.
constexpr int kButtonCaptionLines = 2;
// Beyond this the font is absurd for a desktop calculator; stop growing there.
constexpr double kLargestScale = 6.0;
// What a window manager adds around the client area: borders and a title bar.
constexpr QSize kFrameAllowance(16, 48);
// Below this a caption is no longer legible; the window would rather grow.
constexpr int kSmallestFontPixels = 6;

// The window is a window and the banner a picture to a screen reader, not "filler".
QAccessibleInterface* AccessibleRole(const QString&, QObject* object) {
  if (auto* window = dynamic_cast<CalculatorWindow*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* banner = dynamic_cast<Banner*>(object)) {
    return new QAccessibleWidget(banner, QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(TextOf(layout::kWindowName));
  setWindowTitle(TextOf(layout::kCaption));
  // The sizes a window manager draws a window's icon at; the launcher's larger sizes come from
  // the installed icon theme. Each file is decoded as the window opens, and on X11 each size is
  // sent to the server, so the largest is left out here.
  QIcon icon;
  for (const char* size : {"48", "128"}) {
    icon.addFile(QString(":/icons/velnor-%1.png").arg(size));
  }
  setWindowIcon(icon);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  static const bool rolesInstalled = [] {
    QAccessible::installFactory(AccessibleRole);
    return true;
  }();
  (void)rolesInstalled;
  createControls();
  setLayoutScale(std::min(fittingScale(), largestScaleOnScreen()));
  chainTabOrder();
}

CalculatorWindow::~CalculatorWindow() = default;

FormFields& CalculatorWindow::formFields() {
  return *fields_;
}

void CalculatorWindow::createControls() {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const layout::Control& control = kControls[i];
    const QString text = TextOf(control.text);
    QWidget* widget = nullptr;
    switch (control.kind) {
      case ControlKind::ValueBox: {
        auto* box = new QLineEdit(text, this);
        box->setAlignment((control.alignment == layout::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignVCenter);
        widget = box;
        break;
      }
      case ControlKind::CommandButton: {
        auto* button = new WrappingButton(text, this);
        // Return and Enter press the focused button, as Space does.
        button->setAutoDefault(true);
        widget = button;
        break;
      }
      case ControlKind::TextLabel: {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        widget = label;
        break;
      }
      case ControlKind::Picture:
        widget = new Banner(this);
        break;
    }
    widget->setObjectName(TextOf(control.name));
    controls_[i] = widget;
  }

  for (const layout::Spoken& spoken : layout::kSpoken) {
    QWidget* widget = controls_[IndexOf(spoken.control)];
    widget->setAccessibleName(TextOf(spoken.name));
    widget->setAccessibleDescription(TextOf(spoken.description));
    if (widget->focusPolicy() != Qt::NoFocus) {
      widget->setToolTip(TextOf(spoken.description));
    }
  }
  // Each label names its box for assistive technology; the tab order is left as it is.
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (!kControls[i].standsBy.empty()) {
      static_cast<QLabel*>(controls_[i])->setBuddy(controls_[IndexOf(kControls[i].standsBy)]);
    }
  }

  std::array<QLineEdit*, kAllBoxes.size()> boxes{};
  for (Box box : kAllBoxes) {
    boxes[static_cast<std::size_t>(box)] =
        static_cast<QLineEdit*>(controls_[IndexOf(BoxName(box))]);
  }
  fields_ = std::make_unique<WindowFormFields>(boxes);

  connect(static_cast<QAbstractButton*>(controls_[IndexOf("Solve")]), &QAbstractButton::clicked,
          this, [this] { runCalculation(Solve); });
  connect(static_cast<QAbstractButton*>(controls_[IndexOf("SolveMine")]), &QAbstractButton::clicked,
          this, [this] { runCalculation(SolveMine); });
}

bool CalculatorWindow::captionsFitAt(double scale) const {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const QSize room = layout::ToPixels(kControls[i].rect, scale).size();
    const QWidget* widget = controls_[i];
    switch (kControls[i].kind) {
      case ControlKind::ValueBox:
        if (widget->minimumSizeHint().height() > room.height()) {
          return false;
        }
        break;
      case ControlKind::CommandButton:
        if (!static_cast<const WrappingButton*>(widget)->captionFits(room, kButtonCaptionLines)) {
          return false;
        }
        break;
      case ControlKind::TextLabel: {
        const QSize needed = widget->sizeHint();
        if (needed.width() > room.width() || needed.height() > room.height()) {
          return false;
        }
        break;
      }
      case ControlKind::Picture:
        break;
    }
  }
  return true;
}

double CalculatorWindow::fittingScale() const {
  // No scale below this fits: a label or box would be narrower or lower than its text even with
  // its edges rounded outwards.
  double scale = 1.0;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const layout::TwipRect& twips = kControls[i].rect;
    QSize needed;
    if (kControls[i].kind == ControlKind::TextLabel) {
      needed = controls_[i]->sizeHint();
    } else if (kControls[i].kind == ControlKind::ValueBox) {
      needed = QSize(0, controls_[i]->minimumSizeHint().height());
    }
    scale = std::max({scale, (needed.width() - 1) * layout::kTwipsPerPixel / twips.width,
                      (needed.height() - 1) * layout::kTwipsPerPixel / twips.height});
  }
  // From the step at or below there, grow by about a pixel of window width at a time: the
  // smallest scale that fits.
  const double step = layout::kTwipsPerPixel / layout::kClientWidth;
  scale = 1.0 + std::floor((scale - 1.0) / step) * step;
  while (!captionsFitAt(scale) && scale < kLargestScale) {
    scale += step;
  }
  return scale;
}

double CalculatorWindow::largestScaleOnScreen() const {
  const QSize room = screen()->availableGeometry().size() - kFrameAllowance;
  return std::min(room.width() * layout::kTwipsPerPixel / layout::kClientWidth,
                  room.height() * layout::kTwipsPerPixel / layout::kClientHeight);
}

void CalculatorWindow::setLayoutScale(double scale) {
  scale_ = scale;
  // Where the captions need more room than the screen gives, the controls take the largest font
  // at which every caption fits again: every control stays on screen. Otherwise the desktop's.
  setFont(QFont());
  if (!captionsFitAt(scale_)) {
    QFont smaller = font();
    for (int pixels = QFontInfo(font()).pixelSize() - 1; pixels >= kSmallestFontPixels; --pixels) {
      smaller.setPixelSize(pixels);
      setFont(smaller);
      if (captionsFitAt(scale_)) {
        break;
      }
    }
  }
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    controls_[i]->setGeometry(layout::ToPixels(kControls[i].rect, scale_));
  }
  setFixedSize(layout::ToPixels(layout::kClientWidth, scale_),
               layout::ToPixels(layout::kClientHeight, scale_));
  update();
}

void CalculatorWindow::chainTabOrder() {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlKind kind = kControls[i].kind;
    if (kind == ControlKind::ValueBox || kind == ControlKind::CommandButton) {
      order.push_back(i);
    }
  }
  std::sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) {
    return kControls[a].tabIndex < kControls[b].tabIndex;
  });
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(controls_[order[i - 1]], controls_[order[i]]);
  }
  // The window opens with the focus on the first control in the tab order.
  controls_[order.front()]->setFocus();
}

void CalculatorWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Drawn in whole device pixels, each line's width grown with the scale and rounded once, so
  // lines of one width look alike at any scale and on any display.
  const double devicePixels = devicePixelRatioF();
  const double scale = scale_ * devicePixels;
  painter.scale(1 / devicePixels, 1 / devicePixels);
  const QColor ink = palette().color(QPalette::WindowText);
  for (const layout::Line& line : layout::kLines) {
    const int width = std::max(1, static_cast<int>(std::lround(line.widthPixels * scale)));
    painter.setPen(QPen(ink, width));
    painter.drawLine(layout::ToPixels(line.x1, line.y1, scale),
                     layout::ToPixels(line.x2, line.y2, scale));
  }
}

void CalculatorWindow::runCalculation(void (*calculation)(FormFields&)) {
  try {
    calculation(*fields_);
  } catch (const CalcError& error) {
    QLineEdit* edit = error.box() ? fields_->boxEdit(*error.box()) : nullptr;
    ReportFailure(this, error, edit ? edit->text() : QString());
    // Straight to the box to change, its text ready to be retyped.
    if (edit) {
      activateWindow();
      edit->setFocus(Qt::OtherFocusReason);
      edit->selectAll();
    }
  }
}

}  // namespace velnor
