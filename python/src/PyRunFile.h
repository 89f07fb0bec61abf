#pragma once
// velmora.RunFile and velmora.open_run_file: a run file read whole, its
// frames as numpy arrays and any recorded step recomputed as a State.

#include <pybind11/pybind11.h>

namespace velmora::python {

namespace py = pybind11;

void BindRunFile(py::module_& m);

}  // namespace velmora::python
