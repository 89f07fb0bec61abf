// velmora-bench: every benchmark runs with the system's floating-point
// control word, like the programs. `velmora-bench --summary` prints the
// engine's figures side by side instead (Summary.cpp), `velmora-bench
// --startup` the programs' start-up times (StartupTime.cpp).

#include <benchmark/benchmark.h>

#include <cstring>

#include "StartupTime.h"
#include "Summary.h"
#include "simulation/FloatingPointFault.h"

int main(int argc, char** argv) {
  velmora::InitFloatingPoint();
  if (argc == 2 && std::strcmp(argv[1], "--summary") == 0) return velmora::bench::PrintSummary();
  if (argc == 2 && std::strcmp(argv[1], "--startup") == 0) return velmora::bench::PrintStartupTimes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
