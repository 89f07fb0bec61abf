#pragma once
// A path argument as Python hands it over: str, bytes or os.PathLike, turned
// into the operating system's bytes the way os.open does.

#include <string>

#include <pybind11/pybind11.h>

namespace velmora::python {

namespace py = pybind11;

struct PathArgument {
  // os.fspath(path): the str or bytes an error names, as OSError.filename
  // does.
  py::object given;
  // os.fsencode(path): the bytes the core opens.
  std::string bytes;
};

// Raises TypeError for anything that is no path and ValueError for a path
// holding a NUL byte, which the operating system would read as its end.
PathArgument ReadPath(const py::object& path);

}  // namespace velmora::python
