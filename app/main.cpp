#include <QApplication>

#include "window/calculator_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  velnor::CalculatorWindow window;
  window.show();
  return application.exec();
}
