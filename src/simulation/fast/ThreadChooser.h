#pragma once
// Chooses, step by step, whether the fast engine uses its workers, by
// timing steps both ways now and then. On a quiet machine the workers pay;
// on one whose cores are busy with other programs a worker may wait long
// for its turn, and the caller alone is faster. The results are the same
// bits either way, so the choice may change at any step.
//
// The first steps alternate until each way has a few timings; then the
// faster way by the median of its last timings is used, and every
// kProbeEvery-th step tries the other way so a change in the machine's
// load is noticed.

#include <array>
#include <cstdint>

namespace velmora {

class ThreadChooser {
 public:
  static constexpr int kSamples = 5;
  static constexpr std::uint64_t kProbeEvery = 32;

  // Whether the next step uses the workers.
  bool UseWorkers() const;

  // The time the step just taken needed, with the way it was taken.
  void Record(bool usedWorkers, double seconds);

 private:
  struct Timings {
    std::array<double, kSamples> last{};
    std::uint64_t count = 0;
    double Median() const;
  };
  bool FasterWithWorkers() const;

  Timings alone_;
  Timings workers_;
  std::uint64_t steps_ = 0;
};

}  // namespace velmora
