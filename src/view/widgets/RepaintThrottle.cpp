#include "view/widgets/RepaintThrottle.h"

namespace velmora {

RepaintThrottle::RepaintThrottle(std::function<void()> repaint, int intervalMs, QObject* parent)
    : QObject(parent), repaint_(std::move(repaint)), interval_(intervalMs) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Repaint(); });
}

void RepaintThrottle::Request() {
  if (timer_.isActive()) return;  // already held for the end of the interval
  if (!since_.isValid() || since_.elapsed() >= interval_) {
    Repaint();
    return;
  }
  timer_.start(static_cast<int>(interval_ - since_.elapsed()));
}

void RepaintThrottle::Flush() {
  if (!timer_.isActive()) return;
  timer_.stop();
  Repaint();
}

void RepaintThrottle::Repaint() {
  since_.restart();
  repaint_();
}

}  // namespace velmora
