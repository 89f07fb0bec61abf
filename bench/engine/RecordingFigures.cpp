// velmora-bench --recording
//
//  1. Sizes: a TaonState in memory, its state image, a checkpoint of the
//     lattice between steps; how many such checkpoints the 64 MB cap holds
//     and the spacing a recording of 1,000,000 steps ends at.
//  2. Overhead: steps per second of a run of 512 steps from the lattice
//     fixture (2010B, Blockade), plain and recorded, timed in turns over 15
//     rounds (which goes first alternating); the medians and the median of
//     the rounds' ratios recorded / plain, for the fast engine on one
//     thread (wall and thread time) and the default engine (wall time).
//  3. Showing a step of a recording of 1,000,000 steps. The recording is
//     filled without doing the steps: the recorder is told that a step was
//     done a million times, the fixture standing for the state each time,
//     so every checkpoint holds the fixture. A seek then does what it does
//     for a real run: restores the last checkpoint at or before the step
//     and does the steps from there (up to 63) for real. 25 seeks at random
//     steps (fixed seed): median, 90th percentile and largest, for both
//     engines; one seek's state is checked against a straight run.

#include "RecordingFigures.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RecordedRun.h"
#include "LoadAverage.h"
#include "recording/Replayer.h"
#include "recording/StateImage.h"
#include "simulation/fast/FastEngine.h"

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Processor time of the calling thread: on this shared machine, time spent
// in other programs does not count.
double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Wall and thread seconds of one call.
struct Timing {
  double wall = 0, thread = 0;
};
template <class F>
Timing Time(F&& f) {
  const Clock::time_point wall = Clock::now();
  const double thread = ThreadSeconds();
  f();
  return {Seconds(wall), ThreadSeconds() - thread};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Resident memory of the process in bytes (VmRSS), 0 if unknown.
double ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kb = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kb;
      return kb * 1024;
    }
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

constexpr std::int64_t kRecordedSteps = 1'000'000;

void PrintSizes() {
  const TaonState lattice = MakeLatticeFixture();
  const Checkpoint c = Checkpoint::Take(0, lattice, GapBytes{}, StepOptions{});
  const std::size_t each = c.Bytes() + sizeof(Checkpoint);
  const std::size_t fit = kRecordingCapBytes / each;
  std::int64_t spacing = kFirstCheckpointSpacing;
  while (kRecordedSteps / spacing + 1 > static_cast<std::int64_t>(fit)) spacing *= 2;
  std::printf("Sizes\n");
  std::printf("TaonState in memory %zu bytes; its state image %zu bytes (committed part %zu)\n", sizeof(TaonState),
              kStateImageBytes, kCommittedImageBytes);
  constexpr int kTakes = 2000;
  const double takeSeconds = Time([&] {
                               for (int k = 0; k < kTakes; ++k) {
                                 const Checkpoint taken = Checkpoint::Take(k, lattice, GapBytes{}, StepOptions{});
                                 asm volatile("" : : "r"(taken.bytes.data()) : "memory");
                               }
                             }).thread;
  std::printf("a checkpoint of the lattice between steps: %zu bytes with its bookkeeping, taken in %.1f us "
              "(thread time)\n", each, takeSeconds * 1e6 / kTakes);
  std::printf("the %zu-byte cap holds %zu of them: %lld steps at spacing %lld; 1,000,000 steps at spacing %lld\n",
              kRecordingCapBytes, fit, static_cast<long long>(fit) * kFirstCheckpointSpacing,
              static_cast<long long>(kFirstCheckpointSpacing), static_cast<long long>(spacing));
}

void PrintOverhead() {
  constexpr int kSteps = 512, kRounds = 15;
  std::printf("\nRecording overhead: runs of %d steps from the lattice fixture, 2010B Blockade, "
              "plain and recorded timed in turns, medians of %d (the ratio: of the rounds' ratios)\n",
              kSteps, kRounds);
  std::printf("%-10s %-12s %14s %14s %10s\n", "engine", "time", "plain steps/s", "recorded", "ratio");
  for (int threads : {1, 0}) {
    const std::unique_ptr<StepEngine> engine = MakeFastEngine(threads);
    Recording recording;
    RunLattice(*engine, kSteps, nullptr);  // settles the default engine's choice
    std::vector<double> plain[2], recorded[2], ratios[2];
    for (int round = 0; round < kRounds; ++round) {
      // Plain first in even rounds, recorded first in odd ones, so neither
      // always runs on a cache or a clock speed the other left.
      Timing p, r;
      const auto plainRun = [&] { p = Time([&] { RunLattice(*engine, kSteps, nullptr); }); };
      const auto recordedRun = [&] { r = Time([&] { RunLattice(*engine, kSteps, &recording); }); };
      if (round % 2 == 0) plainRun(), recordedRun();
      else recordedRun(), plainRun();
      const double pt[2] = {p.wall, p.thread}, rt[2] = {r.wall, r.thread};
      for (int k = 0; k < 2; ++k) {
        plain[k].push_back(kSteps / pt[k]);
        recorded[k].push_back(kSteps / rt[k]);
        ratios[k].push_back(pt[k] / rt[k]);
      }
    }
    const char* name = threads == 1 ? "fast 1" : "default";
    std::printf("%-10s %-12s %14.0f %14.0f %10.3f\n", name, "wall", Median(plain[0]), Median(recorded[0]),
                Median(ratios[0]));
    // The default engine's workers' time is not the calling thread's.
    if (threads == 1)
      std::printf("%-10s %-12s %14.0f %14.0f %10.3f\n", name, "thread", Median(plain[1]), Median(recorded[1]),
                  Median(ratios[1]));
  }
}

// The recording of kRecordedSteps steps described at the top.
void FillRecording(Recording& recording, StepEngine& engine) {
  const TaonState fixture = MakeLatticeFixture();
  Recorder recorder(recording, engine);
  recorder.Start(fixture, GapBytes{}, 0);
  const StepOptions options = RunOptions();
  for (std::int64_t i = 0; i < kRecordedSteps; ++i) {
    recorder.BeforeStep(options);
    recorder.AfterStep(fixture);
  }
}

// The seek of `step` against a straight run from the fixture over the
// steps after its checkpoint.
bool SeekIsExact(const Recording& recording, std::int64_t step, StepEngine& engine) {
  const SeenStep seen = Seek(recording, step, engine);
  TaonState straight = MakeLatticeFixture();
  const std::int64_t from = recording.Checkpoints().AtOrBefore(step)->step;
  for (std::int64_t k = from; k < step; ++k) engine.Step(straight, RunOptions());
  straight.StepCount = seen.state.StepCount;
  return IdenticalBits(seen.state, straight);
}

void PrintSeeks() {
  std::printf("\nShowing a step of a recording of %lld steps (lattice fixture, 2010B Blockade)\n",
              static_cast<long long>(kRecordedSteps));
  const std::unique_ptr<StepEngine> one = MakeFastEngine(1);
  const double residentBefore = ResidentBytes();
  Recording recording;
  const double fillSeconds = Time([&] { FillRecording(recording, *one); }).thread;
  std::printf("recording: %zu checkpoints at spacing %lld, %zu changes, %.1f MB counted (cap %.1f MB), "
              "resident memory +%.1f MB; recorder %.0f ns (thread time) per step, checkpoints included\n",
              recording.Checkpoints().Count(), static_cast<long long>(recording.Checkpoints().Spacing()),
              recording.Changes().Count(), recording.Bytes() / 1e6, recording.CapBytes() / 1e6,
              (ResidentBytes() - residentBefore) / 1e6, fillSeconds * 1e9 / kRecordedSteps);
  std::printf("%-16s %10s %10s %10s %14s\n", "engine", "median ms", "90% ms", "max ms", "steps per seek");
  const std::unique_ptr<StepEngine> all = MakeFastEngine(0);
  for (StepEngine* engine : {one.get(), all.get()}) {
    std::mt19937_64 random(25);
    std::uniform_int_distribution<std::int64_t> anyStep(0, kRecordedSteps);
    std::vector<double> wall, thread;
    double steps = 0;
    for (int k = 0; k < 25; ++k) {
      const std::int64_t step = anyStep(random);
      steps += static_cast<double>(step - recording.Checkpoints().AtOrBefore(step)->step);
      SeenStep seen;
      const Timing t = Time([&] { seen = Seek(recording, step, *engine); });
      wall.push_back(t.wall * 1e3);
      thread.push_back(t.thread * 1e3);
      if (seen.step != step) std::printf("(seek %lld showed %lld)\n", static_cast<long long>(step),
                                         static_cast<long long>(seen.step));
    }
    const bool isOne = engine == one.get();
    for (std::vector<double>* ms : {&wall, &thread}) {
      // The default engine's workers' time is not the calling thread's.
      if (ms == &thread && !isOne) continue;
      std::sort(ms->begin(), ms->end());
      const std::string name = std::string(isOne ? "fast 1" : "default") + (ms == &wall ? ", wall" : ", thread");
      std::printf("%-16s %10.1f %10.1f %10.1f %14.1f\n", name.c_str(), (*ms)[ms->size() / 2],
                  (*ms)[ms->size() * 9 / 10], ms->back(), steps / 25);
    }
  }
  std::printf("a seek of step %lld against a straight run: %s\n", static_cast<long long>(kRecordedSteps - 1),
              SeekIsExact(recording, kRecordedSteps - 1, *one) ? "same bits" : "DIFFERENT");
}

}  // namespace

int PrintRecordingFigures() {
  std::printf("Load average at the start: %s\n\n", LoadAverage().c_str());
  PrintSizes();
  PrintOverhead();
  PrintSeeks();
  std::fflush(stdout);
  return 0;
}

}  // namespace velmora::bench
