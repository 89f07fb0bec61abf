#pragma once
// Extended values between C++ and Python without losing a bit: numpy's
// longdouble is the same x87 80-bit type on x86-64 Linux, whereas a Python
// float would round to double.

#include <vector>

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
// system's message; any other type raises TypeError, complex numbers and
// masked values included (their imaginary part or mask would be dropped).
Extended FromPython(const py::handle& value, const char* what);

// Raises TypeError for a numpy masked array: numpy.asarray would hand over
// its data with the mask dropped.
void RefuseMasked(const py::handle& value, const char* what);

// A C-contiguous longdouble array of the given shape, filled by the caller,
// who then calls ZeroPadding.
py::array_t<Extended> NewArray(const std::vector<py::ssize_t>& shape);

// Zeroes the bytes of `count` values beyond their 10 value bytes, so
// tobytes() and hashes see only the values (a store of an Extended leaves the
// padding of its 16-byte slot as it was).
void ZeroPadding(Extended* values, py::ssize_t count);

}  // namespace velmora::python
