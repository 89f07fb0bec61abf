// velmora-bench: every benchmark runs with the system's floating-point
// control word, like the programs.

#include <benchmark/benchmark.h>

#include "simulation/FloatingPointFault.h"

int main(int argc, char** argv) {
  velmora::InitFloatingPoint();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
