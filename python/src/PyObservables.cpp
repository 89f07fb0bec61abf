/*
 * Computes the physical quantities of a live simulation or of each recorded frame, through the
 * same ObservablesOf and column table, so both results carry the same names in the same order. A
 * frame is first turned back into a TaonState by FrameState. The core's arithmetic runs inside a
 * CoreFpEnvironment. An absent quantity becomes None for a single state and NaN in a table of
 * frames.
 */
#include "PyObservables.h"

#include <limits>
#include <vector>

#include <pybind11/numpy.h>

#include "FpEnvironment.h"
#include "LongDouble.h"
#include "PyState.h"
#include "simulation/Observables.h"

namespace velmora::python {

namespace py = pybind11;

// Taons count from 1 and rows from 0: taon 3 reads present[2] and the six values from frame + 12.
// The caller must supply 60 rows and 60 bytes, as no size is checked here.
TaonState FrameState(const Extended* frame, const std::uint8_t* present) {
  TaonState st;
  st.TaonCount = kTaonCount;
  for (int i = 1; i <= kMaxTaons; ++i) {
    const Extended* row = frame + (i - 1) * 6;
    st.Present[i] = present[i - 1];
    st.CoordX[i] = row[0];
    st.CoordY[i] = row[1];
    st.CoordZ[i] = row[2];
    st.VeloX[i] = row[3];
    st.VeloY[i] = row[4];
    st.VeloZ[i] = row[5];
    // Called after the six values of taon i are stored, not before.
    st.SyncWorkingCopies(i);
  }
  return st;
}

namespace {

py::dict ObservablesDict(const py::object& simulation) {
  PyState& s = simulation.attr("state").cast<PyState&>();
  s.CheckIdle();
  Observables o;
  {
    // The inner scope ends before the dict is built, so the caller's environment is back when
    // Python objects are made.
    CoreFpEnvironment environment;
    o = ObservablesOf(s.taons);
  }
  py::dict values;
  for (const ObservableColumn& column : kObservableColumns) {
    const auto value = column.value(o);
    values[column.name] = value ? ToLongDouble(*value) : py::none();
  }
  return values;
}

// Each column of the quantities of every frame, NaN where absent; the
// trajectory's frames as a (frames, 60, 6) longdouble array.
py::dict FrameObservables(const py::array_t<Extended, py::array::c_style | py::array::forcecast>& frames,
                          const py::array_t<std::uint8_t, py::array::c_style | py::array::forcecast>& present) {
  // The pointer arithmetic below relies on these shapes and on c_style, which makes the arrays
  // contiguous.
  if (frames.ndim() != 3 || frames.shape(1) != kMaxTaons || frames.shape(2) != 6)
    throw py::value_error("frames: an array of shape (frames, 60, 6)");
  if (present.ndim() != 1 || present.shape(0) != kMaxTaons) throw py::value_error("present: 60 presence bytes");
  const py::ssize_t count = frames.shape(0);
  std::vector<py::array_t<Extended>> columns;
  for (std::size_t c = 0; c < kObservableColumns.size(); ++c) columns.push_back(NewArray({count}));
  {
    CoreFpEnvironment environment;
    for (py::ssize_t f = 0; f < count; ++f) {
      // A frame takes 60 * 6 = 360 values, so frame 2 starts at value 720.
      const Observables o = ObservablesOf(FrameState(frames.data() + f * kMaxTaons * 6, present.data()));
      for (std::size_t c = 0; c < kObservableColumns.size(); ++c)
        columns[c].mutable_data()[f] = kObservableColumns[c].value(o).value_or(std::numeric_limits<Extended>::quiet_NaN());
    }
  }
  py::dict table;
  for (std::size_t c = 0; c < kObservableColumns.size(); ++c) {
    // Must follow the last store, because storing an Extended leaves its padding bytes as they
    // were. With no frames the table still has every column, each of length 0.
    ZeroPadding(columns[c].mutable_data(), count);
    table[kObservableColumns[c].name] = columns[c];
  }
  return table;
}

}  // namespace

void BindObservables(py::module_& m) {
  // m.attr throws if Simulation is not bound yet; is_method makes the instance the function's
  // first argument.
  py::object simulation = m.attr("Simulation");
  simulation.attr("observables") = py::cpp_function(
      ObservablesDict, py::name("observables"), py::is_method(simulation),
      R"(The quantities of the state as it stands, each present taon counting as
mass 1: a dict with the columns of velmora-batch --observables after step
(present, kinetic_energy, kinetic_energy_1 .. _3 by group, momentum_x .. _z,
centroid_x .. _z, radius_of_gyration, min_distance), values
numpy.longdouble; None for min_distance with fewer than two present taons,
and for the centroid and radius_of_gyration with none.)");
  m.def("_frame_observables", FrameObservables, py::arg("frames"), py::arg("present"),
        "The quantities of every frame of a trajectory, column by column; NaN where absent.");
}

}  // namespace velmora::python
