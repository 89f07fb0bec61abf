#pragma once
// The progress line of a long run on a terminal: steps done, steps per
// second and the time left, rewritten in place on standard error a few
// times a second.

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

namespace velmora {

class Progress {
 public:
  // Seconds from any fixed moment; injected so a test needs no real time.
  using Clock = std::function<double()>;
  static double SteadySeconds();

  // Shows nothing unless `shown` (standard error is a terminal and the run
  // is not --quiet). The time starts now.
  Progress(std::ostream& err, bool shown, long long total, Clock clock = SteadySeconds);
  // Ends a line left open by a run cut short, so a message that follows
  // starts on a line of its own.
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // After step `done`: rewrites the line when enough time has passed since
  // the last one, and always at the last step, which ends the line.
  void Report(long long done);

 private:
  void Show(long long done, double now);

  std::ostream& err_;
  bool shown_;
  long long total_;
  Clock clock_;
  double start_;
  double last_;
  std::size_t width_ = 0;  // of the line on the screen, to blank its rest
  bool lineOpen_ = false;
};

// "M:SS", or "H:MM:SS" from an hour on; whole seconds, rounded.
std::string ClockText(double seconds);

}  // namespace velmora
