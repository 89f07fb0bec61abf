#pragma once
// The core's exceptions as the Python exceptions of velmora._errors.

#include <string>

#include <pybind11/pybind11.h>

#include "documents/IoError.h"

namespace velmora::python {

namespace py = pybind11;

// Raises velmora.FloatingPointFault(message, step, trajectory) in Python; step
// is None for a fault outside a step (a picture).
[[noreturn]] void ThrowFault(const std::string& message, py::object step, py::object trajectory = py::none());

// Raises velmora.IoError(message, code, errno, filename) for `error`;
// filename is what the caller gave (str or bytes, as OSError keeps it), errno
// None when no system error lies behind the code (a document too short).
[[noreturn]] void ThrowIoError(const IoError& error, const py::object& filename);

// IoError -> velmora.IoError, naming the file by its decoded path;
// ConversionError -> ValueError.
void RegisterTranslators();

}  // namespace velmora::python
