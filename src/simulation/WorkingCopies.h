#pragma once
// How an edit brings the working copies (Next and Display arrays) in line
// with the committed values it has stored: the editor's buttons, and the
// Python module's assignments.

#include "simulation/TaonState.h"

namespace velmora {

// OK: for every present taon, its Next and Display entries := its committed
// position and velocity. Absent taons keep their working copies.
void CopyToWorkingArrays(TaonState& taons);

// "&Yes" stores one taon in the committed arrays. A run continues from the
// Next arrays, so they must follow or the edit is lost at the next step; the
// Display entries follow too while the scene (not the picture) is shown,
// otherwise the scene keeps showing the old position.
void SyncStoredTaon(TaonState& taons, int n, bool PictureMode);

}  // namespace velmora
