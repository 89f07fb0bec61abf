#pragma once
// velmora.Simulation: a state, the switches of the main window and a step
// engine, stepped with the GIL released.

#include <pybind11/pybind11.h>

namespace velmora::python {

void BindSimulation(pybind11::module_& m);

}  // namespace velmora::python
