#pragma once
// Pickling a State (for worker processes, copy.deepcopy aside): every member
// as a plain field, each checked on the way back in, so a pickle from another
// version or a forged one raises ValueError instead of reaching the core.

#include <memory>

#include <pybind11/pybind11.h>

#include "PyState.h"

namespace velmora::python {

namespace py = pybind11;

// ("velmora.State", format, taon count, the record as a saved document
// holds it (gap bytes included), the Next and Display copies as 10-byte
// values, step count, Stopped, ShowTime).
py::tuple PickleState(const PyState& s);

// The State of a tuple from PickleState; anything else raises
// ValueError("not a state pickled by this version").
std::unique_ptr<PyState> UnpickleState(const py::object& pickled);

}  // namespace velmora::python
