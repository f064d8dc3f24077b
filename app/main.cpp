#include <QApplication>

#include "window/calculator_window.h"
#include "window/qt_words.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The launcher's name, velnor.desktop: a Wayland compositor matches the window to its launcher
  // and icon by it, and X11 desktops read it from the window's class.
  QGuiApplication::setDesktopFileName(QStringLiteral("velnor"));
  velnor::SpeakTheDesktopsLanguage(application);
  velnor::CalculatorWindow window;
  window.show();
  return application.exec();
}
