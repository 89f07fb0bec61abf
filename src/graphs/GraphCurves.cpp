/*
 * Turns a run's samples into plottable points through a table of plain function pointers. A value
 * function returns an empty optional when its quantity is absent from a state, and PointsOf then
 * skips that sample. The table's order matters to the graphs window, which pairs its check boxes
 * with the entries by index.
 */
#include "graphs/GraphCurves.h"

#include <QtGlobal>

#include "simulation/Checked.h"
#include "simulation/QuietFlags.h"

namespace velmora {

namespace {

// Groups count from 1 and the array from 0, so KineticOfGroup<3> reads element 2. The group is a
// template argument so that each instance fits the table's plain function pointer.
template <int group>
std::optional<Extended> KineticOfGroup(const Observables& o) {
  return o.kineticOfGroup[group - 1];
}

std::optional<Extended> MomentumSize(const Observables& o) {
  const QuietFlags quiet;  // an overflow is an infinite value, never a fault
  const auto& p = o.momentum;
  return Sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
}

}  // namespace

// The names are only marked here. Their context must stay the window's class name, because the
// window's own tr() looks them up.
const std::array<GraphCurve, 7> kGraphCurves = {{
    {QT_TRANSLATE_NOOP("velmora::GraphsWindow", "Kinetic energy"), "kinetic_energy", kWhite,
     [](const Observables& o) -> std::optional<Extended> { return o.kinetic; }},
    {QT_TRANSLATE_NOOP("velmora::GraphsWindow", "Kinetic energy, group 1"), "kinetic_energy_1", GroupColourOf(1),
     KineticOfGroup<1>},
    {QT_TRANSLATE_NOOP("velmora::GraphsWindow", "Kinetic energy, group 2"), "kinetic_energy_2", GroupColourOf(2),
     KineticOfGroup<2>},
    {QT_TRANSLATE_NOOP("velmora::GraphsWindow", "Kinetic energy, group 3"), "kinetic_energy_3", GroupColourOf(3),
     KineticOfGroup<3>},
    {QT_TRANSLATE_NOOP("velmora::GraphsWindow", "|Momentum|"), "momentum", Colour{0, 200, 0}, MomentumSize},
    {QT_TRANSLATE_NOOP("velmora::GraphsWindow", "Radius of gyration"), "radius_of_gyration", Colour{255, 160, 0},
     [](const Observables& o) { return o.radiusOfGyration; }},
    {QT_TRANSLATE_NOOP("velmora::GraphsWindow", "Smallest distance"), "min_distance", Colour{100, 149, 237},
     [](const Observables& o) { return o.minDistance; }},
}};

PlotPoints PointsOf(const ObservablesHistory& history, const GraphCurve& curve) {
  const QuietFlags quiet;  // narrowing to double may overflow: infinite, no fault
  PlotPoints points;
  // An upper bound: absent values leave fewer points than samples.
  points.reserve(history.Samples().size());
  for (const ObservablesSample& s : history.Samples())
    if (const auto value = curve.value(s.values))
      points.push_back({static_cast<double>(s.step), static_cast<double>(*value)});
  return points;
}

}  // namespace velmora
