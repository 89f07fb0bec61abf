/*
 * Moves Extended values between C++ and numpy.longdouble. Outgoing values pass through a
 * one-element array whose padding is cleared. Incoming ones are screened by type and then
 * converted by numpy, while text goes through TextToFloat. Everything here except ZeroPadding
 * touches Python objects and needs the GIL.
 */
#include "LongDouble.h"

#include <cstring>
#include <string>

#include "simulation/NumberText.h"

namespace velmora::python {

namespace {

py::object Numpy(const char* name) { return py::module_::import("numpy").attr(name); }

std::string TypeName(const py::handle& value) { return py::str(py::type::of(value).attr("__name__")); }

}  // namespace

py::object ToLongDouble(Extended value) {
  auto one = NewArray({1});
  one.mutable_at(0) = value;
  ZeroPadding(one.mutable_data(), 1);
  // Indexing a one-element array gives the numpy scalar of its dtype.
  return one[py::int_(0)];
}

void RefuseMasked(const py::handle& value, const char* what) {
  if (py::isinstance(value, py::module_::import("numpy.ma").attr("MaskedArray")))
    throw py::type_error(std::string(what) + ": a masked array; fill it first (numpy.ma.filled)");
}

Extended FromPython(const py::handle& value, const char* what) {
  if (py::isinstance<py::str>(value)) {
    const std::string text = value.cast<std::string>();
    try {
      return TextToFloat(text, '.');
    } catch (const ConversionError& e) {
      throw py::value_error(std::string(what) + ": " + e.what());
    }
  }
  // Python's bool is a subclass of int and would pass the number check below as 0 or 1.
  if (py::isinstance<py::bool_>(value))
    throw py::type_error(std::string(what) + ": a number or decimal text, not a bool");
  RefuseMasked(value, what);
  // numpy's complex types also count as numpy.number, so they must be refused before that check.
  if (py::isinstance(value, Numpy("complexfloating")))
    throw py::type_error(std::string(what) + ": a real number, not " + TypeName(value));
  const bool numpyNumber = py::isinstance(value, Numpy("number"));
  if (!numpyNumber && !py::isinstance<py::int_>(value) && !py::isinstance<py::float_>(value))
    throw py::type_error(std::string(what) + ": a numpy.longdouble, a number or decimal text, not " +
                         TypeName(value));
  // numpy's own conversion: exact from longdouble, float and any int that
  // fits the 64-bit significand.
  const py::object asLong = Numpy("longdouble")(value);
  // On failure ensure clears the Python error and gives a null array, which the next line reports
  // as a TypeError.
  const auto array = py::array_t<Extended, py::array::forcecast>::ensure(asLong);
  if (!array || array.size() != 1) throw py::type_error(std::string(what) + ": not a single number");
  return *array.data();
}

py::array_t<Extended> NewArray(const std::vector<py::ssize_t>& shape) { return py::array_t<Extended>(shape); }

// Works on raw memory only. In a 16-byte slot with 10 value bytes, bytes 10 to 15 are cleared.
void ZeroPadding(Extended* values, py::ssize_t count) {
  static_assert(sizeof(Extended) > kExtendedBytes);
  for (py::ssize_t k = 0; k < count; ++k)
    std::memset(reinterpret_cast<unsigned char*>(values + k) + kExtendedBytes, 0, sizeof(Extended) - kExtendedBytes);
}

}  // namespace velmora::python
