#include "LongDouble.h"

#include <string>

#include "simulation/NumberText.h"

namespace velmora::python {

py::object ToLongDouble(Extended value) {
  py::array_t<Extended> one(1);
  one.mutable_at(0) = value;
  // Indexing a one-element array gives the numpy scalar of its dtype.
  return one[py::int_(0)];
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
  if (py::isinstance<py::bool_>(value))
    throw py::type_error(std::string(what) + ": a number or decimal text, not a bool");
  const bool numpyNumber = py::isinstance(value, py::module_::import("numpy").attr("number"));
  if (!numpyNumber && !py::isinstance<py::int_>(value) && !py::isinstance<py::float_>(value))
    throw py::type_error(std::string(what) + ": a numpy.longdouble, a number or decimal text, not " +
                         std::string(py::str(py::type::of(value).attr("__name__"))));
  // numpy's own conversion: exact from longdouble, float and any int that
  // fits the 64-bit significand.
  const py::object asLong = py::module_::import("numpy").attr("longdouble")(value);
  const auto array = py::array_t<Extended, py::array::forcecast>::ensure(asLong);
  if (!array || array.size() != 1) throw py::type_error(std::string(what) + ": not a single number");
  return *array.data();
}

py::array_t<Extended> NewArray(py::ssize_t rows, py::ssize_t columns) {
  return py::array_t<Extended>({rows, columns});
}

}  // namespace velmora::python
