/*
 * Turns C++ errors into pending Python ones. The classes from velmora._errors are looked up by
 * name, called to build an instance, and that instance is set as the current error; the Throw
 * functions then throw py::error_already_set, which carries it to pybind11. The registered
 * translator only sets the error. All of this needs the GIL.
 */
#include "Errors.h"

#include "simulation/NumberText.h"

namespace velmora::python {

namespace {

py::object ErrorClass(const char* name) { return py::module_::import("velmora._errors").attr(name); }

void SetPythonError(const py::object& type, const py::object& instance) {
  PyErr_SetObject(type.ptr(), instance.ptr());
}

void SetIoError(const IoError& error, const py::object& filename) {
  const py::object type = ErrorClass("IoError");
  const py::object errnoValue = error.SystemError() != 0 ? py::object(py::int_(error.SystemError())) : py::none();
  SetPythonError(type, type(std::string(error.what()), error.Code(), errnoValue, filename));
}

}  // namespace

void ThrowFault(const std::string& message, py::object step, py::object trajectory) {
  const py::object type = ErrorClass("FloatingPointFault");
  SetPythonError(type, type(message, step, trajectory));
  // The constructor picks up the pending error, so the error has to be set first.
  throw py::error_already_set();
}

void ThrowIoError(const IoError& error, const py::object& filename) {
  SetIoError(error, filename);
  throw py::error_already_set();
}

void RegisterTranslators() {
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      // An exception that neither handler names leaves the lambda, and pybind11 tries the next
      // translator.
      if (p) std::rethrow_exception(p);
    } catch (const IoError& e) {
      const py::object filename =
          e.Path().empty() ? py::none() : py::module_::import("os").attr("fsdecode")(py::bytes(e.Path()));
      SetIoError(e, filename);
    } catch (const ConversionError& e) {
      PyErr_SetString(PyExc_ValueError, e.what());
    }
  });
}

}  // namespace velmora::python
