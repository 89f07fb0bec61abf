#pragma once
// Taon states for the document tests.

#include "simulation/TaonState.h"

namespace velmora::test {

// A 60-taon state in which every real, working copies included, holds its own
// bit pattern drawn from seed, with NaN, -0, infinities and denormals among
// them, and Present bytes 0, 1, 2 and 255. Different seeds differ everywhere.
TaonState DistinctState(unsigned seed);

// The state that loading state's document must give: the Next and Display
// copies equal the committed values of every taon.
TaonState WithWorkingCopies(TaonState state);

}  // namespace velmora::test
