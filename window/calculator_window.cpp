#include "window/calculator_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "panel/outcome.h"
#include "window/banner.h"
#include "window/failure_report.h"
#include "window/qt_words.h"
#include "window/twips.h"
#include "window/value_box.h"
#include "window/window_form_fields.h"
#include "window/wrapping_button.h"

namespace velnor {
namespace {

using layout::ControlKind;
using layout::kControls;

QString TextOf(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

QWidget* CalculatorWindow::control(layout::ControlId id) const {
  return controls_[static_cast<std::size_t>(id)];
}

void CalculatorWindow::createControls() {
  for (const layout::Control& row : kControls) {
    const QString text = QString::fromStdString(panel::Shown(row, QtWords()));
    const QString description = QString::fromStdString(panel::Description(row, QtWords()));
    const auto at = static_cast<std::size_t>(row.id);
    switch (row.kind) {
      case ControlKind::ValueBox: {
        auto* box = new ValueBox(text, description, this);
        box->setAlignment(
            (row.alignment == layout::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
            Qt::AlignVCenter);
        boxes_[layout::IndexOf(*layout::BoxOf(row.id))] = box;
        controls_[at] = box;
        break;
      }
      case ControlKind::CommandButton: {
        auto* button = new WrappingButton(text, this);
        // Return and Enter press the focused button, as Space does.
        button->setAutoDefault(true);
        button->setToolTip(description);
        buttons_[layout::IndexOf(layout::CommandOf(row.id))] = button;
        controls_[at] = button;
        break;
      }
      case ControlKind::TextLabel: {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        labels_[at] = label;
        controls_[at] = label;
        break;
      }
      case ControlKind::Picture:
        banner_ = new Banner(this);
        controls_[at] = banner_;
        break;
    }
    controls_[at]->setObjectName(TextOf(row.name));
    if (!row.spokenName.empty()) {
      controls_[at]->setAccessibleName(QString::fromStdString(panel::SpokenName(row, QtWords())));
      controls_[at]->setAccessibleDescription(description);
    }
  }
  // A box's spoken name already begins with its caption, so no label is tied to it as its buddy:
  // screen readers say a label tied to a box before the box's name, and the caption twice.

  fields_ = std::make_unique<WindowFormFields>(boxes_);
  connect(buttons_[layout::IndexOf(layout::Command::Solve)], &QAbstractButton::clicked, this,
          [this] { runCalculation(layout::Command::Solve); });
  connect(buttons_[layout::IndexOf(layout::Command::SolveMine)], &QAbstractButton::clicked, this,
          [this] { runCalculation(layout::Command::SolveMine); });
}

bool CalculatorWindow::captionsFitAt(double scale) const {
  for (const layout::Control& row : kControls) {
    const QRect room = layout::ToPixels(row.rect, scale);
    const QWidget* widget = control(row.id);
    switch (row.kind) {
      case ControlKind::ValueBox:
        if (widget->minimumSizeHint().height() > room.height()) {
          return false;
        }
        break;
      case ControlKind::CommandButton:
        if (!buttons_[layout::IndexOf(layout::CommandOf(row.id))]->captionFits(
                room.size(), kButtonCaptionLines)) {
          return false;
        }
        break;
      case ControlKind::TextLabel: {
        const QSize needed = widget->sizeHint();
        if (needed.width() > room.width() || needed.height() > room.height()) {
          return false;
        }
        // A caption keeps a pixel clear of a box to its right that its label runs under.
        if (row.standsBy) {
          const QRect box = layout::ToPixels(layout::Row(*row.standsBy).rect, scale);
          if (box.left() > room.left() && room.left() + needed.width() + 1 > box.left()) {
            return false;
          }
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
  for (const layout::Control& row : kControls) {
    QSize needed;
    if (row.kind == ControlKind::TextLabel) {
      needed = control(row.id)->sizeHint();
    } else if (row.kind == ControlKind::ValueBox) {
      needed = QSize(0, control(row.id)->minimumSizeHint().height());
    }
    scale = std::max({scale, (needed.width() - 1) * layout::kTwipsPerPixel / row.rect.width,
                      (needed.height() - 1) * layout::kTwipsPerPixel / row.rect.height});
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
  for (const layout::Control& row : kControls) {
    control(row.id)->setGeometry(layout::ToPixels(row.rect, scale_));
  }
  setFixedSize(layout::ToPixels(layout::kClientWidth, scale_),
               layout::ToPixels(layout::kClientHeight, scale_));
  update();
}

void CalculatorWindow::chainTabOrder() {
  std::vector<const layout::Control*> order;
  for (const layout::Control& row : kControls) {
    if (row.kind == ControlKind::ValueBox || row.kind == ControlKind::CommandButton) {
      order.push_back(&row);
    }
  }
  std::sort(order.begin(), order.end(), [](const layout::Control* a, const layout::Control* b) {
    return a->tabIndex < b->tabIndex;
  });
  for (std::size_t i = 1; i < order.size(); ++i) {
    setTabOrder(control(order[i - 1]->id), control(order[i]->id));
  }
  // The window opens with the focus on the first control in the tab order.
  control(order.front()->id)->setFocus();
}

void CalculatorWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A box lying over a line hides it, even where the style draws the box's face translucent, as
  // Windows 11's does.
  QRegion bare(rect());
  for (const ValueBox* box : boxes_) {
    bare -= box->geometry();
  }
  painter.setClipRegion(bare);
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

void CalculatorWindow::runCalculation(layout::Command command) {
  const panel::Outcome outcome = panel::Run(command, *fields_, QtWords());
  fields_->showWritten();
  if (outcome.completed) {
    announce(command, QString::fromStdString(outcome.spoken));
    return;
  }
  ValueBox* edit =
      outcome.report.boxToChange ? fields_->boxEdit(*outcome.report.boxToChange) : nullptr;
  ReportFailure(this, outcome.report);
  // Straight to the box to change, its text ready to be retyped.
  if (edit) {
    activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

void CalculatorWindow::announce(layout::Command command, const QString& results) {
  WrappingButton* button = buttons_[layout::IndexOf(command)];
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Said once by the screen reader, politely, without moving the focus.
  QAccessibleAnnouncementEvent event(button, results);
  QAccessible::updateAccessibility(&event);
#else
  // Qt before 6.8 has no announcement: the button's description, which a screen reader reads
  // with it, leads with the latest results, and its change is sent to the screen reader.
  button->setAccessibleDescription(results + QStringLiteral(". ") +
                                   QString::fromStdString(panel::Description(
                                       layout::Row(layout::ControlOf(command)), QtWords())));
#endif
}

}  // namespace velnor
