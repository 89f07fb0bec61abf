#pragma once
// Quantities of a state, over its present taons, each counting as one unit
// of mass: kinetic energy (in total and by group), momentum, centroid,
// radius of gyration, smallest pair distance and the number present. One
// call computes them all; nothing computes them unless asked.

#include <array>
#include <optional>

#include "Extended.h"
#include "TaonState.h"

namespace velmora {

struct Observables {
  int present = 0;
  Extended kinetic = 0;                     // 1/2 sum of |v|^2
  std::array<Extended, 3> kineticOfGroup{};  // groups 1, 2, 3
  std::array<Extended, 3> momentum{};        // sum of v
  // Absent with no present taon.
  std::optional<std::array<Extended, 3>> centroid;
  std::optional<Extended> radiusOfGyration;  // sqrt(mean |r - centroid|^2)
  // Absent with fewer than two present taons.
  std::optional<Extended> minDistance;
};

// The quantities of st's committed positions and velocities. Never raises a
// floating-point fault: an overflow gives INF (or NaN) as the value, and
// the caller's exception flags are left as they were.
Observables ObservablesOf(const TaonState& st);

// The quantities by name, in the order of the runner's CSV columns after
// "step"; the CSV writer and the Python module walk this one table.
struct ObservableColumn {
  const char* name;
  std::optional<Extended> (*value)(const Observables&);
};
extern const std::array<ObservableColumn, 13> kObservableColumns;

}  // namespace velmora
