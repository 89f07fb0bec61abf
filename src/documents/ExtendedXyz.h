#pragma once
// Frames of a run as extended XYZ, the text format that OVITO, ASE and VMD
// read as particles: per frame a count line, a comment line naming the
// columns (species, position, velocity, taon number, group), the step, the
// time and open boundaries, then one line per present taon with the
// species X. Numbers keep every bit (FileNumberText).

#include <string>

#include "simulation/TaonState.h"

namespace velmora {

// The columns of a taon's line, as the comment line names them.
inline constexpr const char* kXyzProperties = "species:S:1:pos:R:3:velo:R:3:id:I:1:group:I:1";

// Appends the frame of st at `step`; its time is step x Dt.
void AppendXyzFrame(std::string& out, const TaonState& st, long long step);

}  // namespace velmora
