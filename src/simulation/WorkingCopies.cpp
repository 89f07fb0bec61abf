/*
 * Copies committed positions and velocities into the working arrays, for all present taons or for
 * a single one.
 */
#include "simulation/WorkingCopies.h"

namespace velmora {

void CopyToWorkingArrays(TaonState& taons) {
  for (int i = 1; i <= taons.TaonCount; ++i)
    if (taons.IsPresent(i)) taons.SyncWorkingCopies(i);
}

void SyncStoredTaon(TaonState& taons, int n, bool PictureMode) {
  // There is no presence test here, so an absent taon n gets its copies as well.
  taons.NextX[n] = taons.CoordX[n];
  taons.NextY[n] = taons.CoordY[n];
  taons.NextZ[n] = taons.CoordZ[n];
  taons.NextVeloX[n] = taons.VeloX[n];
  taons.NextVeloY[n] = taons.VeloY[n];
  taons.NextVeloZ[n] = taons.VeloZ[n];
  // In picture mode the Display arrays hold the picture's points.
  if (PictureMode) return;
  taons.DisplayX[n] = taons.CoordX[n];
  taons.DisplayY[n] = taons.CoordY[n];
  taons.DisplayZ[n] = taons.CoordZ[n];
}

}  // namespace velmora
