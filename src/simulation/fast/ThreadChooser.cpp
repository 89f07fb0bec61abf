#include "simulation/fast/ThreadChooser.h"

#include <algorithm>

namespace velmora {

double ThreadChooser::Timings::Median() const {
  const int n = count < kSamples ? static_cast<int>(count) : kSamples;
  std::array<double, kSamples> sorted = last;
  std::sort(sorted.begin(), sorted.begin() + n);
  return sorted[static_cast<std::size_t>(n / 2)];
}

bool ThreadChooser::FasterWithWorkers() const { return workers_.Median() <= alone_.Median(); }

bool ThreadChooser::UseWorkers() const {
  if (alone_.count < kSamples || workers_.count < kSamples) return steps_ % 2 == 0;
  const bool faster = FasterWithWorkers();
  return steps_ % kProbeEvery == kProbeEvery - 1 ? !faster : faster;
}

void ThreadChooser::Record(bool usedWorkers, double seconds) {
  Timings& t = usedWorkers ? workers_ : alone_;
  t.last[t.count % kSamples] = seconds;
  ++t.count;
  ++steps_;
}

}  // namespace velmora
