#pragma once
// The field's file formats for recorded trajectories: the text of extended
// XYZ frames, written by the same code as velmora-batch --xyz.

#include <pybind11/pybind11.h>

namespace velmora::python {

void BindFormats(pybind11::module_& m);

}  // namespace velmora::python
