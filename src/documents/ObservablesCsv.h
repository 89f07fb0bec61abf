#pragma once
// The quantities of a run as CSV: one row per sampled step, the columns of
// the quantities' table after "step", numbers in the trajectory's number
// text, an absent quantity as an empty field. The headless runner writes it
// along a run; the window's graphs export the same rows.

#include <string>

#include "simulation/Observables.h"

namespace velmora {

// "step,present,kinetic_energy,...,min_distance\n".
const std::string& ObservablesHeader();

// Appends the row of step `step`.
void AppendObservablesRow(std::string& out, long long step, const Observables& o);

}  // namespace velmora
