#pragma once
// Chooses whether the fast engine uses its workers, by timing steps both
// ways now and then. On a quiet machine the workers pay; on one whose cores
// are busy with other programs a worker may wait long for its turn, and the
// caller alone is faster. The results are the same bits either way, so the
// choice may change at any step.
//
// Steps are timed in windows of kWindowSteps steps taken the same way, long
// enough that one preempted step does not decide. A probe takes
// kProbeWindows windows each way, alternating, the chosen way first, and
// chooses the way with the smaller median. A probe that only confirms the
// choice may end early: once a window of the other way is kClearlySlower
// times slower than the chosen way's in the same probe, the choice stays
// (so the way that loses, such as the workers on a machine whose cores are
// all busy, costs one window per probe, not kProbeWindows); changing the
// choice always takes the whole probe, and the other way's median must
// beat the chosen way's by kSwitchMargin, so noise does not flip it (the
// first choice takes the workers only when they beat the caller alone by
// that margin). The chosen way then runs; a new probe comes after
// `interval` windows, an interval that doubles (up to kMaxInterval) each
// time a probe confirms the choice and starts again from kMinInterval when
// it changes it. A probe also comes at once when the last windows of the
// chosen way are markedly slower than the probe found it, so a load that
// arrives is met within a few windows, and one that leaves within
// kMaxInterval windows.

#include <array>

namespace velmora {

class ThreadChooser {
 public:
  static constexpr int kWindowSteps = 16;
  static constexpr int kProbeWindows = 3;
  static constexpr int kMinInterval = 8;
  static constexpr int kMaxInterval = 128;
  // The chosen way's recent median against its probe median that calls a
  // probe at once.
  static constexpr double kSlowerBy = 1.3;
  // The other way's window against the chosen way's that ends a probe.
  static constexpr double kClearlySlower = 1.5;
  // How much faster the other way must be to be taken.
  static constexpr double kSwitchMargin = 1.1;

  // Whether the next step uses the workers.
  bool UseWorkers() const { return probing_ ? ProbeUsesWorkers() : workers_; }

  // The time the step just taken needed (taken the way UseWorkers said).
  void Record(double seconds);

  // Windows between the last probe and the next (for tests).
  int Interval() const { return interval_; }

 private:
  void EndWindow(double secondsPerStep);
  void EndProbe();
  void StartProbe();
  // The way of the probe's current window: the chosen way in even windows
  // (the workers before the first choice), the other in odd ones.
  bool ProbeUsesWorkers() const { return (probeWindow_ % 2 == 0) == workers_; }
  // Ends a probe early, keeping the choice; its way took chosenSeconds per
  // step in this probe.
  void ConfirmChoice(double chosenSeconds);

  bool probing_ = true;
  bool workers_ = true;
  bool decided_ = false;  // a probe has chosen once
  int probeWindow_ = 0;   // even: the chosen way, odd: the other
  std::array<double, kProbeWindows> probeWorkers_{}, probeAlone_{};
  double chosenSeconds_ = 0;  // per step of the chosen way, by its probe
  int interval_ = kMinInterval;
  int windowsRun_ = 0;
  std::array<double, 3> recent_{};
  int recentCount_ = 0;
  int windowSteps_ = 0;
  double windowSeconds_ = 0;
};

}  // namespace velmora
