/*
 * Appends one frame to the caller's string, walking the taons twice: once to count, once to write.
 */
#include "ExtendedXyz.h"

#include <algorithm>

#include "simulation/NumberText.h"

namespace velmora {

void AppendXyzFrame(std::string& out, const TaonState& st, long long step) {
  const int last = std::min<int>(st.TaonCount, kMaxTaons);
  int present = 0;
  // Needs the same test as the row loop, or the count line would disagree with the rows.
  for (int i = 1; i <= last; ++i) present += st.IsPresent(i) ? 1 : 0;
  out += std::to_string(present) + "\n";
  out += std::string("Properties=") + kXyzProperties + " step=" + std::to_string(step) +
         " time=" + FileNumberText(static_cast<Extended>(step) * st.Dt) + " pbc=\"F F F\"\n";
  for (int i = 1; i <= last; ++i) {
    if (!st.IsPresent(i)) continue;
    out += 'X';
    for (Extended v : {st.CoordX[i], st.CoordY[i], st.CoordZ[i], st.VeloX[i], st.VeloY[i], st.VeloZ[i]}) {
      out += ' ';
      out += FileNumberText(v);
    }
    // Ids keep their gaps: with only taons 1 and 3 present, the count is 2 and the ids 1 and 3.
    out += ' ' + std::to_string(i) + ' ' + std::to_string(GroupOf(i, st.TaonCount)) + '\n';
  }
}

}  // namespace velmora
