#pragma once
// velmora.Simulation: a state, the switches of the main window and a step
// engine, stepped with the GIL released.

#include <pybind11/pybind11.h>

#include "PyState.h"
#include "simulation/StepRules.h"

namespace velmora::python {

void BindSimulation(pybind11::module_& m);

// What another stepper (velmora.Ensemble) takes of a velmora.Simulation:
// its state and its switches. TypeError for anything else.
struct SimulationParts {
  pybind11::object simulation;
  PyState* state;
  StepOptions options;
};
SimulationParts PartsOf(const pybind11::handle& simulation);

}  // namespace velmora::python
