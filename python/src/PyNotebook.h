#pragma once
// How states and simulations show themselves in Jupyter and IPython: as the
// scene picture (_repr_png_), the PNG velmora-batch --png writes.

#include <pybind11/pybind11.h>

namespace velmora::python {

// Adds _repr_png_ to State and Simulation, which must be bound already.
void BindNotebook(pybind11::module_& m);

}  // namespace velmora::python
