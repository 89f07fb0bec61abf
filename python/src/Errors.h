#pragma once
// The core's exceptions as the Python exceptions of velmora._errors.

#include <string>

#include <pybind11/pybind11.h>

namespace velmora::python {

namespace py = pybind11;

// Raises velmora.FloatingPointFault(message, step, trajectory) in Python; step
// is None for a fault outside a step (a picture).
[[noreturn]] void ThrowFault(const std::string& message, py::object step, py::object trajectory = py::none());

// IoError -> velmora.IoError(message, code); ConversionError -> ValueError.
void RegisterTranslators();

}  // namespace velmora::python
