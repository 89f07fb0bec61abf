#include "Progress.h"

namespace velmora {

void Progress::Report(long long done) {
  if (!enabled_) return;
  const auto now = Clock::now();
  if (now - last_ < std::chrono::milliseconds(500) && done != total_) return;
  last_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  err_ << "\rsteps " << done << "/" << total_ << ", " << static_cast<long long>(seconds > 0 ? done / seconds : 0)
       << " steps/s   " << std::flush;
  if (done == total_) err_ << "\n";
}

}  // namespace velmora
