/*
 * Reduces a state to its summary quantities in one loop over the taons, with an inner loop over
 * the earlier ones for pair distances, so the work grows with the square of the number present.
 * Sums build up during the loop; the centroid and the two square roots are taken only after it.
 * The table at the end reads finished results by name and recomputes nothing.
 */
#include "Observables.h"

#include <algorithm>

#include "Checked.h"
#include "QuietFlags.h"

namespace velmora {

namespace {

Extended SquaredDistance(const TaonState& st, int i, int j) {
  const Extended dx = st.CoordX[i] - st.CoordX[j];
  const Extended dy = st.CoordY[i] - st.CoordY[j];
  const Extended dz = st.CoordZ[i] - st.CoordZ[j];
  return dx * dx + dy * dy + dz * dz;
}

// The running mean and the sum of squared deviations of one axis, updated
// taon by taon (Welford), so the centroid and the spread come from the same
// single pass without the cancellation of mean(r^2) - mean(r)^2.
struct RunningSpread {
  Extended mean = 0, squares = 0;
  void Add(Extended x, int count) {
    const Extended delta = x - mean;
    mean += delta / count;
    // Multiplies the deviation from the old mean by that from the updated one, so the mean must
    // move first. Adding 1 then 3 gives mean 2 and squares 0 + 2 * 1 = 2.
    squares += delta * (x - mean);
  }
};

}  // namespace

Observables ObservablesOf(const TaonState& st) {
  // Declared before the arithmetic and alive until the return, so it also spans the final roots.
  QuietFlags quiet;
  Observables o;
  std::array<RunningSpread, 3> axis;
  std::optional<Extended> minSquared;
  const int last = std::min<int>(st.TaonCount, kMaxTaons);
  for (int i = 1; i <= last; ++i) {
    if (!st.IsPresent(i)) continue;
    // Counted before the Add calls below, which divide by this number: the first present taon
    // passes 1, never 0.
    ++o.present;
    const Extended vx = st.VeloX[i], vy = st.VeloY[i], vz = st.VeloZ[i];
    const Extended kinetic = (vx * vx + vy * vy + vz * vz) / 2;
    o.kinetic += kinetic;
    o.kineticOfGroup[GroupOf(i, st.TaonCount) - 1] += kinetic;
    o.momentum[0] += vx;
    o.momentum[1] += vy;
    o.momentum[2] += vz;
    axis[0].Add(st.CoordX[i], o.present);
    axis[1].Add(st.CoordY[i], o.present);
    axis[2].Add(st.CoordZ[i], o.present);
    // Against every present taon before this one.
    for (int j = 1; j < i; ++j) {
      if (!st.IsPresent(j)) continue;
      const Extended d = SquaredDistance(st, i, j);
      // A NaN distance, once met, stays the answer.
      if (!minSquared || d < *minSquared || d != d) minSquared = d;
    }
  }
  // With nobody present the centroid and radius stay empty, which also avoids 0 / 0.
  if (o.present > 0) {
    o.centroid = {axis[0].mean, axis[1].mean, axis[2].mean};
    o.radiusOfGyration = Sqrt((axis[0].squares + axis[1].squares + axis[2].squares) / o.present);
  }
  if (minSquared) o.minDistance = Sqrt(*minSquared);
  return o;
}

namespace {
std::optional<Extended> Count(const Observables& o) { return static_cast<Extended>(o.present); }
template <int k>
std::optional<Extended> Centroid(const Observables& o) {
  if (!o.centroid) return std::nullopt;
  return (*o.centroid)[k];
}
}  // namespace

// The size is fixed at 13 here and in the header: with fewer rows the code would still compile,
// leaving a null name and function pointer at the end.
const std::array<ObservableColumn, 13> kObservableColumns = {{
    {"present", Count},
    {"kinetic_energy", [](const Observables& o) -> std::optional<Extended> { return o.kinetic; }},
    {"kinetic_energy_1", [](const Observables& o) -> std::optional<Extended> { return o.kineticOfGroup[0]; }},
    {"kinetic_energy_2", [](const Observables& o) -> std::optional<Extended> { return o.kineticOfGroup[1]; }},
    {"kinetic_energy_3", [](const Observables& o) -> std::optional<Extended> { return o.kineticOfGroup[2]; }},
    {"momentum_x", [](const Observables& o) -> std::optional<Extended> { return o.momentum[0]; }},
    {"momentum_y", [](const Observables& o) -> std::optional<Extended> { return o.momentum[1]; }},
    {"momentum_z", [](const Observables& o) -> std::optional<Extended> { return o.momentum[2]; }},
    {"centroid_x", Centroid<0>},
    {"centroid_y", Centroid<1>},
    {"centroid_z", Centroid<2>},
    {"radius_of_gyration", [](const Observables& o) { return o.radiusOfGyration; }},
    {"min_distance", [](const Observables& o) { return o.minDistance; }},
}};

}  // namespace velmora
