/*
 * Times two things, prints a line for each and returns one ratio with its target, the larger the
 * better. The sweep calls RunBatch in this process on files in a scratch folder and is timed by
 * the wall clock, since its work may spread over threads. The interleaving figures call GroupTerms
 * directly at several widths and are timed by the calling thread's CPU clock, which leaves out
 * time spent waiting for a core.
 */
#include "SweepFigures.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "BatchRun.h"
#include "documents/Document.h"
#include "figures/LatticeFixture.h"
#include "simulation/X87.h"
#include "simulation/fast/Interleaved.h"

namespace velmora::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPoints = 8;
constexpr int kSweepSteps = 400;
constexpr int kRounds = 3;

// A scratch folder with the lattice document and a CSV of eight points
// that differ in A1, removed at the end.
class SweepFolder {
 public:
  // The process id keeps benchmarks running at the same time out of each other's folder.
  SweepFolder() : dir_(fs::temp_directory_path() / ("velmora-bench-sweep-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
    RecordBuffer buffer;
    WriteDocument(Path("lattice.velm"), MakeLatticeFixture(), buffer);
    // Closed when the constructor ends, so the rows are written out before a sweep reads them.
    std::ofstream csv(Path("points.csv"));
    csv << "label,A1\n";
    for (int k = 0; k < kPoints; ++k) csv << "p" << k + 1 << "," << 1 + 0.01 * k << "\n";
  }
  ~SweepFolder() { fs::remove_all(dir_); }
  // A copy's destructor would delete the folder while the other object still used it.
  SweepFolder(const SweepFolder&) = delete;
  SweepFolder& operator=(const SweepFolder&) = delete;

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Wall seconds of one sweep on `threads` threads (0: the default).
  double Sweep(int threads) const {
    std::vector<std::string> args = {"--sweep", Path("points.csv"), "--steps", std::to_string(kSweepSteps),
                                     "--summary", Path("summary.csv"), "--quiet", Path("lattice.velm")};
    if (threads > 0) args.insert(args.end(), {"--threads", std::to_string(threads)});
    std::ostringstream out, err;
    const Clock::time_point start = Clock::now();
    const int status = RunBatch(args, out, err, false);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // A failed sweep still returns its time, so this line is the only sign that the figures don't
    // count.
    if (status != kExitOk) std::printf("(the sweep failed: %s)\n", err.str().c_str());
    return seconds;
  }

 private:
  fs::path dir_;
};

// Needs at least one value; an even count gives the upper middle one, so the callers pass 3 or 5.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Thread nanoseconds per group term, L terms side by side: the engine
// computes kEngineLanes of one run's terms side by side, and P runs
// interleaved on one thread would give P times as many.
template <int L>
double TermNs() {
  // Each width then covers the array exactly, in 24, 12, 8 or 6 calls; a remainder would be
  // skipped below yet still counted in the division.
  constexpr int kTerms = 72;  // a multiple of 3, 6, 9 and 12
  constexpr int kRepeats = 500;
  const GroupConstants k = MakeGroupConstants(1.2L);
  interleaved::TermInput in[kTerms];
  Extended r[kTerms], rPow2[kTerms], out[kTerms];
  for (int i = 0; i < kTerms; ++i) {
    r[i] = 0.9L + 0.004L * i;
    // r to the power -2, as exp(-2 ln r): 0.9 gives about 1.235.
    rPow2[i] = x87::Exp(Extended(-2) * x87::Ln(r[i]));
    in[i] = {&k, &r[i], &rPow2[i], &out[i]};
  }
  std::vector<double> t;
  for (int round = 0; round < 5; ++round) {
    const double start = ThreadSeconds();
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      for (int i = 0; i + L <= kTerms; i += L) interleaved::GroupTerms<L>(&in[i]);
      // Emits no instruction, but makes the compiler assume the results are read, so it can't drop
      // or merge the repeats.
      asm volatile("" : : "m"(out) : "memory");
    }
    // Divides by 500 * 72 = 36000 terms: 0.36 ms comes to 10 ns a term.
    t.push_back((ThreadSeconds() - start) * 1e9 / (static_cast<double>(kRepeats) * kTerms));
  }
  return Median(t);
}

constexpr int kEngineLanes = 3;

}  // namespace

std::vector<TargetFigure> PrintSweepFigures() {
  // hardware_concurrency may return 0 when the count is unknown.
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::printf("\nSweep: velmora-batch --sweep, %d lattice points of %d steps, wall time, medians of %d\n", kPoints,
              kSweepSteps, kRounds);
  const SweepFolder folder;
  folder.Sweep(0);  // untimed: the first touch of the files and threads
  std::vector<double> all, one;
  for (int round = 0; round < kRounds; ++round) {
    // The two kinds alternate, so a slow drift in the machine's load falls on both.
    all.push_back(folder.Sweep(0));
    one.push_back(folder.Sweep(1));
  }
  const double allS = Median(all), oneS = Median(one);
  const double steps = static_cast<double>(kPoints) * kSweepSteps;
  std::printf("one thread per core (%d): %.3f s, %.0f steps/s; one after another on one thread: %.3f s, "
              "%.0f steps/s; ratio %.2f\n",
              std::min(cores, kPoints), allS, steps / allS, oneS, steps / oneS, oneS / allS);
  return {{"sweep of 8: default threads / one thread", oneS / allS, 1.8}};
}

std::vector<TargetFigure> PrintInterleavingFigures() {
  std::printf("\nInterleaving independent runs on one thread: ns per group term, thread time, medians of 5\n");
  const double one = TermNs<kEngineLanes>();
  const double two = TermNs<2 * kEngineLanes>(), three = TermNs<3 * kEngineLanes>(),
               four = TermNs<4 * kEngineLanes>();
  std::printf("one run (%d lanes, as the engine) %.1f; 2 runs (%d lanes) %.1f; 3 runs (%d) %.1f; 4 runs (%d) %.1f\n",
              kEngineLanes, one, 2 * kEngineLanes, two, 3 * kEngineLanes, three, 4 * kEngineLanes, four);
  // Times are per term, so widths compare directly: 12 ns for one run against 11, 10 and 12.5
  // gives 1.20. Below 1, every interleaving was slower.
  const double best = one / std::min({two, three, four});
  std::printf("best gain over one run %.2f (kept in the sweep at 1.10 or more: %s)\n", best,
              best >= 1.1 ? "yes" : "no, the sweep runs its points one after another on each thread");
  return {{"interleaving 2-4 runs / one after another", best, 1.1}};
}

}  // namespace velmora::bench
