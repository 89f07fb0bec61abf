/*
 * Turns a State into a tuple of plain Python values and back. The committed values travel as the
 * packed document record, and the working copies follow as a separate block of bytes, since they
 * can differ from the committed ones after a faulting step. On the way back, type, size and range
 * of every field are checked before a state is created, and each failure ends in the same
 * ValueError. The two directions share the array list and must agree on the order of fields.
 */
#include "StatePickle.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "documents/ExtendedBytes.h"
#include "documents/RecordPacking.h"

namespace velmora::python {

namespace {

constexpr const char* kTag = "velmora.State";
// Counts up whenever the fields below change.
constexpr int kFormat = 1;

// The working copies in pickle order: Next positions and velocities, then
// the Display points. The committed values travel in the record.
using Axes = TaonArray<Extended> TaonState::*;
// The order is part of the format, as both directions walk this list. Adding, removing or moving
// an entry calls for a new kFormat.
constexpr Axes kWorkingArrays[] = {&TaonState::NextX,     &TaonState::NextY,     &TaonState::NextZ,
                                   &TaonState::NextVeloX, &TaonState::NextVeloY, &TaonState::NextVeloZ,
                                   &TaonState::DisplayX,  &TaonState::DisplayY,  &TaonState::DisplayZ};
// 9 arrays of 60 values at 10 bytes each: 5400 bytes.
constexpr std::size_t kWorkingBytes = std::size(kWorkingArrays) * kMaxTaons * kStoredExtendedBytes;

// Positions in the tuple, in the order in which PickleState passes its values to make_tuple. The
// last name is not a field but their number, 8.
enum Field { kTagField, kFormatField, kCountField, kRecordField, kWorkingField, kStepField, kStoppedField,
             kShowTimeField, kFieldCount };

[[noreturn]] void Refuse() { throw py::value_error("not a state pickled by this version"); }

// An int that is not a bool, from `low` to `high`.
long long IntField(const py::handle& field, long long low, long long high) {
  // Python's bool is a subclass of int, so without the second test True would pass as format 1.
  if (!py::isinstance<py::int_>(field) || py::isinstance<py::bool_>(field)) Refuse();
  const py::int_ value = py::reinterpret_borrow<py::int_>(field);
  // Compared as Python integers, which have no size limit: a huge value is refused here instead of
  // failing in the cast below with another exception.
  if (value < py::int_(low) || value > py::int_(high)) Refuse();
  return value.cast<long long>();
}

std::string BytesField(const py::handle& field, std::size_t size) {
  if (!py::isinstance<py::bytes>(field)) Refuse();
  std::string bytes = py::reinterpret_borrow<py::bytes>(field);
  // The exact length is what the memcpy and the loop over the working block rely on; neither
  // checks bounds itself.
  if (bytes.size() != size) Refuse();
  return bytes;
}

bool BoolField(const py::handle& field) {
  if (!py::isinstance<py::bool_>(field)) Refuse();
  return field.cast<bool>();
}

}  // namespace

py::tuple PickleState(const PyState& s) {
  s.CheckIdle();
  // Packing goes into a copy of the buffer, which brings the gap bytes along and leaves the const
  // state unchanged.
  RecordBuffer record = s.buffer;
  PackRecord(s.taons, record);
  std::string working(kWorkingBytes, '\0');
  auto* out = reinterpret_cast<std::uint8_t*>(working.data());
  // The pointer advances 10 bytes per value, so the arrays lie one after another: NextY of taon 1
  // starts at byte 600, and the last value ends exactly at kWorkingBytes.
  for (const Axes axes : kWorkingArrays)
    for (int i = 1; i <= kMaxTaons; ++i, out += kStoredExtendedBytes) StoreExtended((s.taons.*axes)[i], out);
  return py::make_tuple(kTag, kFormat, s.taons.TaonCount,
                        py::bytes(reinterpret_cast<const char*>(record.data()), RecordBuffer::size()),
                        py::bytes(working), s.taons.StepCount, s.taons.Stopped, s.taons.ShowTime);
}

std::unique_ptr<PyState> UnpickleState(const py::object& pickled) {
  if (!py::isinstance<py::tuple>(pickled)) Refuse();
  const auto t = py::reinterpret_borrow<py::tuple>(pickled);
  if (t.size() != kFieldCount) Refuse();
  if (!py::isinstance<py::str>(t[kTagField]) || t[kTagField].cast<std::string>() != kTag) Refuse();
  // Equal bounds make this a test for one value, and the result is not needed.
  IntField(t[kFormatField], kFormat, kFormat);
  IntField(t[kCountField], kTaonCount, kTaonCount);
  const std::string record = BytesField(t[kRecordField], RecordBuffer::size());
  const std::string working = BytesField(t[kWorkingField], kWorkingBytes);
  // The upper bound is the limit of the 32-bit counter, so the cast further down loses nothing.
  const auto step = IntField(t[kStepField], 0, std::numeric_limits<std::int32_t>::max());
  const bool stopped = BoolField(t[kStoppedField]);
  const bool showTime = BoolField(t[kShowTimeField]);

  auto s = std::make_unique<PyState>();
  s->taons.TaonCount = kTaonCount;
  // From here the record takes the same way as a loaded document: into the state's buffer, then
  // unpacked, so a later save finds its gap bytes.
  std::memcpy(s->buffer.data(), record.data(), RecordBuffer::size());
  UnpackRecord(s->buffer, s->taons);
  const auto* in = reinterpret_cast<const std::uint8_t*>(working.data());
  // Must run in the order of the loop in PickleState. The copies are restored from their own bytes
  // instead of being derived from the committed values, so a state pickled after a fault continues
  // from the same Next values.
  for (const Axes axes : kWorkingArrays)
    for (int i = 1; i <= kMaxTaons; ++i, in += kStoredExtendedBytes) LoadExtended(in, (s->taons.*axes)[i]);
  s->taons.StepCount = static_cast<std::int32_t>(step);
  s->taons.Stopped = stopped;
  s->taons.ShowTime = showTime;
  return s;
}

}  // namespace velmora::python
