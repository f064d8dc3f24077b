// Opens one window and, once it has painted for the first time, prints the monotonic clock, the
// window's size and the peak resident memory, then ends. `startup_probe calculator` opens the
// calculator, in the desktop's language; `startup_probe bare W H` a bare widget of that size, the
// floor for any Qt window; `startup_probe text W H` the same with one line of text, the floor for
// any window that shows text (its first text loads the fonts).
#include <sys/resource.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "window/calculator_window.h"
#include "window/qt_words.h"

namespace {

// Reports after the first paint event has been handled, then quits.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [this] { report(); });
    }
    return false;
  }

 private:
  void report() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "%lld %d %d %ld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
        window_->width(), window_->height(), usage.ru_maxrss);
    std::fflush(stdout);
    QApplication::quit();
  }
  QWidget* window_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  std::unique_ptr<QWidget> window;
  if (argc >= 4 && (std::strcmp(argv[1], "bare") == 0 || std::strcmp(argv[1], "text") == 0)) {
    window = std::make_unique<QWidget>();
    window->setFixedSize(std::atoi(argv[2]), std::atoi(argv[3]));
    if (std::strcmp(argv[1], "text") == 0) {
      new QLabel("Velnor Calculator", window.get());
    }
  } else {
    // As the program opens: in the desktop's language, its catalogues loaded first.
    velnor::SpeakTheDesktopsLanguage(application);
    window = std::make_unique<velnor::CalculatorWindow>();
  }
  FirstPaint firstPaint(window.get());
  window->show();
  return application.exec();
}
