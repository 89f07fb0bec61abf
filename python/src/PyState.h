#pragma once
// A taon state as Python holds it: the state itself, plus the record buffer
// whose gap bytes a saved document keeps (the programs' one buffer, here one
// per state).

#include <pybind11/pybind11.h>

#include "documents/RecordBuffer.h"
#include "simulation/TaonState.h"

namespace velmora::python {

namespace py = pybind11;

struct PyState {
  TaonState taons;
  RecordBuffer buffer;
  // Runs of steps in progress on this state; they run with the GIL
  // released, so every access from Python checks that none is.
  int busy = 0;

  // Raises RuntimeError while a run of steps holds the state.
  void CheckIdle() const;
};

// Holds the state for one run of steps: no other run and no Python access
// meanwhile.
class BusyGuard {
 public:
  explicit BusyGuard(PyState& state);
  ~BusyGuard();
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  PyState& state_;
};

// velmora.State, velmora.load and velmora.square.
void BindState(py::module_& m);

// The taon count of every State: load and square make 60 taons.
inline constexpr std::int32_t kTaonCount = 60;

}  // namespace velmora::python
