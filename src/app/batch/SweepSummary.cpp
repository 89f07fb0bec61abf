/*
 * Reduces a sweep point's final state to one mean distance, and lays all the points' results out
 * as CSV text. The sweep takes the distance as each point ends and builds the text once, after the
 * last, pairing plan and results by index.
 */
#include "SweepSummary.h"

#include <cmath>

#include "SweepCsv.h"
#include "simulation/NumberText.h"

namespace velmora {

namespace {

// Every bit, as in the runner's other files (examples/sweep.sh, which
// works in doubles, prints 15 digits).
std::string DistanceText(Extended d) { return FileNumberText(d); }

}  // namespace

Extended MeanCentroidDistance(const TaonState& st) {
  Extended cx = 0, cy = 0, cz = 0;
  int n = 0;
  for (int i = 1; i <= st.TaonCount && i <= kMaxTaons; ++i) {
    if (!st.IsPresent(i)) continue;
    cx += st.CoordX[i];
    cy += st.CoordY[i];
    cz += st.CoordZ[i];
    ++n;
  }
  // With no taon present the divisions below would be by zero.
  if (n == 0) return 0;
  cx /= n;
  cy /= n;
  cz /= n;
  Extended sum = 0;
  // A second pass, since the distances need the finished centroid: taons at x = 0 and x = 4 give
  // centre 2, distances 2 and 2, mean 2.
  for (int i = 1; i <= st.TaonCount && i <= kMaxTaons; ++i) {
    if (!st.IsPresent(i)) continue;
    const Extended dx = st.CoordX[i] - cx, dy = st.CoordY[i] - cy, dz = st.CoordZ[i] - cz;
    sum += std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  return sum / n;
}

std::string SummaryText(const SweepPlan& plan, const std::vector<PointResult>& results) {
  std::string text = "label";
  for (const std::string& column : plan.valueColumns) text += "," + CsvField(column);
  text += ",last_step,mean_distance,status\n";
  for (std::size_t i = 0; i < plan.points.size(); ++i) {
    const SweepPoint& p = plan.points[i];
    const PointResult& r = results[i];
    // Point 3 without a label is written as point-3.
    text += CsvField(p.label.empty() ? "point-" + std::to_string(p.number) : p.label);
    for (const std::string& value : p.values) text += "," + CsvField(value);
    text += "," + std::to_string(r.lastStep) + "," + DistanceText(r.meanDistance) + "," + CsvField(r.status) + "\n";
  }
  return text;
}

}  // namespace velmora
