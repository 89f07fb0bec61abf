#pragma once
// The trajectory listing as CSV: one row per taon and step with its
// coordinates and velocities, numbers in the files' number text
// (FileNumberText: every bit kept, '.' as the decimal separator), so a
// spreadsheet, pandas or numpy.longdouble reads it in any locale. The
// headless runner writes it along a run; the window exports its listing in
// the same columns.

#include <string>

#include "simulation/TaonState.h"

namespace velmora {

inline constexpr const char* kTrajectoryHeader = "step,taon,x,y,z,vx,vy,vz\n";

// How a row is written for an absent taon.
enum class AbsentTaons {
  Skip,  // no row (the runner's trajectory)
  Mark,  // a row whose six value fields are empty (the window's export)
};

// Appends the rows of every taon 1..TaonCount at `step` to `out`.
void AppendTrajectoryRows(std::string& out, const TaonState& st, long long step, AbsentTaons absent);

// The window's listing export: the header, then every taon at the state's
// StepCount, absent ones marked.
std::string ListingCsv(const TaonState& st);

}  // namespace velmora
