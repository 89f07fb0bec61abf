// The chooser's decisions, driven by made-up step times: the faster way
// wins, probes grow rare while the choice holds, a load that arrives or
// leaves turns the choice round in a bounded number of steps, and a
// preempted step now and then does not.

#include <gtest/gtest.h>

#include "simulation/fast/ThreadChooser.h"

namespace velmora {
namespace {

constexpr int kWindow = ThreadChooser::kWindowSteps;

// Step times of the two ways; every `preemptEvery`-th step with the workers
// (0: none) takes `preempted` instead.
struct Machine {
  double alone;
  double workers;
  int preemptEvery = 0;
  double preempted = 0;
};

class Chooser {
 public:
  // Runs `steps` steps; returns how many used the workers.
  int Run(int steps, const Machine& m) {
    int withWorkers = 0;
    for (int i = 0; i < steps; ++i) {
      const bool use = chooser.UseWorkers();
      withWorkers += use;
      double seconds = use ? m.workers : m.alone;
      if (use && m.preemptEvery > 0 && ++workerSteps_ % m.preemptEvery == 0) seconds = m.preempted;
      chooser.Record(seconds);
    }
    return withWorkers;
  }
  ThreadChooser chooser;

 private:
  int workerSteps_ = 0;
};

const Machine kQuiet = {1.0, 0.6};
const Machine kLoaded = {1.0, 2.0};

TEST(ThreadChooser, QuietMachineKeepsTheWorkersAndProbesLessAndLessOften) {
  Chooser c;
  c.Run(2 * ThreadChooser::kProbeWindows * kWindow, kQuiet);  // the first probe
  EXPECT_TRUE(c.chooser.UseWorkers());
  const int steps = 40000;
  EXPECT_GE(c.Run(steps, kQuiet), steps * 97 / 100);
  EXPECT_EQ(c.chooser.Interval(), ThreadChooser::kMaxInterval);
}

TEST(ThreadChooser, LoadThatArrivesIsMetWithinAFewWindows) {
  Chooser c;
  c.Run(40000, kQuiet);
  // Two slow windows call a probe, which takes 2 * kProbeWindows windows.
  c.Run((3 + 2 * ThreadChooser::kProbeWindows) * kWindow, kLoaded);
  EXPECT_FALSE(c.chooser.UseWorkers());
  const int steps = 40000;
  EXPECT_LE(c.Run(steps, kLoaded), steps * 3 / 100);
}

// A probe that finds the other way clearly slower ends after one window of
// it: on a machine whose cores are busy the workers cost one window per
// probe, not kProbeWindows.
TEST(ThreadChooser, AProbeThatConfirmsTheChoiceTakesOneWindowOfTheOtherWay) {
  Chooser c;
  c.Run(2 * ThreadChooser::kProbeWindows * kWindow, kLoaded);  // the first probe
  ASSERT_FALSE(c.chooser.UseWorkers());
  // A probe is a run of windows two apart at most.
  int probes = 0, withWorkers = 0, lastWithWorkers = -10;
  for (int window = 0; window < 4000; ++window) {
    const int w = c.Run(kWindow, kLoaded);
    if (w == 0) continue;
    probes += window - lastWithWorkers > 2;
    lastWithWorkers = window;
    withWorkers += w;
  }
  EXPECT_GE(probes, 10);
  EXPECT_EQ(withWorkers, probes * kWindow);
  EXPECT_EQ(c.chooser.Interval(), ThreadChooser::kMaxInterval);
}

TEST(ThreadChooser, LoadThatLeavesIsNoticedWithinTheLongestInterval) {
  Chooser c;
  c.Run(40000, kLoaded);
  ASSERT_EQ(c.chooser.Interval(), ThreadChooser::kMaxInterval);
  c.Run((ThreadChooser::kMaxInterval + 2 * ThreadChooser::kProbeWindows + 2) * kWindow, kQuiet);
  // From here on the workers do nearly every step (a probe now and then).
  EXPECT_GE(c.Run(1000, kQuiet), 850);
}

TEST(ThreadChooser, PreemptedStepNowAndThenDoesNotTurnTheChoice) {
  Chooser c;
  // One step in 100 with the workers waits a whole time slice: its window
  // is slower than going alone, but never two windows out of three.
  const Machine preempted = {1.0, 0.6, 100, 12.0};
  const int steps = 40000;
  EXPECT_GE(c.Run(steps, preempted), steps * 95 / 100);
}

// A way faster by less than the margin does not take over: the choice
// holds both ways round.
TEST(ThreadChooser, ASmallGainDoesNotTurnTheChoice) {
  for (const bool startWithWorkers : {true, false}) {
    Chooser c;
    c.Run(40000, startWithWorkers ? kQuiet : kLoaded);
    ASSERT_EQ(c.chooser.UseWorkers(), startWithWorkers);
    const Machine close = startWithWorkers ? Machine{0.95, 1.0} : Machine{1.0, 0.95};
    const int steps = 40000, withWorkers = c.Run(steps, close);
    if (startWithWorkers) EXPECT_GE(withWorkers, steps * 97 / 100);
    else EXPECT_LE(withWorkers, steps * 3 / 100);
  }
}

// A tie goes to the caller alone, which leaves the other core to other
// programs, and the choice settles instead of flapping.
TEST(ThreadChooser, TieGoesAloneAndSettles) {
  Chooser c;
  const int steps = 40000;
  EXPECT_LE(c.Run(steps, {1.0, 1.0}), steps * 3 / 100);
  EXPECT_EQ(c.chooser.Interval(), ThreadChooser::kMaxInterval);
}

}  // namespace
}  // namespace velmora
