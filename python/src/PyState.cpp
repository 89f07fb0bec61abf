/*
 * Puts a taon state into Python as the class State, together with the functions load and square
 * that make one. Reading an array property copies 60 taons into a new read-only numpy array.
 * Writing one converts the whole input, checks it, and only then stores it and refreshes the
 * working copies, so a refused input leaves the state as it was. A step engine may hold the state
 * with the GIL released; BusyGuard marks that time in the busy counter, and the accessors call
 * CheckIdle before they touch the taons. Files and figures come from the core, and pickling from
 * StatePickle.
 */
#include "PyState.h"

#include <cmath>
#include <cstring>
#include <string>

#include <pybind11/numpy.h>

#include "Errors.h"
#include "LongDouble.h"
#include "PathArgument.h"
#include "StatePickle.h"
#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "simulation/DocumentValues.h"
#include "simulation/NumberText.h"
#include "simulation/WorkingCopies.h"
#include "figures/FigureBuilder.h"

namespace velmora::python {

namespace {

// One axis triple of per-taon arrays: committed positions, velocities, or
// their Next copies.
using Axes = TaonArray<Extended> TaonState::*;
// Three pointers to members, not to data: the same GetTriple and SetTriple serve positions,
// velocities and their Next copies, and the state is supplied at the call.
struct Triple {
  Axes x, y, z;
};
constexpr Triple kPositions{&TaonState::CoordX, &TaonState::CoordY, &TaonState::CoordZ};
constexpr Triple kVelocities{&TaonState::VeloX, &TaonState::VeloY, &TaonState::VeloZ};
// Only read, through GetTriple. The Next copies are set from Python indirectly, when SetTriple or
// SetPresent calls CopyToWorkingArrays.
constexpr Triple kNextPositions{&TaonState::NextX, &TaonState::NextY, &TaonState::NextZ};
constexpr Triple kNextVelocities{&TaonState::NextVeloX, &TaonState::NextVeloY, &TaonState::NextVeloZ};

// A document value's attribute name: the table's name, with the time step
// in lower case as Python spells it.
std::string AttributeName(const DocumentValue& value) {
  // The time step is recognised by its member, not by its spelling in the table; all other names
  // pass through unchanged. This one function feeds the properties, the keyword lookup and the
  // messages, so they agree on the spelling.
  return value.member == &TaonState::Dt ? std::string("dt") : std::string(value.name);
}

// The parameter is a handle to the same numpy object, so clearing the flag affects the array that
// is returned. Without it, `state.positions[0, 2] = 1` would change a temporary copy and be lost
// without an error.
py::array ReadOnly(py::array a) {
  a.attr("flags").attr("writeable") = false;
  return a;
}

py::array GetTriple(const PyState& s, Triple t) {
  s.CheckIdle();
  auto a = NewArray({kMaxTaons, 3});
  auto out = a.mutable_unchecked<2>();
  // Taons count from 1 and rows from 0, so taon i fills row i - 1. Absent taons are copied as
  // well, which keeps the row number tied to the taon number.
  for (int i = 1; i <= kMaxTaons; ++i) {
    out(i - 1, 0) = (s.taons.*t.x)[i];
    out(i - 1, 1) = (s.taons.*t.y)[i];
    out(i - 1, 2) = (s.taons.*t.z)[i];
  }
  // An 80-bit value is shorter than the numpy element that holds it. The spare bytes are cleared
  // so that equal values also have equal bytes in the array's memory.
  ZeroPadding(a.mutable_data(), a.size());
  return ReadOnly(a);
}

// Values of an array-like as Extended, row-major, in the given shape. Text
// elements are read one by one as decimal text with '.'; numbers go through
// numpy's exact conversion to longdouble.
std::vector<Extended> ExtendedValues(const py::handle& value, std::vector<py::ssize_t> shape, const char* what) {
  // This must come before asarray, which returns the plain data of a masked array and drops its
  // mask; masked elements would then be stored as if they were valid.
  RefuseMasked(value, what);
  const py::array raw = py::module_::import("numpy").attr("asarray")(value);
  const std::vector<py::ssize_t> got(raw.shape(), raw.shape() + raw.ndim());
  // The shape must match exactly and nothing is broadcast: for (60, 3), a scalar, a (3, 60) or a
  // flat array of 180 values is refused.
  if (got != shape) {
    std::string text = std::string(what) + ": an array of shape (";
    for (std::size_t k = 0; k < shape.size(); ++k) text += (k ? ", " : "") + std::to_string(shape[k]);
    throw py::value_error(text + ")");
  }
  std::vector<Extended> values;
  const char kind = raw.dtype().kind();
  if (kind == 'U' || kind == 'S' || kind == 'O') {
    // The flat iterator goes row by row whatever the memory layout, so the order matches that of
    // the numeric branch. Elements of an object array may mix numbers and text, as each is
    // converted on its own.
    for (const py::handle item : raw.attr("flat")) values.push_back(FromPython(item, what));
    return values;
  }
  // Booleans and complex numbers end here. A forced cast of a complex array would keep the real
  // parts and lose the rest.
  if (kind != 'f' && kind != 'i' && kind != 'u')
    throw py::type_error(std::string(what) + ": numbers or decimal text");
  // The c_style flag gives one contiguous row-major block, which the pointer range below relies
  // on; a transposed or sliced input is copied into that layout first.
  const auto numbers = py::array_t<Extended, py::array::c_style | py::array::forcecast>::ensure(raw);
  values.assign(numbers.data(), numbers.data() + numbers.size());
  return values;
}

// A NaN or an infinity set by mistake would run to an all-NaN state without
// a fault, so one is stored only when the caller asks for it.
void CheckFinite(Extended value, const std::string& where, bool allowNonfinite) {
  if (allowNonfinite || std::isfinite(value)) return;
  throw py::value_error(where + " is " + FloatToText(value, '.') +
                        ", not a finite number (allow_nonfinite=True stores it)");
}

// Setting values acts as the editor's OK: every present taon's Next and
// Display copies follow its committed values, so a run continues from them.
void SetTriple(PyState& s, Triple t, const py::handle& value, const char* what, bool allowNonfinite) {
  s.CheckIdle();
  const std::vector<Extended> v = ExtendedValues(value, {kMaxTaons, 3}, what);
  // All 180 values are checked before the first is stored. The message gives the numpy index: k =
  // 5 is reported as [1, 2], the z of taon 2.
  for (std::size_t k = 0; k < v.size(); ++k)
    CheckFinite(v[k], std::string(what) + "[" + std::to_string(k / 3) + ", " + std::to_string(k % 3) + "]",
                allowNonfinite);
  // The inverse of the row layout in GetTriple: taon 2 takes x, y, z from v[3], v[4], v[5].
  for (int i = 1; i <= kMaxTaons; ++i) {
    (s.taons.*t.x)[i] = v[static_cast<std::size_t>(3 * (i - 1))];
    (s.taons.*t.y)[i] = v[static_cast<std::size_t>(3 * (i - 1) + 1)];
    (s.taons.*t.z)[i] = v[static_cast<std::size_t>(3 * (i - 1) + 2)];
  }
  // This covers positions and velocities alike, whichever was assigned. Next values that a
  // faulting step had moved ahead are therefore replaced by the committed ones for every present
  // taon.
  CopyToWorkingArrays(s.taons);
}

py::array GetPresent(const PyState& s) {
  s.CheckIdle();
  py::array_t<std::uint8_t> a(kMaxTaons);
  // The copy relies on Present.data() pointing at the byte of taon 1, although the array is
  // indexed from 1. Bytes are passed on as they are, so a 7 stays 7 and is not reduced to 1.
  std::memcpy(a.mutable_data(), s.taons.Present.data(), kMaxTaons);
  return ReadOnly(a);
}

void SetPresent(PyState& s, const py::handle& value) {
  s.CheckIdle();
  RefuseMasked(value, "present");
  const py::array raw = py::module_::import("numpy").attr("asarray")(value);
  // Only a one-dimensional array of 60 will do; a (60, 1) column is refused.
  if (raw.ndim() != 1 || raw.shape(0) != kMaxTaons) throw py::value_error("present: an array of 60 bytes");
  const char kind = raw.dtype().kind();
  if (kind != 'b' && kind != 'i' && kind != 'u') throw py::type_error("present: booleans or bytes 0..255");
  // Widening to long long lets the range check see the value as given. A direct cast to a byte
  // would turn 256 into 0 and make a taon absent without notice.
  const auto bytes = py::array_t<long long, py::array::forcecast>::ensure(raw);
  for (py::ssize_t k = 0; k < kMaxTaons; ++k)
    if (bytes.at(k) < 0 || bytes.at(k) > 255) throw py::value_error("present: bytes 0..255");
  // Reached only when all 60 values have passed. Presence must be stored before the copy below,
  // because that works on present taons: one that has just become present gets its Next and
  // Display values there.
  for (int i = 1; i <= kMaxTaons; ++i) s.taons.Present[i] = static_cast<std::uint8_t>(bytes.at(i - 1));
  CopyToWorkingArrays(s.taons);
}

std::unique_ptr<PyState> Load(const py::object& path) {
  const PathArgument file = ReadPath(path);
  auto s = std::make_unique<PyState>();
  s->taons.TaonCount = kTaonCount;
  try {
    // Reads into the state's own buffer, which stays with it afterwards, so that the gap bytes are
    // there for a later save. The unpacking after the catch block relies on ThrowIoError not
    // returning.
    ReadDocument(file.bytes, s->buffer, OpenStyle::Strict);
  } catch (const IoError& e) {
    ThrowIoError(e, file.given);
  }
  UnpackRecord(s->buffer, s->taons);
  return s;
}

void Save(PyState& s, const py::object& path) {
  const PathArgument file = ReadPath(path);
  // The check comes after the path has been converted and directly before the write, so no Python
  // code of a path object runs between the two.
  s.CheckIdle();
  try {
    WriteDocument(file.bytes, s.taons, s.buffer);
  } catch (const IoError& e) {
    ThrowIoError(e, file.given);
  }
}

std::unique_ptr<PyState> Square() {
  auto s = std::make_unique<PyState>();
  s->taons.TaonCount = kTaonCount;
  BuildFigure(s->taons, /*PictureMode=*/false, kSpiralFigure);
  return s;
}

// Copies the two data members one by one instead of the whole struct, so the new state's busy
// counter starts at 0.
std::unique_ptr<PyState> Copy(const PyState& s) {
  s.CheckIdle();
  auto c = std::make_unique<PyState>();
  c->taons = s.taons;
  c->buffer = s.buffer;
  return c;
}

std::string Repr(const PyState& s) {
  int present = 0;
  for (int i = 1; i <= kMaxTaons; ++i) present += s.taons.IsPresent(i) ? 1 : 0;
  return "<velmora.State: " + std::to_string(present) + " of 60 taons present, step " +
         std::to_string(s.taons.StepCount) + ">";
}

const char* const kStateDoc = R"(The taon state: Dt, the ten force parameters and the position, velocity
and presence of 60 taons, all in x87 80-bit extended precision.

Made by velmora.load(path) or velmora.square(); stepped by a
velmora.Simulation. Values come out as numpy.longdouble, so no bit is lost.
Arrays are read-only copies: change them by assigning a whole array, e.g.

    p = state.positions.copy(); p[0, 2] = "0.5"; state.positions = p
)";

// Two spellings appear in the text on purpose: the table's name for velmora-batch, as in `--set
// Dt=0.1`, and the attribute name for Python, as in `set_parameters(dt=...)`.
std::string ParameterDoc(const DocumentValue& value) {
  const std::string name = value.name;
  return (value.group == 0 ? "Time step " + name : "Force parameter " + name) +
         " as a numpy.longdouble. Set it from a numpy.longdouble, a number, or decimal text with '.' "
         "(\"0.1\" gives the same bits as velmora-batch --set " + name + "=0.1: the extended value "
         "nearest to the decimal, whereas the float 0.1 gives the double's value). A NaN or an infinity "
         "raises ValueError; set_parameters(" + AttributeName(value) + "=..., allow_nonfinite=True) "
         "stores one.";
}

// The one way in for a parameter, shared by the properties, which never allow a non-finite value,
// and by SetParameters, which passes on the caller's choice.
Extended ParameterValue(const py::object& v, const std::string& name, bool allowNonfinite) {
  const Extended value = FromPython(v, name.c_str());
  CheckFinite(value, name, allowNonfinite);
  return value;
}

std::string ParameterNames() {
  std::string names;
  for (const DocumentValue& value : kDocumentValues) names += (names.empty() ? "" : ", ") + AttributeName(value);
  return names;
}

// Matches the Python spelling exactly, so "dt" is found and "Dt" is not. The result points into
// the table itself and is null for an unknown name.
const DocumentValue* FindParameter(const std::string& name) {
  for (const DocumentValue& value : kDocumentValues)
    if (AttributeName(value) == name) return &value;
  return nullptr;
}

void BindParameters(py::class_<PyState>& c) {
  for (const DocumentValue& value : kDocumentValues) {
    const auto member = value.member;
    const std::string name = AttributeName(value);
    const std::string doc = ParameterDoc(value);
    // The lambdas capture member and name by value, because they outlive this pass of the loop.
    // The name and doc strings may be locals, as pybind11 copies their text while it defines the
    // property.
    c.def_property(
        name.c_str(),
        [member](const PyState& s) {
          s.CheckIdle();
          return ToLongDouble(s.taons.*member);
        },
        [member, name](PyState& s, const py::object& v) {
          s.CheckIdle();
          s.taons.*member = ParameterValue(v, name, false);
        },
        doc.c_str());
  }
}

// set_parameters(allow_nonfinite=False, **values): every value is read
// and checked before any is stored, so a refused one changes nothing.
void SetParameters(PyState& s, bool allowNonfinite, const py::kwargs& values) {
  s.CheckIdle();
  std::vector<std::pair<Extended TaonState::*, Extended>> stores;
  for (const auto& [key, v] : values) {
    const std::string name = py::str(key);
    const DocumentValue* value = FindParameter(name);
    if (value == nullptr) throw py::type_error("set_parameters: no parameter " + name + " (" + ParameterNames() + ")");
    // Conversion and check happen while the list is being built, and either may throw; the state
    // has not been touched yet.
    stores.emplace_back(value->member, ParameterValue(py::reinterpret_borrow<py::object>(v), name, allowNonfinite));
  }
  // Nothing here can throw, which is what makes the call all or nothing.
  for (const auto& [member, v] : stores) s.taons.*member = v;
}

}  // namespace

void PyState::CheckIdle() const {
  // pybind11 turns std::runtime_error into Python's RuntimeError.
  if (busy != 0) throw std::runtime_error("the state is being stepped by a Simulation in another thread");
}

// The check comes before the increment: if it throws, the object was never constructed, its
// destructor does not run, and the count stays right. The counter is a plain int, so a guard must
// be created and destroyed with the GIL held.
BusyGuard::BusyGuard(PyState& state) : state_(state) {
  state_.CheckIdle();
  ++state_.busy;
}

// Runs on an exception too, so a fault during the steps does not leave the state locked.
BusyGuard::~BusyGuard() { --state_.busy; }

void BindState(py::module_& m) {
  // No constructor is bound, so Python gets a State only from load, square, a copy or a pickle.
  // The class uses pybind11's default holder, std::unique_ptr, which is why those functions return
  // one.
  py::class_<PyState> c(m, "State", kStateDoc);
  c.def_property(
      "positions", [](const PyState& s) { return GetTriple(s, kPositions); },
      [](PyState& s, const py::object& v) { SetTriple(s, kPositions, v, "positions", false); },
      "Committed positions: a read-only (60, 3) numpy.longdouble array, row i - 1 = x, y, z of taon i, "
      "absent taons included. Assigning a (60, 3) array of numbers or decimal text stores it and, as the "
      "editor's OK does, sets the Next and Display copies of every present taon from its committed "
      "position and velocity. A NaN or an infinity raises ValueError (see set_positions); complex "
      "numbers and masked arrays raise TypeError.");
  // A method beside the property, because an assignment has no room for the allow_nonfinite
  // argument.
  c.def(
      "set_positions",
      [](PyState& s, const py::object& v, bool allowNonfinite) {
        SetTriple(s, kPositions, v, "positions", allowNonfinite);
      },
      py::arg("values"), py::kw_only(), py::arg("allow_nonfinite") = false,
      "Assigns positions as `state.positions = values` does; allow_nonfinite=True stores NaNs and "
      "infinities too, for a caller who means them (the engines step such a state as they step any).");
  c.def_property(
      "velocities", [](const PyState& s) { return GetTriple(s, kVelocities); },
      [](PyState& s, const py::object& v) { SetTriple(s, kVelocities, v, "velocities", false); },
      "Committed velocities u(x), u(y), u(z): a read-only (60, 3) numpy.longdouble array. Assigning "
      "works as for positions.");
  c.def(
      "set_velocities",
      [](PyState& s, const py::object& v, bool allowNonfinite) {
        SetTriple(s, kVelocities, v, "velocities", allowNonfinite);
      },
      py::arg("values"), py::kw_only(), py::arg("allow_nonfinite") = false,
      "Assigns velocities as set_positions assigns positions.");
  c.def_property(
      "present", GetPresent, SetPresent,
      "The presence bytes: a read-only numpy.uint8 array of 60 (0 absent, any other byte present, "
      "kept as documents hold it). Assigning 60 booleans or bytes stores them and sets the working "
      "copies of every present taon, as the editor's OK does.");
  c.def_property_readonly(
      "next_positions", [](const PyState& s) { return GetTriple(s, kNextPositions); },
      "The Next copies of the positions, which a step integrates from: equal to positions between "
      "steps, ahead of them for the taons a faulting step had already integrated.");
  c.def_property_readonly(
      "next_velocities", [](const PyState& s) { return GetTriple(s, kNextVelocities); },
      "The Next copies of the velocities (see next_positions).");
  c.def_property(
      "step_count",
      [](const PyState& s) {
        s.CheckIdle();
        return s.taons.StepCount;
      },
      [](PyState& s, std::int32_t n) {
        s.CheckIdle();
        // Catches negative numbers only; a value that does not fit 32 bits is already refused by
        // pybind11 when it converts the argument.
        if (n < 0) throw py::value_error("step_count: 0 or more");
        s.taons.StepCount = n;
      },
      "Number of the last completed step: 0 after load and square, counted on by Simulation.step.");
  BindParameters(c);
  c.def("set_parameters", SetParameters, py::kw_only(), py::arg("allow_nonfinite") = false,
        "Sets several of dt, A1 .. D3 at once, given as keywords, each as its attribute is set (state.set_parameters(dt=\"0.01\", B2=\"0.1\")). A NaN or an infinity is "
        "refused with ValueError, as by the attributes, unless allow_nonfinite=True; nothing is stored when "
        "any value is refused.");
  c.def(
      "save", Save, py::arg("path"),
      "Writes the state as a 3784-byte taon document, byte for byte as the programs do; the gap bytes "
      "are those of the document this state was loaded from (zero for the square). path: str, bytes or "
      "os.PathLike. Raises velmora.IoError.");
  c.def("copy", Copy, "An independent copy of the state (and of its document's gap bytes).");
  c.def("__copy__", Copy);
  // The memo argument can be ignored: a state holds no Python objects, so Copy is already a deep
  // copy.
  c.def("__deepcopy__", [](const PyState& s, const py::object&) { return Copy(s); });
  c.def("__repr__", Repr);
  // pybind11 requires the type returned by the first function to be the type taken by the second,
  // hence the conversion to py::object. Taking an object instead of a tuple lets UnpickleState
  // refuse a wrong type with its own ValueError.
  c.def(py::pickle([](const PyState& s) { return py::object(PickleState(s)); },
                   [](const py::object& t) { return UnpickleState(t); }));

  m.def("load", Load, py::arg("path"),
        "Reads a taon document (its first 3784 bytes) into a new State, as velmora-batch does; values "
        "are taken as stored, NaNs and infinities included. path: str, bytes or os.PathLike. Raises "
        "velmora.IoError (\"File not found\", \"Read beyond end of file\", ...).");
  m.def("square", Square, "A new State holding the easy square, as velmora-batch --square starts from.");
}

}  // namespace velmora::python
