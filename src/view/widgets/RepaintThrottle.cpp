/*
 * Spaces out the calls of a callback: Request calls it or starts the single-shot timer, and the
 * timeout or Flush ends the wait.
 */
#include "view/widgets/RepaintThrottle.h"

#include <algorithm>
#include <cmath>

namespace velmora {

RepaintThrottle::RepaintThrottle(std::function<void()> repaint, int intervalMs, QObject* parent)
    : QObject(parent), repaint_(std::move(repaint)), interval_(intervalMs) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Repaint(); });
}

int RepaintThrottle::FrameMilliseconds(double hertz) {
  if (!(hertz > 0)) return kFrameMilliseconds;
  // Rounded up: 60 Hz gives 16.67, so 17.
  return std::max(1, static_cast<int>(std::ceil(1000.0 / hertz)));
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
  // Restarted before the callback, so a request made inside it within the interval is held instead
  // of recursing.
  since_.restart();
  repaint_();
}

}  // namespace velmora
