#pragma once
// velmora.Ensemble: several simulations stepped at once, one thread each,
// with the GIL released.

#include <pybind11/pybind11.h>

namespace velmora::python {

void BindEnsemble(pybind11::module_& m);

}  // namespace velmora::python
