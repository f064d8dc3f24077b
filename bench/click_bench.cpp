// A click on each button of the real window, from the mouse press to the boxes holding the
// results. Runs off screen unless a platform is chosen.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include "bench/ratio_report.h"
#include "window/calculator_window.h"

namespace {

void Click(QAbstractButton* button) {
  const QPointF centre = QRectF(button->rect()).center();
  const QPointF global = button->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  QApplication::sendEvent(button, &release);
}

void ClickButton(benchmark::State& state, const char* name) {
  velnor::CalculatorWindow window;
  window.show();
  QApplication::processEvents();
  auto* button = window.findChild<QAbstractButton*>(name);
  auto* result = window.findChild<QLineEdit*>(QString(name) == "Solve" ? "R2" : "Loss");
  for (auto _ : state) {
    Click(button);
    benchmark::DoNotOptimize(result->text());
    state.PauseTiming();
    QApplication::processEvents();  // the repaint, outside the measured time
    state.ResumeTiming();
  }
  if (result->text().isEmpty()) {
    state.SkipWithError("the click left no result");
  }
}

BENCHMARK_CAPTURE(ClickButton, Solve, "Solve");
BENCHMARK_CAPTURE(ClickButton, SolveMine, "SolveMine");

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  return velnor::bench::RunWithRatios(
      argc, argv, {{"ClickButton/Solve", "", 100}, {"ClickButton/SolveMine", "", 100}});
}
