#include "window/failure_report.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

#include "calc/number_text.h"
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

// What to type instead: a number alone in the top boxes, within the design's range for the
// attenuation; a resistance in a resistor box.
QString Example(Box box, Cause cause) {
  const QString called = BoxCalled(box);
  if (IsResistor(box)) {
    return QObject::tr("Type a resistance such as 300, 4k7 or 2.2 k\u03a9 in %1.").arg(called);
  }
  const QString example = box == Box::dB ? QStringLiteral("3") : QStringLiteral("50");
  if (cause == Cause::NumberOutOfRange) {
    return QObject::tr("Type a smaller number in %1, such as %2.").arg(called, example);
  }
  return QObject::tr("Type a number alone in %1, such as %2, with no unit.").arg(called, example);
}

// The box as the screen shows it, at the start of a sentence: "… is empty", "… holds “abc”, which
// is not a number and counts as 0 Ω", "… is 0 Ω", "… holds “0.001”".
QString AsShown(Box box, const QString& typed) {
  const QString called = BoxCalled(box);
  if (typed.trimmed().isEmpty()) {
    return QObject::tr("%1 is empty, which counts as 0 \u03a9,").arg(called);
  }
  double value = 0;
  try {
    value = LeadingNumber(typed.toStdString());
  } catch (const CalcError&) {
    value = -1;  // no number any read takes; not 0 Ω
  }
  if (value == 0 && !typed.contains(QRegularExpression(QStringLiteral("\\d")))) {
    return QObject::tr("%1 holds %2, which is not a number and counts as 0 \u03a9,")
        .arg(called, Quoted(typed));
  }
  if (value == 0) {
    return QObject::tr("%1 is 0 \u03a9").arg(called);
  }
  return QObject::tr("%1 holds %2").arg(called, Quoted(typed));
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
      return QObject::tr("%1 in %2 is too large in size for the calculator.")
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
                 "%1 cancels the system impedance: in parallel they divide by zero. Change %1.")
          .arg(called);
    case Cause::InputShuntCancelsRest:
      return QObject::tr(
                 "%1 cancels the rest of the network: in parallel they divide by zero. Change %1.")
          .arg(called);
    case Cause::ShortedInput:
      if (box == Box::R1) {
        return QObject::tr(
                   "%1 and shorts the input, so no signal passes and there is no level ratio. "
                   "Change %2.")
            .arg(AsShown(box, typed), called);
      }
      return QObject::tr(
                 "%1 cancels the output side of the network and shorts the input, so there is no "
                 "level ratio. Change %1.")
          .arg(called);
    case Cause::OutputShortAtInput:
      if (box == Box::R3) {
        return QObject::tr(
                   "%1 and shorts the output, and %3, at 0 \u03a9, carries that short to the "
                   "input: no signal passes, so there is no level ratio. Change %2.")
            .arg(AsShown(box, typed), called, BoxCalled(Box::R2));
      }
      return QObject::tr(
                 "%1 is 0 \u03a9 and shorts the output, and %2, at 0 \u03a9, carries that short "
                 "to the input: no signal passes, so there is no level ratio. Type another value "
                 "in %1.")
          .arg(called, BoxCalled(Box::R2));
    case Cause::ShortedOutput:
      if (box == Box::R3) {
        return QObject::tr(
                   "%1 and shorts the output: no signal reaches the load, so there is no level "
                   "ratio in dB. Change %2.")
            .arg(AsShown(box, typed), called);
      }
      return QObject::tr(
                 "%1 is 0 \u03a9 and shorts the output: no signal reaches the load, so there is "
                 "no level ratio in dB. Type another value in %1.")
          .arg(called);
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
  return unreadable ? detail + ' ' + Example(box, error.cause()) : detail;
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
