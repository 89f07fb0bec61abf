/*
 * Builds CSV text from a taon state; the row builder only appends and writes no header, so
 * successive steps can share one string.
 */
#include "TrajectoryCsv.h"

#include <algorithm>

#include "simulation/NumberText.h"

namespace velmora {

void AppendTrajectoryRows(std::string& out, const TaonState& st, long long step, AbsentTaons absent) {
  const std::string stepText = std::to_string(step) + ",";
  // A count below 1 yields no rows.
  const int last = std::min<int>(st.TaonCount, kMaxTaons);
  for (int i = 1; i <= last; ++i) {
    const bool present = st.IsPresent(i);
    if (!present && absent == AbsentTaons::Skip) continue;
    out += stepText;
    out += std::to_string(i);
    for (Extended v : {st.CoordX[i], st.CoordY[i], st.CoordZ[i], st.VeloX[i], st.VeloY[i], st.VeloZ[i]}) {
      out += ',';
      // The comma comes first regardless, so a marked absent taon 3 at step 5 reads "5,3,,,,,,"
      // and keeps eight columns.
      if (present) out += FileNumberText(v);
    }
    out += '\n';
  }
}

std::string ListingCsv(const TaonState& st) {
  std::string csv = kTrajectoryHeader;
  AppendTrajectoryRows(csv, st, st.StepCount, AbsentTaons::Mark);
  return csv;
}

}  // namespace velmora
