/*
 * Resolves a path through Python's os module, keeping both the object and its encoded bytes.
 */
#include "PathArgument.h"

namespace velmora::python {

PathArgument ReadPath(const py::object& path) {
  const py::module_ os = py::module_::import("os");
  PathArgument argument{os.attr("fspath")(path), {}};
  // Encodes fspath's result, so a path object's __fspath__ runs once.
  argument.bytes = os.attr("fsencode")(argument.given).cast<py::bytes>();
  if (argument.bytes.find('\0') != std::string::npos) throw py::value_error("path: embedded null byte");
  return argument;
}

}  // namespace velmora::python
