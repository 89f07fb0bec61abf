// What writing one sampled step of a trajectory costs: the CSV rows of the
// lattice fixture's 60 taons after 50 steps (360 numbers), in the listing's
// 15-digit text and in the files' text that keeps every bit, side by side
// with one step of the fast engine on one thread (StepBench), and with the
// files' text found by the plain search the fast method is tested against.
//
//   velmora-bench --benchmark_filter=TrajectoryRows --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "documents/TrajectoryCsv.h"
#include "figures/LatticeFixture.h"
#include "simulation/NumberText.h"
#include "simulation/StepRules.h"
#include "simulation/fast/FastEngine.h"

namespace velmora {
namespace {

TaonState MovedLattice() {
  TaonState st = MakeLatticeFixture();
  const std::unique_ptr<StepEngine> engine = MakeFastEngine(1);
  StepOptions o;
  o.Blockade = false;
  for (int k = 0; k < 50; ++k) engine->Step(st, o);
  return st;
}

void TrajectoryRowsFileText(benchmark::State& state) {
  const TaonState st = MovedLattice();
  std::string rows;
  for (auto _ : state) {
    rows.clear();
    AppendTrajectoryRows(rows, st, 50, AbsentTaons::Skip);
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["bytes"] = static_cast<double>(rows.size());
}

// The same rows built by hand with the given number text.
template <typename NumberText>
void RowsWith(benchmark::State& state, NumberText text) {
  const TaonState st = MovedLattice();
  std::string rows;
  for (auto _ : state) {
    rows.clear();
    for (int i = 1; i <= 60; ++i) {
      if (!st.IsPresent(i)) continue;
      rows += "50," + std::to_string(i);
      for (Extended v : {st.CoordX[i], st.CoordY[i], st.CoordZ[i], st.VeloX[i], st.VeloY[i], st.VeloZ[i]})
        rows += "," + text(v);
      rows += '\n';
    }
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["bytes"] = static_cast<double>(rows.size());
}

// With the 15-digit text the CSV held before.
void TrajectoryRowsListingText(benchmark::State& state) {
  RowsWith(state, [](Extended v) { return FloatToText(v, '.'); });
}

// With the files' text found by the plain print-and-read-back search.
void TrajectoryRowsSearchedText(benchmark::State& state) { RowsWith(state, FileNumberTextBySearch); }

BENCHMARK(TrajectoryRowsFileText);
BENCHMARK(TrajectoryRowsListingText);
BENCHMARK(TrajectoryRowsSearchedText);

}  // namespace
}  // namespace velmora
