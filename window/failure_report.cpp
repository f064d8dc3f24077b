#include "window/failure_report.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

#include "window/control_table.h"

namespace velnor {
namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The typed text in quotes, shortened where it is long.
QString Quoted(const QString& typed) {
  constexpr qsizetype kLongest = 30;
  const QString shown = typed.size() > kLongest ? typed.left(kLongest - 1) + QChar(0x2026) : typed;
  return QChar(0x201c) + shown + QChar(0x201d);
}

bool IsResistor(Box box) {
  return box == Box::R1 || box == Box::R2 || box == Box::R3;
}

// What to type instead: a number alone in the top boxes, a resistance in a resistor box.
QString Example(Box box) {
  if (IsResistor(box)) {
    return QObject::tr("Type a resistance such as 300, 4k7 or 2.2 k\u03a9 in %1.")
        .arg(BoxCalled(box));
  }
  return QObject::tr("Type a number alone in %1, such as 50, with no unit.").arg(BoxCalled(box));
}

QString WhatWentWrong(const CalcError& error, Box box, const QString& typed) {
  const QString called = BoxCalled(box);
  switch (error.cause()) {
    case Cause::TextNotANumber:
      if (typed.trimmed().isEmpty()) {
        return QObject::tr("%1 is empty.").arg(called);
      }
      return QObject::tr("%1 in %2 is not a number.").arg(Quoted(typed), called);
    case Cause::NumberOutOfRange:
      return QObject::tr("%1 in %2 is too large a number for the calculator.")
          .arg(Quoted(typed), called);
    case Cause::NoAttenuation:
      return QObject::tr(
          "A pad for 0 dB, or for an attenuation this close to 0 dB, would need shunt resistors "
          "of infinite value. Type an attenuation above 0 dB, such as 3.");
    case Cause::PowerRatioZero:
      return QObject::
          tr("%1 dB is too far below 0 dB for a pad to be computed. Type an attenuation such as 3.")
              .arg(Quoted(typed));
    case Cause::ResultOutOfRange:
      return QObject::tr(
                 "A result would be too large for the calculator. Use a smaller value in %1.")
          .arg(called);
    case Cause::OutputShuntCancelsLoad:
      return QObject::tr(
          "R1 on the output side cancels the system impedance: in parallel they divide by zero. "
          "Change R1 on the output side.");
    case Cause::InputShuntCancelsRest:
      return QObject::tr(
          "R1 on the input side cancels the rest of the network: in parallel they divide by zero. "
          "Change R1 on the input side.");
    case Cause::ShortedInput:
      if (box == Box::R1) {
        return QObject::tr(
            "R1 on the input side is 0 \u03a9 and shorts the input, so no signal passes and "
            "there is no level ratio. Change R1 on the input side.");
      }
      return QObject::tr(
          "R2 cancels the output side of the network and shorts the input, so there is no level "
          "ratio. Change R2.");
    case Cause::ShortedOutput:
      if (box == Box::R3) {
        return QObject::tr(
            "R1 on the output side is 0 \u03a9 and shorts the output: no signal reaches the load, "
            "so there is no level ratio in dB. Change R1 on the output side.");
      }
      return QObject::tr(
          "The system impedance is 0 \u03a9 and shorts the output: no signal reaches the load, so "
          "there is no level ratio in dB. Change the System Impedance (Ohms).");
    case Cause::NegativeVoltageRatio:
      if (box == Box::R1) {
        return QObject::tr(
            "These values turn the output upside down (a negative voltage ratio), which has no "
            "level in dB.");
      }
      return QObject::
          tr("The negative value in %1 turns the output upside down (a negative voltage ratio), "
             "which has no level in dB. Use a positive value in %1.")
              .arg(called);
    case Cause::Arithmetic:
      break;
  }
  return QObject::tr("The calculation cannot be completed with these values. Check %1.")
      .arg(called);
}

}  // namespace

QString BoxCalled(Box box) {
  return FromView(layout::Row(box).called);
}

QString FailureDetail(const CalcError& error, const QString& typed) {
  if (!error.box()) {
    return QObject::tr("The calculation cannot be completed with these values.");
  }
  const Box box = *error.box();
  const QString detail = WhatWentWrong(error, box, typed);
  const bool unreadable =
      error.cause() == Cause::TextNotANumber || error.cause() == Cause::NumberOutOfRange;
  return unreadable ? detail + ' ' + Example(box) : detail;
}

void ReportFailure(QWidget* window, const CalcError& error, const QString& typed) {
  const QString title = window->windowTitle();
  QMessageBox report(QMessageBox::Warning, title, QString::fromUtf8(error.what()), QMessageBox::Ok,
                     window);
  report.setInformativeText(FailureDetail(error, typed));
  // A message box sizes itself to its text; a window manager then cuts a longer title short.
  // Room for the title in a title bar's larger font, and for the frame's icon and buttons,
  // keeps it whole.
  constexpr int kTitleBarButtons = 200;
  const int titleWidth = report.fontMetrics().horizontalAdvance(title) * 3 / 2 + kTitleBarButtons;
  if (auto* grid = qobject_cast<QGridLayout*>(report.layout())) {
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  report.exec();
}

}  // namespace velnor
