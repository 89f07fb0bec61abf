#pragma once
// Keeps a widget from repainting more often than a screen can show. The
// data behind the widget is brought up to date at once by its owner; only
// the repaint request goes through here. A request within the interval
// after the last repaint is held and carried out once at the interval's
// end, so the last state is always shown.

#include <functional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace velmora {

class RepaintThrottle : public QObject {
 public:
  // Just over one frame of a 60 Hz screen.
  static constexpr int kFrameMilliseconds = 17;

  // Whole milliseconds of one frame of a screen refreshed `hertz` times a
  // second, never less than one; kFrameMilliseconds for an unknown rate.
  static int FrameMilliseconds(double hertz);

  explicit RepaintThrottle(std::function<void()> repaint, int intervalMs = kFrameMilliseconds,
                           QObject* parent = nullptr);

  // Repaints now if the last repaint is an interval ago, otherwise once when
  // the interval is over.
  void Request();
  // Carries out a held request at once.
  void Flush();
  bool Pending() const { return timer_.isActive(); }
  void SetInterval(int intervalMs) { interval_ = intervalMs; }

 private:
  void Repaint();

  std::function<void()> repaint_;
  int interval_;
  QElapsedTimer since_;
  QTimer timer_;
};

}  // namespace velmora
