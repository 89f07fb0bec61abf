#pragma once
// The quantities of a state from Python: Simulation.observables() and the
// per-frame table behind Trajectory.observables().

#include <cstdint>

#include <pybind11/pybind11.h>

#include "simulation/TaonState.h"

namespace velmora::python {

// Registered after BindSimulation: adds a method to velmora.Simulation.
void BindObservables(pybind11::module_& m);

// The state of one frame of a trajectory (row i - 1: x, y, z, vx, vy, vz of
// taon i) with the trajectory's 60 presence bytes.
TaonState FrameState(const Extended* frame, const std::uint8_t* present);

}  // namespace velmora::python
