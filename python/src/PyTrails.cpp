/*
 * Draws one frame of a recorded trajectory for Python. RenderFrame checks the arrays and numbers,
 * turns the rows of each frame it needs into a state, feeds the earlier ones to a TrailStore from
 * oldest to newest, and has RenderScene draw the chosen frame over them.
 */
#include "PyTrails.h"

#include <algorithm>
#include <string>
#include <tuple>

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "PyObservables.h"
#include "PyRender.h"
#include "simulation/TrailStore.h"

namespace velmora::python {

namespace py = pybind11;

namespace {

// Frame `frame` of `frames` ((frames, 60, 6) longdouble), with the trail of
// its last `trails` frames, the frame itself included.
py::array RenderFrame(const py::array_t<Extended, py::array::c_style | py::array::forcecast>& frames,
                      const py::array_t<std::uint8_t, py::array::c_style | py::array::forcecast>& present,
                      py::ssize_t frame, int trails, std::tuple<py::object, py::object, py::object> angles,
                      const py::object& scale, std::tuple<int, int> size, bool numbers, bool taoscope,
                      const std::string& colourBy) {
  // The pointer arithmetic below relies on this shape, and on c_style, which makes the rows
  // contiguous.
  if (frames.ndim() != 3 || frames.shape(1) != kMaxTaons || frames.shape(2) != 6)
    throw py::value_error("frames: an array of shape (frames, 60, 6)");
  if (present.ndim() != 1 || present.shape(0) != kMaxTaons) throw py::value_error("present: 60 presence bytes");
  // Negative indices are refused, not counted from the end as Python would.
  if (frame < 0 || frame >= frames.shape(0)) throw py::index_error("frame: out of the trajectory's range");
  if (trails < 0 || trails > 10000) throw py::value_error("trails: 0 to 10000 frames");
  PictureOptions options = SceneOptions(angles, scale, size, numbers, taoscope, colourBy);
  options.trails = trails;
  // A frame is kMaxTaons * 6 numbers long, so frame f begins that many times f into the data; the
  // same presence bytes serve all frames.
  const auto stateOf = [&](py::ssize_t f) { return FrameState(frames.data() + f * kMaxTaons * 6, present.data()); };
  TrailStore store(trails);
  // Frame 5 with trails = 3 adds frames 3, 4 and 5. Frame 1 with trails = 3 would start at -1, so
  // max begins it at 0 and the trail is shorter.
  for (py::ssize_t f = std::max<py::ssize_t>(0, frame - trails + 1); trails > 0 && f <= frame; ++f)
    store.Add(stateOf(f));
  return RenderScene(stateOf(frame), options, &store);
}

}  // namespace

void BindTrails(py::module_& m) {
  m.def("_render_frame", RenderFrame, py::arg("frames"), py::arg("present"), py::arg("frame"), py::kw_only(),
        py::arg("trails"), py::arg("view"), py::arg("scale"), py::arg("size"), py::arg("numbers"),
        py::arg("taoscope"), py::arg("colour_by"), "Frame `frame` of a trajectory's frames, with its trails.");
}

}  // namespace velmora::python
