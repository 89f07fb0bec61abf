#pragma once
// The summary of a sweep: one CSV row per point in the order of its CSV,
// in the columns examples/sweep.sh writes: the label (point-N without one), the point's values,
// the last step done, the mean distance of the present taons from their
// centroid at that step, and the status ("ok", or the fault as
// "step N: MESSAGE").

#include <string>

#include "SweepPoints.h"
#include "simulation/TaonState.h"

namespace velmora {

struct PointResult {
  long long lastStep = 0;
  Extended meanDistance = 0;
  std::string status;  // "ok", "step N: MESSAGE" or the message of an I/O error
  bool faulted = false;
  bool ioFailed = false;
};

// The mean distance of the present taons from their centroid; 0 without any.
Extended MeanCentroidDistance(const TaonState& st);

// The whole summary, header first.
std::string SummaryText(const SweepPlan& plan, const std::vector<PointResult>& results);

}  // namespace velmora
