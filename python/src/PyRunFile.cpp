/*
 * Gives Python read access to a recorded run. OpenRunFile reads the file into a PyRunFile, whose
 * properties copy its vectors into new numpy arrays, while StateAt recomputes the state at any
 * recorded step. The path as given stays with the object, so that a later failure in StateAt can
 * name the file just as one while opening does.
 */
#include "PyRunFile.h"

#include <cstring>
#include <memory>

#include <pybind11/numpy.h>

#include "Errors.h"
#include "FpEnvironment.h"
#include "LongDouble.h"
#include "PathArgument.h"
#include "PyState.h"
#include "recording/GapBytes.h"
#include "runfile/RunFileReader.h"
#include "simulation/fast/DefaultEngine.h"

namespace velmora::python {

namespace {

struct PyRunFile {
  RunFile run;
  py::object given;  // the path as the caller gave it, for errors
};

// ReadPath stays outside the try block, as its TypeError and ValueError are already Python's. The
// object reaches Python only after a complete read.
std::unique_ptr<PyRunFile> OpenRunFile(const py::object& path) {
  const PathArgument file = ReadPath(path);
  auto r = std::make_unique<PyRunFile>();
  r->given = file.given;
  try {
    // With the GIL held: HDF5's library is not safe to call from two threads.
    r->run = ReadRunFile(file.bytes);
  } catch (const IoError& e) {
    ThrowIoError(e, file.given);
  }
  return r;
}

// A copy of `values` as a C-contiguous array of `shape`.
template <class T>
py::array_t<T> ArrayOf(const std::vector<T>& values, std::vector<py::ssize_t> shape) {
  // The product of `shape` must equal values.size(): the copy below takes its length from the
  // vector and does not compare the two.
  py::array_t<T> a(shape);
  // An empty vector may have a null data(), which memcpy must not be given even for 0 bytes.
  if (!values.empty()) std::memcpy(a.mutable_data(), values.data(), values.size() * sizeof(T));
  return a;
}

// Unlike ArrayOf, this zeroes the 6 padding bytes of each 16-byte slot after the copy, so equal
// values give equal bytes in Python. The shape must again match the number of values.
py::array_t<Extended> ExtendedArrayOf(const std::vector<long double>& values, std::vector<py::ssize_t> shape) {
  auto a = NewArray(shape);
  std::copy(values.begin(), values.end(), a.mutable_data());
  ZeroPadding(a.mutable_data(), a.size());
  return a;
}

py::ssize_t Frames(const PyRunFile& r) { return static_cast<py::ssize_t>(r.run.frames.Count()); }

std::unique_ptr<PyState> StateAt(const PyRunFile& r, long long step) {
  const Recording& recording = r.run.recording;
  // Both ends are included: for a recording of steps 0 to 100, step 100 is served and 101 raises
  // IndexError.
  if (step < recording.FirstStep() || step > recording.LastStep())
    throw py::index_error("step " + std::to_string(step) + ": the run records steps " +
                          std::to_string(recording.FirstStep()) + " to " + std::to_string(recording.LastStep()));
  // Python does not know this state yet, so no other thread can reach it while the GIL is
  // released.
  auto s = std::make_unique<PyState>();
  try {
    // On an IoError the locals are destroyed in reverse order, so the caller's floating-point
    // environment and then the GIL are back before the handler builds the Python exception.
    py::gil_scoped_release release;
    CoreFpEnvironment environment;
    // The engine is made anew for each call and not kept in the PyRunFile, so concurrent calls do
    // not share one.
    const auto engine = MakeEngine(1);
    const SeenStep seen = SeekRun(r.run, step, *engine);
    s->taons = seen.state;
    // The gap bytes come from the same SeenStep as the taons, so the two parts of the new state
    // belong to the same step.
    PutGapBytes(seen.gaps, s->buffer);
  } catch (const IoError& e) {
    ThrowIoError(e, r.given);
  }
  return s;
}

constexpr const char* kRunFileDoc = R"(A run file read whole (velmora.open_run_file).

``steps`` holds the step of every frame, ``times`` the sum of the Dt of
the steps done by then; ``positions`` and ``velocities`` are
(frames, 60, 3) numpy.longdouble arrays, row i - 1 taon i, and
``present`` the (frames, 60) presence bytes. Any step from ``first_step``
to ``last_step`` (not only the frames) is recomputed by ``state(step)``,
bit for bit the state a straight run of that many steps reaches.)";

}  // namespace

// Each access to an array property makes a fresh copy: writing to it does not change the run, and
// a loop should fetch it once. With 10 frames, positions holds 10 * 60 * 3 = 1800 values.
void BindRunFile(py::module_& m) {
  py::class_<PyRunFile>(m, "RunFile", kRunFileDoc)
      .def_property_readonly("steps", [](const PyRunFile& r) { return ArrayOf(r.run.frames.steps, {Frames(r)}); })
      .def_property_readonly("times",
                             [](const PyRunFile& r) { return ExtendedArrayOf(r.run.frames.times, {Frames(r)}); })
      .def_property_readonly(
          "positions", [](const PyRunFile& r) { return ExtendedArrayOf(r.run.frames.positions, {Frames(r), kMaxTaons, 3}); })
      .def_property_readonly("velocities",
                             [](const PyRunFile& r) {
                               return ExtendedArrayOf(r.run.frames.velocities, {Frames(r), kMaxTaons, 3});
                             })
      .def_property_readonly("present",
                             [](const PyRunFile& r) { return ArrayOf(r.run.frames.present, {Frames(r), kMaxTaons}); })
      .def_property_readonly("species",
                             [](const PyRunFile& r) {
                               // The species are copied into a vector of 32-bit integers first,
                               // which fixes the array's dtype; there is one row for the whole
                               // run, not one per frame.
                               return ArrayOf(std::vector<std::int32_t>(r.run.species.begin(), r.run.species.end()),
                                              {kMaxTaons});
                             })
      .def_property_readonly("first_step", [](const PyRunFile& r) { return r.run.recording.FirstStep(); })
      .def_property_readonly("last_step", [](const PyRunFile& r) { return r.run.recording.LastStep(); })
      .def_property_readonly("creator", [](const PyRunFile& r) { return r.run.creator; })
      .def("state", StateAt, py::arg("step"),
           "A new State: step `step` recomputed from the nearest checkpoint before it.");
  m.def("open_run_file", OpenRunFile, py::arg("path"),
        "Reads a run file (velmora-batch --run-file); velmora.IoError for a file that is none.");
}

}  // namespace velmora::python
