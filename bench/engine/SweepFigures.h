#pragma once
// The sweep's figures in velmora-bench --summary: velmora-batch --sweep of
// eight lattice points on one thread per core against the same points one
// after another on one thread; and whether two to four runs interleaved on
// one thread would beat them one after another.

#include <vector>

#include "SummarySections.h"

namespace velmora::bench {

std::vector<TargetFigure> PrintSweepFigures();
std::vector<TargetFigure> PrintInterleavingFigures();

}  // namespace velmora::bench
