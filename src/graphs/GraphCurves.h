#pragma once
// The curves the graphs window offers, one table: each quantity's name (as
// translations find it), its colour and how its value comes from a
// state's quantities; and a curve's points over a run.

#include <array>
#include <optional>

#include "simulation/ObservablesHistory.h"
#include "view/Colour.h"
#include "view/PlotPoints.h"

namespace velmora {

struct GraphCurve {
  const char* name;  // untranslated; the window shows tr(name)
  const char* key;   // the check box's object name
  Colour colour;
  std::optional<Extended> (*value)(const Observables&);
};

// Kinetic energy in total and by group, |momentum|, radius of gyration,
// smallest distance.
extern const std::array<GraphCurve, 7> kGraphCurves;

// (step, value) of every sample where the curve's quantity is present, as
// plotted (in double: a value beyond its range is infinite, and left out).
PlotPoints PointsOf(const ObservablesHistory& history, const GraphCurve& curve);

}  // namespace velmora
