// Steps per second of one whole step on the lattice fixture, for both
// editions with Blockade off and on, by the reference engine and the fast
// engine on one and two threads, side by side. The fixture is restored
// before every step, since the cost of a step depends on the state (the
// copy, about 15 KB, is part of the measured time; see FixtureRestore).
//
//   velmora-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "simulation/StepRules.h"
#include "simulation/fast/FastEngine.h"
#include "figures/LatticeFixture.h"
#include "simulation/fast/WorkerPool.h"

namespace velmora {
namespace {

// 0: the reference; n > 0: the fast engine with n threads.
std::unique_ptr<StepEngine> EngineWithThreads(int threads) {
  if (threads == 0) return MakeReferenceEngine();
  return MakeFastEngine(threads);
}

void StepLattice(benchmark::State& state, Edition edition, bool blockade, int threads) {
  const TaonState fixture = MakeLatticeFixture();
  StepOptions o;
  o.edition = edition;
  o.Blockade = blockade;
  const std::unique_ptr<StepEngine> engine = EngineWithThreads(threads);
  for (auto _ : state) {
    TaonState st = fixture;
    engine->Step(st, o);
    benchmark::DoNotOptimize(st);
    benchmark::ClobberMemory();
  }
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void FixtureRestore(benchmark::State& state) {
  const TaonState fixture = MakeLatticeFixture();
  for (auto _ : state) {
    TaonState st = fixture;
    benchmark::DoNotOptimize(st);
    benchmark::ClobberMemory();
  }
}

// One hand-over of an empty job to both workers and back: the price of each
// of the two (with the Z-blocked pass four) parallel phases of a step.
void PoolHandOff(benchmark::State& state) {
  WorkerPool pool(2);
  for (auto _ : state) benchmark::DoNotOptimize(pool.Run([](int) {}));
}

void RegisterAll() {
  for (Edition edition : {Edition::Velmora2010B, Edition::Velmora2010}) {
    for (bool blockade : {false, true}) {
      for (int threads : {0, 1, 2}) {
        const std::string name = std::string("Step/") + (edition == Edition::Velmora2010B ? "2010B" : "2010") +
                                 (blockade ? "/blockade" : "/free") +
                                 (threads == 0 ? "/reference" : "/fast:" + std::to_string(threads));
        benchmark::RegisterBenchmark(name.c_str(), StepLattice, edition, blockade, threads)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
      }
    }
  }
  benchmark::RegisterBenchmark("FixtureRestore", FixtureRestore)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("PoolHandOff", PoolHandOff)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = (RegisterAll(), true);

}  // namespace
}  // namespace velmora
