#pragma once
// velmora.render: the scene as the main window draws it.

#include <pybind11/pybind11.h>

namespace velmora::python {

void BindRender(pybind11::module_& m);

}  // namespace velmora::python
