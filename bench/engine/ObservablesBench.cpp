// Observables/: velmora-batch's run loop over 256 steps of the lattice
// document on one thread, with no quantities asked for and with
// --observables every step and every 64 steps, side by side
// (velmora-bench --benchmark_filter=Observables/). The plain run is the
// figure to compare with a build without the quantities: nothing of them
// runs when they are not asked for.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"

namespace velmora::bench {
namespace {

constexpr int kRunSteps = 256;

void BatchLoop(benchmark::State& state, long long every) {
  const std::string csv =
      (std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()) + ".csv")).string();
  std::vector<std::string> args = {VELMORA_LATTICE_DOCUMENT, "--steps", std::to_string(kRunSteps), "--threads", "1",
                                   "--quiet"};
  if (every > 0) args.insert(args.end(), {"--observables", csv, "--every", std::to_string(every)});
  for (auto _ : state) {
    std::ostringstream out, err;
    if (RunBatch(args, out, err, false) != kExitOk) state.SkipWithError(err.str().c_str());
  }
  std::filesystem::remove(csv);
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kRunSteps, benchmark::Counter::kIsRate);
}

void RegisterAll() {
  for (long long every : {0LL, 1LL, 64LL}) {
    const std::string name = "Observables/batch/fast:1/" + (every == 0 ? std::string("none") : "every-" + std::to_string(every));
    benchmark::RegisterBenchmark(name.c_str(), BatchLoop, every)->UseRealTime()->Unit(benchmark::kMillisecond);
  }
}

const bool kRegistered = (RegisterAll(), true);

}  // namespace
}  // namespace velmora::bench
