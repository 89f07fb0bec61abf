#include "app/gui/FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace velmora {

namespace {

constexpr const char* kVariable = "VELMORA_REPORT_FIRST_PAINT";

// Watches the paint events of the main window and its children; the report
// is queued, so it follows the paint and the flush to the screen.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& window, bool quit) : QObject(&window), window_(window), quit_(quit) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || done_) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) return false;
    done_ = true;
    QTimer::singleShot(0, this, [this] {
      std::fputs("first paint\n", stderr);
      std::fflush(stderr);
      if (quit_) QCoreApplication::exit(0);
    });
    return false;
  }

 private:
  QWidget& window_;
  bool quit_;
  bool done_ = false;
};

}  // namespace

void ReportFirstPaint(QWidget& mainWindow) {
  if (!qEnvironmentVariableIsSet(kVariable)) return;
  const bool quit = qEnvironmentVariable(kVariable) == QLatin1String("quit");
  QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(mainWindow, quit));
}

}  // namespace velmora
