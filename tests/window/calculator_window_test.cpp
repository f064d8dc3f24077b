/*
 * Drives the calculator window through Qt Test, opening a fresh window in each private slot and
 * finding its controls by the object names the layout table gives them. The slots check geometry,
 * texts, accessibility, painting, calculations, failure reports and translations. openWindow sets
 * the application font before building the window and waits for it to become active. setTexts
 * fills boxes, click presses a button while a timer reads and dismisses any modal report, and
 * verifyTexts compares boxes afterwards. cleanup restores the font saved in initTestCase and
 * removes every translator installed by speak, so each slot starts from the desktop's font and
 * language.
 */
#include "window/calculator_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "panel/control_table.h"
#include "panel/number_fitting.h"
#include "tests/support/box_changes.h"
#include "window/banner.h"
#include "window/qt_words.h"
#include "window/twips.h"
#include "window/value_box.h"
#include "window/wrapping_button.h"

namespace velnor {
namespace {

using layout::ControlKind;
using layout::kControls;

// The length is passed explicitly because a string_view need not end in a null character.
QString NameOf(const layout::Control& control) {
  return QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size()));
}

// Decoded as UTF-8 so that non-ASCII characters in the table compare equal with the widget's
// QString text.
QString TextOf(const layout::Control& control) {
  return QString::fromUtf8(control.text.data(), static_cast<qsizetype>(control.text.size()));
}

// A text with a letter of the English alphabet in it: in a made-up language of accented letters,
// a text the catalogues left out.
bool HasPlainLetters(const QString& text) {
  // Only ASCII a to z and A to Z count. Accented letters, Greek or any other script give false,
  // and so does an empty text.
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
  });
}

// The box texts that a test sets or expects, as "name=text" pairs.
using BoxTexts = QList<QPair<QString, QString>>;

// What the failure report showed, read while it was open.
struct Report {
  // Stays false when no visible modal message box turned up during the click; the three texts are
  // then empty.
  bool shown = false;
  QString title;
  QString text;
  // The box's informative text, which carries the report's explanation; text holds the headline.
  QString detail;
};

}  // namespace

// Qt Test runs each private slot as a test function. It calls initTestCase once first, cleanup
// after every function, and a slot's _data sibling beforehand to supply its rows.
class CalculatorWindowTest : public QObject {
  Q_OBJECT

 private:
  // The application font as found at start; openWindow replaces the application font, so cleanup
  // puts this one back.
  QFont defaultFont_;
  // Owns every translator installed during the current slot, so cleanup can uninstall them before
  // the vector frees them.
  std::vector<std::unique_ptr<QTranslator>> translators_;

  // Speaks the language of the catalogue at `path` (a resource or a file) until the case ends.
  void speak(const QString& path) {
    auto translator = std::make_unique<QTranslator>();
    // A catalogue that fails to load marks the slot failed and returns from speak without
    // installing anything.
    QVERIFY2(translator->load(path), qPrintable(path));
    // Installed before the window is opened, so the window's texts are translated as it builds
    // them; Qt searches the most recently installed translator first.
    QCoreApplication::installTranslator(translator.get());
    translators_.push_back(std::move(translator));
  }

  // What a screen reader is told once the button's calculation ends.
  static QString resultsSaid(const QWidget& window, const QString& button) {
    // Static because the update handler is a plain function pointer, and a lambda converted to one
    // cannot capture. It is cleared on each call so an earlier announcement cannot leak into this
    // one.
    static QString announced;
    announced.clear();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // While installed, the handler sees every accessibility update; only announcements are kept,
    // and a later one overwrites an earlier one.
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      if (event->type() == QAccessible::Announcement) {
        announced = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
      }
    });
    click(window, button);
    // Removing the handler right after the click restores Qt's own handling for everything that
    // follows.
    QAccessible::installUpdateHandler(nullptr);
#else
    click(window, button);
    // Before Qt 6.8 the button's description leads with the results, before its own.
    const QWidget* pressed = control<QWidget>(window, button);
    // The description is taken to hold the results, a two-character separator and then the
    // tooltip. With a 30-character tooltip, for example, the last 32 characters are dropped.
    announced = pressed->accessibleDescription().chopped(pressed->toolTip().size() + 2);
#endif
    return announced;
  }

  // A fontPixels of zero keeps the desktop's font; a positive value changes only the pixel size of
  // the saved default. The font is set application-wide before the window is constructed, so the
  // window is built under it.
  std::unique_ptr<CalculatorWindow> openWindow(int fontPixels = 0) {
    QFont font = defaultFont_;
    if (fontPixels > 0) {
      font.setPixelSize(fontPixels);
    }
    QApplication::setFont(font);
    auto window = std::make_unique<CalculatorWindow>();
    window->show();
    window->activateWindow();
    // Waiting for activation lets the focus and keyboard checks see this window focused. Where the
    // platform refuses activation, the slot goes on with a warning instead of failing.
    if (!QTest::qWaitForWindowActive(window.get())) {
      qWarning("window did not become active");
    }
    return window;
  }

  template <typename T>
  static T* control(const QWidget& window, const QString& name) {
    // findChild searches all descendants by object name. A missing control ends the whole run
    // through qFatal, because every caller dereferences the result at once.
    T* found = window.findChild<T*>(name);
    if (!found) {
      qFatal("no control %s", qPrintable(name));
    }
    return found;
  }

  // setText changes the text programmatically, so no key events are sent. Pairs are applied in
  // order, so a later pair for the same box wins.
  static void setTexts(const QWidget& window, const BoxTexts& texts) {
    for (const auto& [name, text] : texts) {
      control<QLineEdit>(window, name)->setText(text);
    }
  }

  // A failing QCOMPARE returns only from this helper, so the first mismatch is reported and the
  // remaining pairs are skipped, while the calling slot is still marked failed.
  static void verifyTexts(const QWidget& window, const BoxTexts& texts) {
    for (const auto& [name, text] : texts) {
      QCOMPARE(control<QLineEdit>(window, name)->text(), text);
    }
  }

  // Clicks the button; a failure report that opens is read and dismissed with its OK button.
  // The report is looked for until it is up: a native platform may run the first look before
  // the report has become the modal window.
  static Report click(const QWidget& window, const QString& button) {
    Report report;
    // The timer fires from the event loop that the message box's modal exec runs inside the click.
    // That is how a report opened during the button's handler is seen before mouseClick returns.
    QTimer dismiss;
    dismiss.setInterval(10);
    QObject::connect(&dismiss, &QTimer::timeout, [&report, &dismiss] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) {
        return;
      }
      // Stopped before OK is clicked, so closing the box cannot lead into a second poll.
      dismiss.stop();
      // Read while the box is still open, before its OK button closes it.
      report = {true, box->windowTitle(), box->text(), box->informativeText()};
      box->button(QMessageBox::Ok)->click();
    });
    dismiss.start();
    // mouseClick returns only after the button's handler, and any report it opened, has finished.
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
    dismiss.stop();
    // Delivers events posted by the calculation or by closing the report, such as focus changes,
    // before the caller inspects the window.
    QCoreApplication::processEvents();
    return report;
  }

 private slots:
  // Runs once before any slot, while the application still has the desktop's font.
  void initTestCase() {
    defaultFont_ = QApplication::font();
  }
  // Runs after every slot, passed or failed. Translators are uninstalled before clear destroys
  // them.
  void cleanup() {
    QApplication::setFont(defaultFont_);
    for (const auto& translator : translators_) {
      QCoreApplication::removeTranslator(translator.get());
    }
    translators_.clear();
  }

  // At a 9-pixel font the window keeps scale 1. There every rectangle is the table's twips divided
  // by 15 in integer division: a control at 1500 twips from the left sits at x = 100.
  void aSmallFontKeepsTheDrawingExact() {
    auto window = openWindow(9);
    QCOMPARE(window->layoutScale(), 1.0);
    // 503 by 341 is 7545 by 5115 twips divided by 15, the same proportions checked in the
    // large-font case.
    QCOMPARE(window->size(), QSize(503, 341));
    for (const auto& c : kControls) {
      const QRect expected(c.rect.left / 15, c.rect.top / 15, c.rect.width / 15,
                           c.rect.height / 15);
      QCOMPARE(control<QWidget>(*window, NameOf(c))->geometry(), expected);
    }
    QCOMPARE(control<QWidget>(*window, "Image1")->size(), QSize(446, 58));
  }

  void aLargeFontGrowsTheDrawingUnclipped() {
    // An 18-pixel font forces the scale above 1.5. Every rectangle is then the table's rectangle
    // passed through ToPixels at that scale, and the window keeps the 7545 to 5115 proportions
    // within 0.01.
    auto window = openWindow(18);
    const double scale = window->layoutScale();
    QVERIFY(scale > 1.5);
    QCOMPARE(window->size(), QSize(layout::ToPixels(layout::kClientWidth, scale),
                                   layout::ToPixels(layout::kClientHeight, scale)));
    QVERIFY(qAbs(window->width() / double(window->height()) - 7545.0 / 5115.0) < 0.01);
    for (const auto& c : kControls) {
      const QWidget* widget = control<QWidget>(*window, NameOf(c));
      QCOMPARE(widget->geometry(), layout::ToPixels(c.rect, scale));
      const QSize room = widget->size();
      // Each kind has its own fitting rule. Labels need their whole preferred size, boxes only the
      // height of their minimum hint, and buttons may wrap their caption onto two lines.
      switch (c.kind) {
        case ControlKind::TextLabel:
          QVERIFY2(widget->sizeHint().width() <= room.width(), c.name.data());
          QVERIFY2(widget->sizeHint().height() <= room.height(), c.name.data());
          break;
        case ControlKind::ValueBox:
          QVERIFY2(widget->minimumSizeHint().height() <= room.height(), c.name.data());
          break;
        case ControlKind::CommandButton:
          QVERIFY2(static_cast<const WrappingButton*>(widget)->captionFits(room, 2), c.name.data());
          break;
        // Pictures carry no caption to check here.
        case ControlKind::Picture:
          break;
      }
    }
  }

  void theDefaultFontFitsAtTheSmallestScale() {
    auto window = openWindow();
    const double scale = window->layoutScale();
    // At the desktop's font, the scale the window chose must fit every caption.
    QVERIFY(window->captionsFitAt(scale));
    // About one pixel of window width.
    const double pixelStep = layout::kTwipsPerPixel / layout::kClientWidth;
    // One pixel of window width less and something would no longer fit.
    if (scale > 1.0) {
      // At exactly 1.0 there is no smaller step to try, the table's own drawing being where the
      // loop below starts.
      QVERIFY(!window->captionsFitAt(scale - pixelStep));
    }
    // Nor does any smaller drawing, a pixel of window width at a time from the exact one.
    const long stepsAboveExact = std::lround((scale - 1.0) / pixelStep);
    // If the scale were 1.2 and the step 0.002, stepsAboveExact would be 100. The loop would try
    // 1.0, 1.002 and so on up to 1.198, and each of those must clip.
    for (long steps = 0; steps < stepsAboveExact; ++steps) {
      const double smaller = 1.0 + steps * pixelStep;
      QVERIFY2(!window->captionsFitAt(smaller), qPrintable(QString::number(smaller)));
    }
    // The check itself: a window an eighth of the size clips, at any font.
    QVERIFY(!window->captionsFitAt(scale / 8));
  }

  void controlsStartWithTheirTextsAndAlignment() {
    auto window = openWindow();
    for (const auto& c : kControls) {
      const QString name = NameOf(c);
      switch (c.kind) {
        case ControlKind::ValueBox: {
          const auto* box = control<QLineEdit>(*window, name);
          QCOMPARE(box->text(), TextOf(c));
          const Qt::Alignment expected =
              c.alignment == layout::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
          QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, expected);
          break;
        }
        case ControlKind::CommandButton:
          QCOMPARE(control<QAbstractButton>(*window, name)->text(), TextOf(c));
          break;
        case ControlKind::TextLabel: {
          const auto* label = control<QLabel>(*window, name);
          QCOMPARE(label->text(), TextOf(c));
          QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
          // Labels and pictures never take focus, which keeps them out of the tab order checked in
          // its own slot.
          QCOMPARE(label->focusPolicy(), Qt::NoFocus);
          break;
        }
        case ControlKind::Picture:
          QCOMPARE(control<QWidget>(*window, name)->focusPolicy(), Qt::NoFocus);
          break;
      }
    }
    // Pinned literally, double space between R1 and "and" included; the spoken name check later
    // collapses it through simplified.
    QCOMPARE(control<QAbstractButton>(*window, "SolveMine")->text(),
             QString("Solve for MY values of R1  and R2"));
  }

  void theWindowHasAFixedSizeAndOnlyACloseButton() {
    auto window = openWindow();
    QCOMPARE(window->objectName(), QString("Velnor"));
    QCOMPARE(window->windowTitle(), QString("Velnor Calculator"));
    // Minimum and maximum both equal to the size leave neither the user nor a layout able to
    // resize the window.
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
#ifdef Q_OS_WIN
    // As Windows itself has the window: no maximise box in its title bar, no border to drag.
    const LONG_PTR style = GetWindowLongPtrW(reinterpret_cast<HWND>(window->winId()), GWL_STYLE);
    // WS_SYSMENU gives the title bar its window menu and close box. WS_MAXIMIZEBOX and
    // WS_THICKFRAME would add the maximise box and the sizing border.
    QVERIFY(style & WS_SYSMENU);
    QVERIFY(!(style & WS_MAXIMIZEBOX));
    QVERIFY(!(style & WS_THICKFRAME));
#endif
  }

#ifdef Q_OS_WIN
  void theWindowIsDrawnAtTheDisplaysOwnScale() {
    auto window = openWindow();
    // Windows stretches the picture of a program that does not say it draws for the display's
    // scale itself, and blurs it; this one draws a pixel of its own for each of the display's.
    QVERIFY(IsProcessDPIAware());
    // The screen's device context gives the horizontal dots per inch Windows applies. 96 is its
    // 100 % setting, so at 144 dpi the window must report a device pixel ratio of 1.5.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    QCOMPARE(window->devicePixelRatio(), dpi / 96.0);
  }
#endif

  void screenReadersHearWhatEachControlHolds() {
    auto window = openWindow();
    // queryAccessibleInterface returns the interface that the platform's accessibility bridge
    // reads for the widget.
    QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
    QAccessibleInterface* banner =
        QAccessible::queryAccessibleInterface(control<QWidget>(*window, "Image1"));
    QCOMPARE(banner->role(), QAccessible::Graphic);
    QVERIFY(!banner->text(QAccessible::Description).isEmpty());
    for (const auto& c : kControls) {
      // Only controls that the table gives a spoken name are compared with it.
      if (c.spokenName.empty()) {
        continue;
      }
      const auto* widget = control<QWidget>(*window, NameOf(c));
      QCOMPARE(widget->accessibleName(),
               QString::fromUtf8(c.spokenName.data(), c.spokenName.size()));
      QVERIFY(!widget->accessibleDescription().isEmpty());
      // A focusable control's tooltip must equal its accessible description, so hovering and a
      // screen reader give the same help; unfocusable controls need only the description.
      if (widget->focusPolicy() != Qt::NoFocus) {
        QCOMPARE(widget->toolTip(), widget->accessibleDescription());
      }
    }
    // Every box is spoken of by the caption beside it, then what it is, and by nothing else: a
    // label tied to it would be said first, the caption twice. Every button by its caption.
    for (const auto& c : kControls) {
      QWidget* widget = control<QWidget>(*window, NameOf(c));
      if (c.kind == ControlKind::CommandButton) {
        // simplified collapses runs of white space, such as the double space in SolveMine's
        // caption, so the spoken name matches the caption read as one phrase.
        QCOMPARE(widget->accessibleName(), TextOf(c).simplified());
        QVERIFY(!widget->toolTip().isEmpty());
      }
      // standsBy names the box a label captions; Row turns that box into the table row whose name
      // finds it in the window.
      if (c.kind == ControlKind::TextLabel && c.standsBy) {
        QWidget* box = control<QWidget>(*window, NameOf(layout::Row(*c.standsBy)));
        QVERIFY2(box->accessibleName().startsWith(TextOf(c)), qPrintable(box->accessibleName()));
        QVERIFY(!box->toolTip().isEmpty());
        // An empty Label relation means no label widget is tied to the box. Such a label would
        // make a reader say the caption before a name that already starts with it.
        QVERIFY2(
            QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label).isEmpty(),
            qPrintable(box->objectName()));
      }
    }
    // The two boxes captioned "R1" are told apart.
    QVERIFY(control<QWidget>(*window, "R1")->accessibleName().contains("input"));
    QVERIFY(control<QWidget>(*window, "R3")->accessibleName().contains("output"));
  }

  void theWindowShowsTheApplicationIcon() {
    auto window = openWindow();
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    // availableSizes lists the sizes the icon has pictures for; both a 48 and a 128 pixel square
    // must be there, and a missing one is named in the failure.
    for (int side : {48, 128}) {
      QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }
  }

  void tabCyclesTheBoxesAndButtonsInTheirOrder() {
    auto window = openWindow();
    // The window opens with Solve focused.
    QCOMPARE(QApplication::focusWidget(), control<QWidget>(*window, "Solve"));
    QStringList visited;
    // Nine presses visit the eight other focusable controls and land back on Solve, so the order
    // wraps around and the labels and the picture are passed over.
    for (int i = 0; i < 9; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({"R2", "R1", "R3", "Z0", "Loss", "Zin", "dB", "SolveMine", "Solve"}));
  }

  void theSchematicIsDrawnBeneathTheControls() {
    auto window = openWindow(9);
    // In the display's own pixels, as many to a window pixel as its scale asks.
    const QImage picture = window->grab().toImage();
    const double devicePixels = window->devicePixelRatio();
    const QColor ink = window->palette().color(QPalette::WindowText);
    const QColor paper = window->palette().color(QPalette::Window);
    QVERIFY(ink != paper);
    // A point within one pixel of any control's rectangle at scale 1 is skipped, since a control
    // may be painted over the line there. Sample points are divided back from device pixels before
    // the check.
    auto covered = [&](QPoint point) {
      for (const auto& c : kControls) {
        if (layout::ToPixels(c.rect, 1.0).adjusted(-1, -1, 1, 1).contains(point)) {
          return true;
        }
      }
      return false;
    };
    int sampled = 0;
    for (const auto& line : layout::kLines) {
      // Each line is sampled at both ends and at its middle, in device pixels, because the grab
      // holds one pixel per device pixel.
      const QPoint from = layout::ToPixels(line.x1, line.y1, devicePixels);
      const QPoint to = layout::ToPixels(line.x2, line.y2, devicePixels);
      for (const QPoint point : {from, (from + to) / 2, to}) {
        if (!covered(point / devicePixels)) {
          QVERIFY2(picture.pixelColor(point) == ink, line.name.data());
          ++sampled;
        }
      }
    }
    // Requiring at least 30 uncovered samples stops controls that hide most line points from
    // letting the check pass with few or none compared.
    QVERIFY(sampled >= 30);
    // Beside the top conductor the window is bare: the line is 2 pixels grown by the display's
    // scale, in one band, not a smear.
    const int x = layout::ToPixels(1500, devicePixels);
    // 1500 and the run from 990 to 1170 are twips, giving a vertical run of pixels across the top
    // conductor. Each pixel is written as '#' for ink or '.' for paper; any blended colour fails.
    QString across;
    for (int y = layout::ToPixels(990, devicePixels); y <= layout::ToPixels(1170, devicePixels);
         ++y) {
      const QColor colour = picture.pixelColor(x, y);
      QVERIFY(colour == ink || colour == paper);
      across += colour == ink ? '#' : '.';
    }
    // At a device pixel ratio of 1.5 the run must hold lround(3.0) = 3 ink pixels.
    QCOMPARE(across.count('#'), std::lround(2 * devicePixels));
    // A string of that many '#' in a row must occur, so the ink forms one unbroken band.
    QVERIFY2(across.contains(QString(across.count('#'), '#')), qPrintable(across));
    // Where a box lies over a line, the box wins: R2's face covers the top conductor's end, even
    // where the style draws the face translucent.
    QVERIFY(picture.pixelColor(layout::ToPixels(3060, 1080, devicePixels)) != ink);
    // With R2's base made transparent, the same point must show the window's paper. The window
    // leaves the line out beneath the box instead of relying on the box's face to hide it.
    QPalette clear = control<QWidget>(*window, "R2")->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    control<QWidget>(*window, "R2")->setPalette(clear);
    const QImage seenThrough = window->grab().toImage();
    QCOMPARE(seenThrough.pixelColor(layout::ToPixels(3060, 1080, devicePixels)), paper);
  }

  // Each row gives the buttons clicked in order, the box texts set first, and the box texts
  // expected after; boxes not named keep what the window opened with.
  void buttonsRunTheCalculations_data() {
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<BoxTexts>("before");
    QTest::addColumn<BoxTexts>("after");
    QTest::newRow("design from the initial texts")
        << QStringList{"Solve"} << BoxTexts{}
        << BoxTexts{{"R1", "292.4"}, {"R2", "17.61"}, {"R3", "292.4"}, {"dB", "3"}};
    QTest::newRow("analysis of the initial texts")
        << QStringList{"SolveMine"} << BoxTexts{} << BoxTexts{{"Zin", "50.59"}, {"Loss", "-3.05"}};
    // Analysing the 6 dB design must give back 50 and -6 from the rounded resistor values that the
    // design wrote.
    QTest::newRow("6 dB design, then its analysis")
        << QStringList{"Solve", "SolveMine"} << BoxTexts{{"dB", "6"}}
        << BoxTexts{
               {"R1", "150.48"}, {"R2", "37.35"}, {"R3", "150.48"}, {"Zin", "50"}, {"Loss", "-6"}};
    // dB is limited: the box is rewritten to 40 and the design is made for 40 dB, which its
    // analysis confirms.
    QTest::newRow("50 dB is limited to 40")
        << QStringList{"Solve", "SolveMine"} << BoxTexts{{"dB", "50"}}
        << BoxTexts{{"dB", "40"},    {"R1", "51.01"}, {"R2", "2499.75"},
                    {"R3", "51.01"}, {"Zin", "50"},   {"Loss", "-40"}};
    // Both a trailing unit word and a decimal comma are read: 200,0 is taken as 200.
    QTest::newRow("typed values with a unit and a comma")
        << QStringList{"SolveMine"} << BoxTexts{{"R1", "100 ohm"}, {"R2", "50"}, {"R3", "200,0"}}
        << BoxTexts{{"Zin", "47.37"}, {"Loss", "-7.04"}};
  }

  void buttonsRunTheCalculations() {
    QFETCH(QStringList, buttons);
    QFETCH(BoxTexts, before);
    QFETCH(BoxTexts, after);
    auto window = openWindow();
    setTexts(*window, before);
    for (const QString& button : buttons) {
      // Every click must pass without a report, and the expected texts are compared only once all
      // buttons have run.
      QVERIFY(!click(*window, button).shown);
    }
    verifyTexts(*window, after);
  }

  // headline is the report's text and detail its informative text. offendingBox is the box that
  // must hold focus afterwards. after is the texts that stand once the report is dismissed,
  // showing what the click wrote before failing and what it left alone.
  void failuresAreReportedAndWhatWasWrittenStays_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<BoxTexts>("before");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("offendingBox");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<BoxTexts>("after");
    // After a design that fails, the resistor boxes still hold 300, 18 and 300, so nothing of the
    // failed design is written.
    QTest::newRow("letters in dB")
        << "Solve" << BoxTexts{{"dB", "three"}} << "Not a number"
        << "dB"
        << "\u201cthree\u201d in Desired Attenuation (dB) is not a number. Type a number alone in "
           "Desired Attenuation (dB), such as 3, with no unit."
        << BoxTexts{{"dB", "three"}, {"R1", "300"}, {"R2", "18"}, {"R3", "300"}};
    // The 40 dB limit is written to dB before Z0 is found wrong, so dB shows 40 while the resistor
    // boxes are untouched.
    QTest::newRow("a unit in Z0 after the limit applied")
        << "Solve" << BoxTexts{{"dB", "50"}, {"Z0", "50 ohm"}} << "Not a number"
        << "Z0"
        << "\u201c50 ohm\u201d in System Impedance (Ohms) is not a number. Type a number alone in "
           "System Impedance (Ohms), such as 50, with no unit."
        << BoxTexts{{"dB", "40"}, {"R1", "300"}, {"R2", "18"}, {"R3", "300"}};
    // A text of one blank is reported as empty, and the analysis empties Zin and Loss instead of
    // leaving earlier results.
    QTest::newRow("empty Z0") << "SolveMine" << BoxTexts{{"Z0", " "}} << "Not a number"
                              << "Z0"
                              << "System Impedance (Ohms) is empty. Type a number alone in System "
                                 "Impedance (Ohms), such as 50, with no unit."
                              << BoxTexts{{"Zin", ""}, {"Loss", ""}};
    // A text of 100 x's is quoted as its first 29 followed by an ellipsis.
    QTest::newRow("a long text is shortened")
        << "Solve" << BoxTexts{{"dB", QString(100, 'x')}} << "Not a number"
        << "dB"
        << "\u201c" + QString(29, 'x') +
               "\u2026\u201d in Desired Attenuation (dB) is not a number. Type a number alone in "
               "Desired Attenuation (dB), such as 3, with no unit."
        << BoxTexts{{"R1", "300"}};
    QTest::newRow("0 dB")
        << "Solve" << BoxTexts{{"dB", "0"}} << "Division by zero"
        << "dB"
        << "A pad for 0\u00a0dB, or for an attenuation this close to 0\u00a0dB, would need shunt "
           "resistors of infinite value. Type an attenuation above 0\u00a0dB, such as 3."
        << BoxTexts{{"dB", "0"}, {"R1", "300"}, {"R2", "18"}, {"R3", "300"}};
    // Zin is written as 0 before the level fails, and Loss keeps the -1.5 set before the click.
    QTest::newRow("shorted input")
        << "SolveMine" << BoxTexts{{"R1", ""}, {"Loss", "-1.5"}} << "Division by zero"
        << "R1"
        << "R1 on the input side is empty, which counts as 0\u00a0\u03a9. It shorts the input, so "
           "no signal passes and there is no level ratio. Change R1 on the input side."
        << BoxTexts{{"Zin", "0"}, {"Loss", "-1.5"}};
    QTest::newRow("letters in the input shunt")
        << "SolveMine" << BoxTexts{{"R1", "abc"}} << "Division by zero"
        << "R1"
        << "R1 on the input side holds \u201cabc\u201d, which is not a number and counts as "
           "0\u00a0\u03a9. It shorts the input, so no signal passes and there is no level ratio. "
           "Change R1 on the input side."
        << BoxTexts{{"Zin", "0"}, {"Loss", ""}};
    QTest::newRow("0 ohms in the input shunt")
        << "SolveMine" << BoxTexts{{"R1", "0"}} << "Division by zero"
        << "R1"
        << "R1 on the input side is 0\u00a0\u03a9. It shorts the input, so no signal passes and "
           "there is no level ratio. Change R1 on the input side."
        << BoxTexts{{"Zin", "0"}, {"Loss", ""}};
    QTest::newRow("every resistor box empty")
        << "SolveMine" << BoxTexts{{"R1", ""}, {"R2", ""}, {"R3", ""}} << "Division by zero"
        << "R1"
        << "R1 on the input side is empty, which counts as 0\u00a0\u03a9. It shorts the input, so "
           "no signal passes and there is no level ratio. Change R1 on the input side."
        << BoxTexts{{"Zin", ""}, {"Loss", ""}};
    // With R2 and R3 both at 0, the failure is placed at R3, the output shunt, and the detail
    // explains how R2 carries the short to the input.
    QTest::newRow("output short carried to the input")
        << "SolveMine" << BoxTexts{{"R2", "0"}, {"R3", "0"}} << "Division by zero"
        << "R3"
        << "R1 on the output side is 0\u00a0\u03a9. It shorts the output, and R2, at "
           "0\u00a0\u03a9, carries that short to the input: no signal passes, so there is no level "
           "ratio. Change R1 on the output side."
        << BoxTexts{{"Zin", "0"}, {"Loss", ""}};
    QTest::newRow("empty series and output shunt")
        << "SolveMine" << BoxTexts{{"R2", ""}, {"R3", ""}} << "Division by zero"
        << "R3"
        << "R1 on the output side is empty, which counts as 0\u00a0\u03a9. It shorts the output, "
           "and R2, at 0\u00a0\u03a9, carries that short to the input: no signal passes, so there "
           "is no level ratio. Change R1 on the output side."
        << BoxTexts{{"Zin", "0"}, {"Loss", ""}};
    QTest::newRow("no load and no series resistor")
        << "SolveMine" << BoxTexts{{"Z0", "0"}, {"R2", "0"}} << "Division by zero"
        << "Z0"
        << "System Impedance (Ohms) is 0\u00a0\u03a9. It shorts the output, and R2, at "
           "0\u00a0\u03a9, carries that short to the input: no signal passes, so there is no level "
           "ratio. Type another value in System Impedance (Ohms)."
        << BoxTexts{{"Zin", "0"}, {"Loss", ""}};
    // With only Z0 at 0, the input impedance of 16.98 is still written before the level fails.
    QTest::newRow("no load")
        << "SolveMine" << BoxTexts{{"Z0", "0"}} << "Division by zero"
        << "Z0"
        << "System Impedance (Ohms) is 0\u00a0\u03a9. It shorts the output: no signal reaches the "
           "load, so there is no level ratio in dB. Type another value in System Impedance (Ohms)."
        << BoxTexts{{"Zin", "16.98"}, {"Loss", ""}};
    QTest::newRow("letters in the output shunt")
        << "SolveMine" << BoxTexts{{"R3", "abc"}} << "Division by zero"
        << "R3"
        << "R1 on the output side holds \u201cabc\u201d, which is not a number and counts as "
           "0\u00a0\u03a9. It shorts the output: no signal reaches the load, so there is no level "
           "ratio in dB. Change R1 on the output side."
        << BoxTexts{{"Zin", "16.98"}, {"Loss", ""}};
    QTest::newRow("every resistor huge")
        << "SolveMine" << BoxTexts{{"R1", "1e300"}, {"R2", "1e300"}, {"R3", "1e300"}}
        << "Number too large"
        << "R1"
        << "A result would be too large for the calculator. Use a smaller value in R1 on the "
           "input side."
        << BoxTexts{{"Zin", ""}, {"Loss", ""}};
    // -1e400 lies beyond the range of a double, so it is reported as too large rather than as not
    // a number.
    QTest::newRow("a negative number too large in size")
        << "Solve" << BoxTexts{{"Z0", "-1e400"}} << "Number too large"
        << "Z0"
        << "\u201c-1e400\u201d in System Impedance (Ohms) is too large in size for the "
           "calculator. Type a smaller number in System Impedance (Ohms), such as 50."
        << BoxTexts{{"R1", "300"}};
    // A digit separator such as the underscore is not accepted in a resistance.
    QTest::newRow("a number no read takes")
        << "SolveMine" << BoxTexts{{"R2", "1_000"}} << "Not a number"
        << "R2"
        << "\u201c1_000\u201d in R2 is not a number. Type a resistance such as 300, 4k7 or "
           "2.2\u00a0k\u03a9 in R2."
        << BoxTexts{{"Zin", ""}, {"Loss", ""}};
    QTest::newRow("shorted output")
        << "SolveMine" << BoxTexts{{"R3", "0"}} << "Division by zero"
        << "R3"
        << "R1 on the output side is 0\u00a0\u03a9. It shorts the output: no signal reaches the "
           "load, so there is no level ratio in dB. Change R1 on the output side."
        << BoxTexts{{"Zin", "16.98"}, {"Loss", ""}};
    // Against a system impedance of 50 Ω, a shunt of -50 Ω gives conductances 1/50 − 1/50 = 0, so
    // the parallel combination divides by zero.
    QTest::newRow("output shunt cancels the load")
        << "SolveMine" << BoxTexts{{"R3", "-50"}} << "Division by zero"
        << "R3"
        << "R1 on the output side cancels the system impedance: in parallel they divide by zero. "
           "Change R1 on the output side."
        << BoxTexts{{"Zin", ""}, {"Loss", ""}};
    QTest::newRow("negative series resistor")
        << "SolveMine" << BoxTexts{{"R2", "-60"}} << "No real result"
        << "R2"
        << "The negative value in R2 turns the output upside down (a negative voltage ratio), "
           "which has no level in dB. Use a positive value in R2."
        << BoxTexts{{"Zin", "-18.18"}, {"Loss", ""}};
    QTest::newRow("a resistor beyond any number")
        << "SolveMine" << BoxTexts{{"R3", "1e999"}} << "Number too large"
        << "R3"
        << "\u201c1e999\u201d in R1 on the output side is too large in size for the calculator. "
           "Type a resistance such as 300, 4k7 or 2.2\u00a0k\u03a9 in R1 on the output side."
        << BoxTexts{{"Zin", ""}, {"Loss", ""}};
    // Each input is within range, yet 0.001 dB pushes the shunt resistors far above Z0, and with
    // Z0 at 1e308 a result overflows a double.
    QTest::newRow("a result beyond any number")
        << "Solve" << BoxTexts{{"dB", "0.001"}, {"Z0", "1e308"}} << "Number too large"
        << "Z0"
        << "A result would be too large for the calculator. Use a smaller value in System "
           "Impedance (Ohms)."
        << BoxTexts{{"R1", "300"}};
  }

  void failuresAreReportedAndWhatWasWrittenStays() {
    QFETCH(QString, button);
    QFETCH(BoxTexts, before);
    QFETCH(QString, headline);
    QFETCH(QString, offendingBox);
    QFETCH(QString, detail);
    QFETCH(BoxTexts, after);
    auto window = openWindow();
    setTexts(*window, before);
    const Report report = click(*window, button);
    // Every failing row must show a report titled with the window's title.
    QVERIFY(report.shown);
    QCOMPARE(report.title, QString("Velnor Calculator"));
    QCOMPARE(report.text, headline);
    QCOMPARE(report.detail, detail);
    // No detail may name Z0 by its object name or R3 at all; boxes are named by their captions,
    // such as System Impedance (Ohms) or R1 on the output side.
    QVERIFY(!report.detail.contains(" Z0") && !report.detail.contains("R3"));
    verifyTexts(*window, after);
    // The focus is in the box to change, its text selected to be typed over.
    const auto* box = control<QLineEdit>(*window, offendingBox);
    // The report took activation away, so the window must have it back before focus is compared.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->focusWidget(), box);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->selectedText(), box->text());
    // The calculator is still there and answers the next click.
    setTexts(*window,
             {{"dB", "6"}, {"Z0", "50"}, {"R1", "150.48"}, {"R2", "37.35"}, {"R3", "150.48"}});
    QVERIFY(!click(*window, button).shown);
  }

  void returnPressesTheFocusedButton() {
    auto window = openWindow();
    for (const QString button : {"Solve", "SolveMine"}) {
      // The box the button writes, emptied first.
      const QString written = button == "Solve" ? "R2" : "Zin";
      setTexts(*window, {{written, ""}});
      auto* focused = control<QAbstractButton>(*window, button);
      focused->setFocus();
      // A non-empty box shows the press ran; the exact value depends on what Solve wrote on the
      // first pass.
      QTest::keyClick(focused, Qt::Key_Return);
      QVERIFY2(!control<QLineEdit>(*window, written)->text().isEmpty(), qPrintable(button));
    }
    setTexts(*window, {{"R2", ""}});
    control<QWidget>(*window, "Solve")->setFocus();
    // Keypad Enter and Space must press Solve too, each writing the 17.61 of the design from the
    // initial texts.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(control<QLineEdit>(*window, "R2")->text(), QString("17.61"));
    setTexts(*window, {{"R2", ""}});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(control<QLineEdit>(*window, "R2")->text(), QString("17.61"));
  }

  void theWindowFitsASmallScreenWithALargeFont() {
    auto window = openWindow(30);
    // availableGeometry leaves out the panels and task bars of the screen the window is on.
    const QSize available = window->screen()->availableGeometry().size();
    QVERIFY2(
        window->width() + 16 <= available.width() && window->height() + 48 <= available.height(),
        qPrintable(QString("%1x%2 on %3x%4")
                       .arg(window->width())
                       .arg(window->height())
                       .arg(available.width())
                       .arg(available.height())));
    // The controls took a smaller font, the largest at which every caption fits.
    const double scale = window->layoutScale();
    QVERIFY(window->captionsFitAt(scale));
    const int pixels = QFontInfo(window->font()).pixelSize();
    // The 30-pixel desktop font was reduced for the controls so the window fits the screen.
    QVERIFY(pixels < 30);
    QFont larger = window->font();
    larger.setPixelSize(pixels + 1);
    window->setFont(larger);
    // One pixel more at the same scale must clip, so the font chosen is the largest that fits.
    QVERIFY(!window->captionsFitAt(scale));
    // Uniform still: every control where the table puts it.
    for (const auto& c : kControls) {
      QCOMPARE(control<QWidget>(*window, NameOf(c))->geometry(), layout::ToPixels(c.rect, scale));
    }
    // Laid out where the captions fit in the desktop's font, the window takes that font again.
    window->setLayoutScale(6.0);
    QCOMPARE(QFontInfo(window->font()).pixelSize(), 30);
  }

  void linesKeepEvenWeightsAtAnyScale() {
    auto window = openWindow(9);
    window->setLayoutScale(1.25);
    const QImage picture = window->grab().toImage();
    // With a device pixel ratio of 2 the pixel scale is 2.5; lines are measured in these display
    // pixels.
    const double scale = 1.25 * window->devicePixelRatio();  // in the display's own pixels
    const QColor ink = window->palette().color(QPalette::WindowText);
    // The ink pixels in a row across a line, around where it crosses.
    auto thicknessAcross = [&](QPoint at, QPoint step) {
      // Counts ink pixels over 13 positions, six before and six after the point, along the step
      // direction.
      int count = 0;
      for (int i = -6; i <= 6; ++i) {
        count += picture.pixelColor(at + i * step) == ink;
      }
      return count;
    };
    QList<int> hatches;
    for (const auto& line : layout::kLines) {
      const QPoint from = layout::ToPixels(line.x1, line.y1, scale);
      const QPoint to = layout::ToPixels(line.x2, line.y2, scale);
      // A quarter of the way along, clear of the lines that meet it in the middle.
      const QPoint middle = from + (to - from) / 4;
      // A line that changes in both x and y is a hatch, measured horizontally. All six must come
      // out equally thick, whatever rounding their positions get.
      if (line.y1 != line.y2 && line.x1 != line.x2) {
        hatches << thicknessAcross(middle, QPoint(1, 0));
      } else if (QString(line.name.data()) == "Line3") {
        // 2 pixels grown by the scale: 3 at 100 %, 4 at 150 %, 5 at 200 %.
        QCOMPARE(thicknessAcross(middle, QPoint(1, 0)), std::lround(2 * scale));
      } else if (QString(line.name.data()) == "Line8") {
        // Line8 is measured vertically and must be the scale rounded, at least one pixel: a pixel
        // scale of 1.25 gives 1.
        QCOMPARE(thicknessAcross(middle, QPoint(0, 1)), std::max(1L, std::lround(scale)));
      }
    }
    QCOMPARE(hatches.size(), 6);
    QVERIFY2(std::all_of(hatches.begin(), hatches.end(), [&](int h) { return h == hatches[0]; }),
             qPrintable(QString::number(hatches[0])));
  }

  void theBannerTakesTheDesktopsColours() {
    auto window = openWindow();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    window->setPalette(dark);
    const QImage banner = control<QWidget>(*window, "Image1")->grab().toImage();
    double lightness = 0;
    for (int y = 0; y < banner.height(); ++y) {
      for (int x = 0; x < banner.width(); ++x) {
        // Sums HSL lightness over every pixel; an average below 0.35 means the banner followed the
        // dark palette instead of keeping light colours.
        lightness += banner.pixelColor(x, y).lightnessF();
      }
    }
    QVERIFY(lightness / (banner.width() * banner.height()) < 0.35);
  }

  void theBannerSubtitleIsLegibleInAnyPalette() {
    // Only Window, WindowText and Base are set; the placeholder colour keeps its default.
    QPalette darkFusion;  // a common dark palette: the placeholder colour left as it was
    darkFusion.setColor(QPalette::Window, QColor(53, 53, 53));
    darkFusion.setColor(QPalette::WindowText, Qt::white);
    darkFusion.setColor(QPalette::Base, QColor(42, 42, 42));
    QPalette lightUnset;
    lightUnset.setColor(QPalette::PlaceholderText, QColor(0xf0, 0xf0, 0xf0));  // as good as unset
    for (const QPalette& colours : {QApplication::palette(), darkFusion, lightUnset}) {
      const QColor subtitle = SubtitleColour(colours);
      // The subtitle colour must reach 4.5 to 1 against both the box base and the window
      // background, a common minimum for body text.
      QVERIFY(ContrastRatio(subtitle, colours.color(QPalette::Base)) >= 4.5);
      QVERIFY(ContrastRatio(subtitle, colours.color(QPalette::Window)) >= 4.5);
    }
    // 21 is the top of the contrast scale, reached only by black on white.
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
  }

  void captionsStandClearOfTheirBoxes() {
    // 0 keeps the desktop's font; the others set explicit pixel sizes.
    for (int fontPixels : {0, 11, 14, 18}) {
      auto window = openWindow(fontPixels);
      for (const auto& c : kControls) {
        if (c.kind != ControlKind::TextLabel || !c.standsBy) {
          continue;
        }
        const auto* label = control<QLabel>(*window, NameOf(c));
        const QRect box = control<QWidget>(*window, NameOf(layout::Row(*c.standsBy)))->geometry();
        // The caption's drawn end is the label's x plus the advance of its text in the label's
        // font, not the label's rectangle, which may reach past the box.
        const int captionEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        // Only captions that start left of their box are checked against the box's left edge.
        if (box.left() > label->x()) {
          QVERIFY2(captionEnd < box.left(), qPrintable(NameOf(c)));
        }
      }
    }
  }

  void aNumberWiderThanItsBoxIsNeverShownCut() {
    auto window = openWindow();
    // A 0.0001 dB pad at 1e6 Ω gives shunts of about 1.7e11 Ω, a text too long for the boxes at
    // the desktop's font.
    setTexts(*window, {{"Z0", "1e6"}, {"dB", "0.0001"}});
    QVERIFY(!click(*window, "Solve").shown);
    verifyTexts(*window, {{"R1", "173717792763.22"}, {"R3", "173717792763.22"}});
    // Focus moves to the window, so none of the boxes checked is the focused one.
    window->setFocus();
    for (const QString name : {"R1", "R2", "R3", "dB", "Z0"}) {
      const auto* box = control<ValueBox>(*window, name);
      const QString shown = box->shownText();
      // Whole, in a smaller font where need be, or its start with a sign that it goes on.
      QVERIFY2(shown == box->text() ||
                   (shown.endsWith(QChar(0x2026)) && box->text().startsWith(shown.chopped(1))),
               qPrintable(name + ": " + shown));
      // However far the text is shrunk, the shown font never goes below kSmallestLegiblePixels.
      QVERIFY(QFontInfo(box->shownFont()).pixelSize() >= fitting::kSmallestLegiblePixels);
      // A text wider than the box in its own font must be offered whole at the start of the
      // tooltip.
      if (QFontMetrics(box->font()).horizontalAdvance(box->text()) > box->width()) {
        QVERIFY2(box->toolTip().startsWith(box->text()), qPrintable(box->toolTip()));
      }
    }
    // With a very long text, its start and the sign.
    control<QLineEdit>(*window, "R2")->setText(QString(60, '9'));
    const auto* r2 = control<ValueBox>(*window, "R2");
    QVERIFY(r2->shownText().startsWith("99"));
    QVERIFY(r2->shownText().endsWith(QChar(0x2026)));
    // A number in exponent form keeps its exponent; only the digits before it are cut.
    control<QLineEdit>(*window, "R2")->setText("-8.68588963806503655305e+17");
    QVERIFY2(r2->shownText().startsWith("-8.") &&
                 r2->shownText().endsWith(QString(QChar(0x2026)) + "e+17"),
             qPrintable(r2->shownText()));
  }

  void aLongNumberIsShownWholeOrCutAndFits_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("exponent");  // kept whole wherever the number is cut
    QTest::newRow("a point") << "173717792763.22"
                             << "";
    QTest::newRow("a comma") << "173717792763,22"
                             << "";
    QTest::newRow("an exponent") << "-8.68588963806503655305e+17"
                                 << "e+17";
    QTest::newRow("a small exponent") << "1.2345678901234567E-300"
                                      << "E-300";
    QTest::newRow("no digits after e") << "123456789012345678e"
                                       << "";
    // A minus sign and an omega from beyond ASCII, cut like any other characters.
    QTest::newRow("beyond ASCII") << QString::fromUtf8("\u22124700000000000 k\u03a9") << "";
    QTest::newRow("sixty nines") << QString(60, '9') << "";
  }

  void aLongNumberIsShownWholeOrCutAndFits() {
    QFETCH(QString, number);
    QFETCH(QString, exponent);
    // Built on its own, outside any window, so its width can be set freely.
    ValueBox box{QString(), QString()};
    box.show();
    QFont font = box.font();
    font.setPixelSize(13);
    box.setFont(font);
    QFont larger = font;
    larger.setPixelSize(20);
    box.setText(number);
    // What the box shows with the font it has, after each change of size and of font.
    const auto check = [&box, &number, &exponent](const QString& where) {
      // The box's real text never changes; only what it shows does.
      QCOMPARE(box.text(), number);
      const QString shown = box.shownText();
      const int pixels = QFontInfo(box.shownFont()).pixelSize();
      const int room = box.textArea().width();
      // Measured in the font actually used for drawing, against the text area's width rather than
      // the whole box.
      const bool fits = QFontMetrics(box.shownFont()).horizontalAdvance(shown) <= room;
      const QString at = where + ": \"" + shown + "\" at " + QString::number(pixels) + " px in " +
                         QString::number(room) + " px";
      // Whole in the box's own font wherever that holds it.
      if (QFontMetrics(box.font()).horizontalAdvance(number) <= room) {
        QVERIFY2(shown == number && box.shownFont() == box.font(), qPrintable(at));
      }
      if (shown == number) {
        QVERIFY2(fits, qPrintable(at));
        QVERIFY2(box.shownFont() == box.font() || pixels >= fitting::kSmallestLegiblePixels,
                 qPrintable(at));
        return;
      }
      // Cut: its start, the sign that it goes on, and the exponent whole; from the smallest size
      // the mark allows, so never larger than the box's own font.
      const QString end = QString(QChar(0x2026)) + exponent;
      QVERIFY2(shown.endsWith(end), qPrintable(at));
      const QString start = shown.chopped(end.size());
      QVERIFY2(!start.isEmpty() && number.startsWith(start), qPrintable(at));
      QVERIFY2(
          pixels >= fitting::kSmallestLegiblePixels && pixels <= QFontInfo(box.font()).pixelSize(),
          qPrintable(at));
      // It fits, unless even its first character with the sign and exponent cannot.
      QVERIFY2(fits || start.size() == 1, qPrintable(at));
      // The longest start that fits: one more character would not.
      if (start.size() < number.size() - exponent.size()) {
        // Only tried while a longer start is possible: when the start already holds every
        // character before the exponent, nothing is left to add.
        const QString longer = number.left(start.size() + 1) + end;
        QVERIFY2(QFontMetrics(box.shownFont()).horizontalAdvance(longer) > room, qPrintable(at));
      }
      QVERIFY2(box.toolTip().startsWith(number), qPrintable(at));
    };
    // Widths from 220 down to 40 in steps of 3, 61 in all. Each is checked in the 13-pixel font
    // and again in the 20-pixel font, so both a change of size and a change of font are followed.
    for (int width = 220; width >= 40; width -= 3) {
      // The height is the box's own preferred height, so only the width limits the text.
      box.resize(width, box.sizeHint().height());
      check(QStringLiteral("%1 px wide").arg(width));
      box.setFont(larger);
      check(QStringLiteral("%1 px wide, a larger font").arg(width));
      box.setFont(font);
    }
  }

  void eachBoxChangesOnceToWhatItShows() {
    auto window = openWindow();
    QStringList changes;
    for (Box box : kAllBoxes) {
      const auto* edit = control<QLineEdit>(*window, NameOf(layout::Row(box)));
      // Connected before either click, so any intermediate value written to a box would show up as
      // an extra entry.
      connect(edit, &QLineEdit::textChanged, this, [&changes, edit](const QString& text) {
        changes.append(edit->objectName() + '=' + text);
      });
    }
    // SolveMine runs first, so its two boxes come first in the expected list, then the three that
    // Solve writes.
    QVERIFY(!click(*window, "SolveMine").shown);
    QVERIFY(!click(*window, "Solve").shown);
    // No unrounded step on the way, for the desktop or a screen reader to see.
    QCOMPARE(changes, QStringList({"Zin=50.59", "Loss=-3.05", "R1=292.4", "R2=17.61", "R3=292.4"}));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Without announcements, the button's description leads with its latest results.
    QCOMPARE(control<QWidget>(*window, "SolveMine")->accessibleDescription().section(". ", 0, 0),
             QString("Input Z 50.59, Loss in dB -3.05"));
    QCOMPARE(control<QWidget>(*window, "Solve")->accessibleDescription().section(". ", 0, 0),
             QString("R1 292.4, R2 17.61"));
#endif
  }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  void resultsAreAnnouncedToAScreenReader() {
    auto window = openWindow();
    // What the window sends to the screen reader, as the platform's accessibility bridge would
    // take it: AT-SPI on Linux, UI Automation on Windows.
    static QStringList announced;
    // Static for the same reason as in resultsSaid: the handler is a function pointer and cannot
    // capture.
    announced.clear();
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      if (event->type() == QAccessible::Announcement) {
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        // Politeness is appended to each message, so the comparison also shows that results are
        // announced politely rather than interrupting.
        announced << announcement->message() +
                         (announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite
                              ? ", politely"
                              : ", interrupting");
      }
    });
    const bool solved = !click(*window, "Solve").shown;
    // Analysing the values Solve just wrote gives 50 and -3, not the 50.59 and -3.05 of the
    // initial texts.
    const bool analysed = !click(*window, "SolveMine").shown;
    // 0 dB makes Solve fail with a report.
    setTexts(*window, {{ "dB", "0" }});
    const bool failed = click(*window, "Solve").shown;
    QAccessible::installUpdateHandler(nullptr);
    // Checked only after the handler is removed, so a failing check cannot leave it installed for
    // later slots.
    QVERIFY(solved && analysed && failed);
    // Each result once, and nothing for a failure: its report is spoken as an alert.
    QCOMPARE(announced,
             QStringList({"R1 292.4, R2 17.61, politely", "Input Z 50, Loss in dB -3, politely"}));
  }
#endif

  // In the desktop's language, as its engineers write it; the words written out by hand.
  void speaksTheDesktopsLanguage_data() {
    // Each row gives a language code, Label1's caption, the start of Z0's spoken name, Solve's
    // caption, the announced analysis results, a failure headline, a part of its detail, and Qt's
    // own word for Cancel.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spokenName");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("qtCancel");
    // German quotes the typed text and the box name with low opening and high closing marks.
    QTest::newRow("German") << "de"
                            << "Systemimpedanz (Ohm)"
                            << "Systemimpedanz (Ohm)"
                            << "Exakte Werte berechnen"
                            << "Z Eing. 50.59, Verlust (dB) -3.05"
                            << "Keine Zahl"
                            << "\u201eabc\u201c im Feld \u201eSystemimpedanz (Ohm)\u201c ist keine "
                               "Zahl."
                            << "Abbrechen";
    QTest::newRow("Japanese")
        << "ja"
        << "\u7279\u6027\u30a4\u30f3\u30d4\u30fc\u30c0\u30f3\u30b9(\u03a9)"
        << "\u7279\u6027\u30a4\u30f3\u30d4\u30fc\u30c0\u30f3\u30b9(\u03a9)"
        << "\u6b63\u78ba\u306a\u5024\u3092\u8a08\u7b97"
        << "\u5165\u529bZ 50.59, \u640d\u5931(dB) -3.05"
        << "\u6570\u5024\u3067\u306f\u3042\u308a\u307e\u305b\u3093"
        << "\u300cabc\u300d\u306f\u6570\u5024\u3067\u306f\u3042\u308a\u307e\u305b\u3093\u3002"
        << "\u30ad\u30e3\u30f3\u30bb\u30eb";
  }

  void speaksTheDesktopsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, spokenName);
    QFETCH(QString, button);
    QFETCH(QString, results);
    QFETCH(QString, headline);
    QFETCH(QString, detail);
    QFETCH(QString, qtCancel);
    // The program's catalogue and Qt's own are both installed before the window opens; cleanup
    // removes them.
    speak(":/translations/velnor_" + language);
    speak(":/translations/qtbase_" + language);
    auto window = openWindow();
    QCOMPARE(control<QLabel>(*window, "Label1")->text(), caption);
    QVERIFY2(control<QWidget>(*window, "Z0")->accessibleName().startsWith(spokenName),
             qPrintable(control<QWidget>(*window, "Z0")->accessibleName()));
    QCOMPARE(control<QAbstractButton>(*window, "Solve")->text(), button);
    // Translated captions must still fit at the scale the window chose.
    QVERIFY(window->captionsFitAt(window->layoutScale()));
    QCOMPARE(resultsSaid(*window, "SolveMine"), results);
    setTexts(*window, {{"Z0", "abc"}});
    const Report report = click(*window, "Solve");
    QVERIFY(report.shown);
    QCOMPARE(report.text, headline);
    // Only a part of the detail is pinned, hence contains rather than equality.
    QVERIFY2(report.detail.contains(detail), qPrintable(report.detail));
    // Qt's own words in the language too, as on the buttons of Qt's dialogs.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);
  }

  // A made-up language, every text accented and about 40 % longer: a text still in plain letters
  // was left out of the catalogues, and every caption must still fit, at any font size.
  void aLongerLanguageIsShownWholeAndComplete_data() {
    // Row 0 keeps the desktop's font; the others set explicit pixel sizes.
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("desktop's font") << 0;
    QTest::newRow("11 px") << 11;
    QTest::newRow("14 px") << 14;
    QTest::newRow("20 px") << 20;
  }

  void aLongerLanguageIsShownWholeAndComplete() {
    QFETCH(int, fontPixels);
    // This catalogue replaces every text, so HasPlainLetters finds any text it does not cover.
    speak(QStringLiteral(":/made-up/velnor_qps"));
    auto window = openWindow(fontPixels);
    const double scale = window->layoutScale();
    QVERIFY(window->captionsFitAt(scale));
    for (const auto& c : kControls) {
      const QWidget* widget = control<QWidget>(*window, NameOf(c));
      const QSize room = widget->size();
      if (c.kind == ControlKind::TextLabel) {
        const auto* label = static_cast<const QLabel*>(widget);
        QVERIFY2(!HasPlainLetters(label->text()), qPrintable(label->text()));
        QVERIFY2(label->sizeHint().width() <= room.width(), qPrintable(label->text()));
      }
      if (c.kind == ControlKind::CommandButton) {
        const auto* button = static_cast<const WrappingButton*>(widget);
        QVERIFY2(!HasPlainLetters(button->text()), qPrintable(button->text()));
        QVERIFY2(button->captionFits(room, 2), qPrintable(button->text()));
      }
      // Spoken names and descriptions must come from the catalogue as well.
      for (const QString& spoken : {widget->accessibleName(), widget->accessibleDescription()}) {
        QVERIFY2(!HasPlainLetters(spoken), qPrintable(spoken));
      }
    }
    QVERIFY(!HasPlainLetters(resultsSaid(*window, "SolveMine")));
    // A report, but for the text typed, which stays as typed.
    setTexts(*window, {{"R1", "abc"}});
    // The typed abc is quoted back in the detail, so it is removed before looking for untranslated
    // letters.
    const Report report = click(*window, "SolveMine");
    QVERIFY(report.shown);
    QVERIFY2(!HasPlainLetters(report.text), qPrintable(report.text));
    QVERIFY2(!HasPlainLetters(QString(report.detail).remove("abc")), qPrintable(report.detail));
  }

  void hostileTextsNeverBreakTheCalculator() {
    auto window = openWindow();
    FormFields& fields = window->formFields();
    // The texts the window opened with, restored before each attempt so that one hostile text
    // cannot carry over into the next.
    const checks::BoxSnapshot initial = checks::Snapshot(fields);
    // Typed or pasted into the box, as a person would: the box holds it as its text.
    auto type = [&](Box box, const std::string& text) {
      // BoxName gives the object name of each Box in the window.
      control<QLineEdit>(*window, QString::fromUtf8(BoxName(box).data(), BoxName(box).size()))
          ->setText(QString::fromStdString(text));
    };
    auto tryBoth = [&](const std::vector<Box>& boxes, const std::string& hostile) {
      for (const QString button : {"Solve", "SolveMine"}) {
        for (Box box : kAllBoxes) {
          type(box, initial[static_cast<std::size_t>(box)]);
        }
        for (Box box : boxes) {
          type(box, hostile);
        }
        const checks::BoxSnapshot before = checks::Snapshot(fields);
        const Report report = click(*window, button);
        // BrokenRule receives which button ran, the boxes before and after, and whether a report
        // showed, and returns a description of any rule broken.
        const auto broken =
            checks::BrokenRule(button == "Solve", before, checks::Snapshot(fields), report.shown);
        QVERIFY2(!broken, qPrintable(button + ": " + QString::fromStdString(broken.value_or(""))));
        // The window must still be shown after every attempt.
        QVERIFY(window->isVisible());
      }
    };
    // Each hostile text is tried with both buttons, first in every box at once and then in one box
    // at a time.
    for (const std::string& hostile : checks::HostileTexts()) {
      tryBoth(std::vector<Box>(kAllBoxes.begin(), kAllBoxes.end()), hostile);
      for (Box box : kAllBoxes) {
        tryBoth({box}, hostile);
      }
    }
  }
};

}  // namespace velnor

// QTEST_MAIN creates a QApplication, so the widgets, fonts and screens above are real, and runs
// the private slots in the order they are declared. The moc output is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(velnor::CalculatorWindowTest)
#include "calculator_window_test.moc"
