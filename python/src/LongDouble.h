#pragma once
// Extended values between C++ and Python without losing a bit: numpy's
// longdouble is the same x87 80-bit type on x86-64 Linux, whereas a Python
// float would round to double.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "simulation/Extended.h"

namespace velmora::python {

namespace py = pybind11;

// A numpy.longdouble scalar holding exactly `value`.
py::object ToLongDouble(Extended value);

// The Extended of `value`: a numpy.longdouble (or any numpy floating or
// integer scalar, a Python int or float, converted exactly where the type
// allows), or decimal text with '.' as the separator, read as the runner
// reads --set and --dt. Text that is no number raises ValueError with the
// system's message; any other type raises TypeError.
Extended FromPython(const py::handle& value, const char* what);

// A C-contiguous longdouble array of shape (rows, columns), filled by the
// caller.
py::array_t<Extended> NewArray(py::ssize_t rows, py::ssize_t columns);

}  // namespace velmora::python
