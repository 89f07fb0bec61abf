// velmora-bench: every benchmark runs with the system's floating-point
// control word, like the programs. `velmora-bench --summary` prints the
// engine's figures side by side instead (Summary.cpp), `velmora-bench
// --startup` the programs' start-up times (StartupTime.cpp), `velmora-bench
// --recording` what recording a run costs and how long showing a recorded
// step takes (RecordingFigures.cpp).

#include <benchmark/benchmark.h>

#include <cstring>

#include "RecordingFigures.h"
#include "StartupTime.h"
#include "Summary.h"
#include "simulation/FloatingPointFault.h"

int main(int argc, char** argv) {
  velmora::InitFloatingPoint();
  if (argc == 2 && std::strcmp(argv[1], "--summary") == 0) return velmora::bench::PrintSummary();
  if (argc == 2 && std::strcmp(argv[1], "--startup") == 0) return velmora::bench::PrintStartupTimes();
  if (argc == 2 && std::strcmp(argv[1], "--recording") == 0) return velmora::bench::PrintRecordingFigures();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
