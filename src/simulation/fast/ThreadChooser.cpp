/*
 * Step times are averaged over windows, and each full window either feeds the running probe or is
 * checked against the time the chosen way had in its probe. EndProbe closes a probe after its last
 * window, ConfirmChoice an earlier one. Both clear the window counts, so times from before a probe
 * cannot trigger the next.
 */
#include "simulation/fast/ThreadChooser.h"

#include <algorithm>

namespace velmora {

namespace {

template <std::size_t N>
double MedianOf(std::array<double, N> v) {
  std::sort(v.begin(), v.end());
  return v[N / 2];
}

}  // namespace

void ThreadChooser::Record(double seconds) {
  windowSeconds_ += seconds;
  if (++windowSteps_ < kWindowSteps) return;
  const double perStep = windowSeconds_ / kWindowSteps;
  windowSteps_ = 0;
  windowSeconds_ = 0;
  EndWindow(perStep);
}

void ThreadChooser::EndWindow(double secondsPerStep) {
  if (probing_) {
    const bool workers = ProbeUsesWorkers();
    (workers ? probeWorkers_ : probeAlone_)[static_cast<std::size_t>(probeWindow_ / 2)] = secondsPerStep;
    // The chosen way goes first in each pair, so its time for this pair is already stored when the
    // other way's window ends.
    const double chosen = (workers_ ? probeWorkers_ : probeAlone_)[static_cast<std::size_t>(probeWindow_ / 2)];
    const bool otherWay = probeWindow_ % 2 == 1;
    ++probeWindow_;
    if (decided_ && otherWay && secondsPerStep > kClearlySlower * chosen) ConfirmChoice(chosen);
    else if (probeWindow_ == 2 * kProbeWindows) EndProbe();
    return;
  }
  recent_[static_cast<std::size_t>(recentCount_++ % 3)] = secondsPerStep;
  ++windowsRun_;
  if (recentCount_ >= 3 && MedianOf(recent_) > kSlowerBy * chosenSeconds_) {
    interval_ = kMinInterval;
    StartProbe();
  } else if (windowsRun_ >= interval_) {
    StartProbe();
  }
}

void ThreadChooser::EndProbe() {
  const double withWorkers = MedianOf(probeWorkers_), alone = MedianOf(probeAlone_);
  const bool fromWorkers = decided_ && workers_;
  // The current way wins ties within the margin: workers at 10 stay against alone at 9.5 (10.45 >=
  // 10) but lose to 9 (9.9 < 10).
  const bool workers = fromWorkers ? alone * kSwitchMargin >= withWorkers : withWorkers * kSwitchMargin < alone;
  if (decided_ && workers == workers_)
    interval_ = std::min(2 * interval_, kMaxInterval);
  else
    interval_ = kMinInterval;
  decided_ = true;
  workers_ = workers;
  chosenSeconds_ = workers ? withWorkers : alone;
  probing_ = false;
  windowsRun_ = 0;
  recentCount_ = 0;
}

void ThreadChooser::ConfirmChoice(double chosenSeconds) {
  interval_ = std::min(2 * interval_, kMaxInterval);
  chosenSeconds_ = chosenSeconds;
  probing_ = false;
  windowsRun_ = 0;
  recentCount_ = 0;
}

void ThreadChooser::StartProbe() {
  probing_ = true;
  probeWindow_ = 0;
}

}  // namespace velmora
