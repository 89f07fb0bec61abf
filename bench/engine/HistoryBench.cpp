// History/: the window's run loop (RunSession) over 256 steps of the
// lattice fixture on one thread, plain, with an ObservablesHistory offered
// every step but not watched (the graphs closed), and watched (the graphs
// open), side by side (velmora-bench --benchmark_filter=History/). The
// unwatched run is the one to hold against the plain run: closed graphs
// compute nothing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "RecordedRun.h"
#include "simulation/ObservablesHistory.h"
#include "simulation/fast/FastEngine.h"

namespace velmora::bench {
namespace {

constexpr int kRunSteps = 256;

enum class Graphs { kNone, kClosed, kOpen };

void Loop(benchmark::State& state, Graphs graphs) {
  const std::unique_ptr<StepEngine> engine = MakeFastEngine(1);
  const StepOptions options = RunOptions();
  for (auto _ : state) {
    TaonState taons = MakeLatticeFixture();
    RunSession session(*engine, taons, 0);
    ObservablesHistory history;
    history.SetWatched(graphs == Graphs::kOpen);
    for (int i = 0; i < kRunSteps; ++i) {
      const long long step = session.Step(options);
      if (graphs != Graphs::kNone) history.Offer(step, taons);
    }
    benchmark::DoNotOptimize(history.Samples().data());
  }
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRunSteps, benchmark::Counter::kIsRate);
}

void RegisterAll() {
  const std::pair<Graphs, const char*> cases[] = {
      {Graphs::kNone, "plain"}, {Graphs::kClosed, "graphs-closed"}, {Graphs::kOpen, "graphs-open"}};
  for (const auto& [graphs, name] : cases)
    benchmark::RegisterBenchmark((std::string("History/fast:1/") + name).c_str(), Loop, graphs)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

const bool kRegistered = (RegisterAll(), true);

}  // namespace
}  // namespace velmora::bench
