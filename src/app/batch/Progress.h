#pragma once
// The progress line of a long run: steps done and steps per second, on
// standard error while the run goes.

#include <chrono>
#include <ostream>

namespace velmora {

class Progress {
 public:
  Progress(std::ostream& err, bool enabled, long long total) : err_(err), enabled_(enabled), total_(total) {}
  void Report(long long done);

 private:
  using Clock = std::chrono::steady_clock;
  std::ostream& err_;
  bool enabled_;
  long long total_;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_ = start_;
};

}  // namespace velmora
