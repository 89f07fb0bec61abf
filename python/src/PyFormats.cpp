#include "PyFormats.h"

#include <string>

#include <pybind11/numpy.h>

#include "Errors.h"
#include "LongDouble.h"
#include "PathArgument.h"
#include "documents/ExtendedXyz.h"
#include "documents/IoError.h"
#include "documents/SafeReplace.h"
#include "simulation/TaonState.h"

namespace velmora::python {

namespace py = pybind11;

namespace {

using Frames = py::array_t<Extended, py::array::c_style | py::array::forcecast>;
using Steps = py::array_t<long long, py::array::c_style | py::array::forcecast>;
using Bytes = py::array_t<std::uint8_t, py::array::c_style | py::array::forcecast>;

// The frames of a Trajectory (frames x 60 x 6), its step numbers and
// presence bytes, and the Dt of its run, as extended XYZ text.
std::string XyzText(const Frames& frames, const Steps& steps, const Bytes& present, const py::object& dt) {
  if (frames.ndim() != 3 || frames.shape(1) != kMaxTaons || frames.shape(2) != 6)
    throw py::value_error("frames: an array of shape (frames, 60, 6)");
  if (steps.ndim() != 1 || steps.shape(0) != frames.shape(0))
    throw py::value_error("steps: one step number per frame");
  if (present.ndim() != 1 || present.shape(0) != kMaxTaons) throw py::value_error("present: an array of 60 bytes");
  TaonState st;
  st.TaonCount = kMaxTaons;
  st.Dt = FromPython(dt, "dt");
  for (int i = 1; i <= kMaxTaons; ++i) st.Present[i] = present.at(i - 1);
  std::string text;
  for (py::ssize_t f = 0; f < frames.shape(0); ++f) {
    for (int i = 1; i <= kMaxTaons; ++i) {
      const Extended* v = frames.data(f, i - 1, 0);
      st.CoordX[i] = v[0], st.CoordY[i] = v[1], st.CoordZ[i] = v[2];
      st.VeloX[i] = v[3], st.VeloY[i] = v[4], st.VeloZ[i] = v[5];
    }
    AppendXyzFrame(text, st, steps.at(f));
  }
  return text;
}

// Writes the text as the documents are written: a FIFO or a device is
// refused without blocking, and the file is replaced only once it is whole.
void WriteXyz(const py::object& path, const std::string& text) {
  const PathArgument file = ReadPath(path);
  try {
    ReplaceFileSafely(file.bytes, text);
  } catch (const IoError& e) {
    ThrowIoError(e, file.given);
  }
}

}  // namespace

void BindFormats(py::module_& m) {
  m.def("_xyz_text", XyzText, py::arg("frames"), py::arg("steps"), py::arg("present"), py::arg("dt"),
        "The extended XYZ text of a trajectory's frames, as velmora-batch --xyz writes them.");
  m.def("_write_xyz", WriteXyz, py::arg("path"), py::arg("text"),
        "Writes extended XYZ text to path, replacing the file only once it is whole.");
}

}  // namespace velmora::python
