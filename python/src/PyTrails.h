#pragma once
// A frame of a trajectory drawn with the trails of the frames before it:
// the compiled half of Trajectory.render.

#include <pybind11/pybind11.h>

namespace velmora::python {

void BindTrails(pybind11::module_& m);

}  // namespace velmora::python
