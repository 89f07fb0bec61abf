// Run/: a run of 256 steps from the lattice fixture by the fast engine on
// one thread and by the default engine, plain and recorded, side by side
// (velmora-bench --benchmark_filter=Run/). velmora-bench --recording times
// the same runs in turns and gives their ratio.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "RecordedRun.h"
#include "simulation/fast/FastEngine.h"

namespace velmora::bench {
namespace {

constexpr int kRunSteps = 256;

void Run(benchmark::State& state, int threads, bool recorded) {
  const std::unique_ptr<StepEngine> engine = MakeFastEngine(threads);
  Recording recording;
  for (auto _ : state) RunLattice(*engine, kRunSteps, recorded ? &recording : nullptr);
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRunSteps, benchmark::Counter::kIsRate);
}

void RegisterAll() {
  for (int threads : {1, 0}) {
    for (bool recorded : {false, true}) {
      const std::string name = std::string("Run/2010B/blockade/") + (threads == 1 ? "fast:1" : "default") +
                               (recorded ? "/recorded" : "/plain");
      benchmark::RegisterBenchmark(name.c_str(), Run, threads, recorded)
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
}

const bool kRegistered = (RegisterAll(), true);

}  // namespace
}  // namespace velmora::bench
