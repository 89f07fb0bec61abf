#pragma once
// Moving the taon state to and from the record buffer. Neither can fail.

#include "documents/RecordBuffer.h"
#include "simulation/TaonState.h"

namespace velmora {

// Copies Dt, the ten parameters, Present of taons 1..TaonCount (bytes as they
// are) and their six arrays into buffer. No gap byte is written.
void PackRecord(const TaonState& state, RecordBuffer& buffer);

// The reverse copy: Dt, A1..D3, Present 1..TaonCount, then for each taon its
// six arrays followed by its Display and Next working copies (every taon,
// present or not).
void UnpackRecord(const RecordBuffer& buffer, TaonState& state);

}  // namespace velmora
