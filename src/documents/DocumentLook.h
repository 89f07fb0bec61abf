#pragma once
// Whether a file looks like a taon document. The format has no magic number,
// and a document may hold values that are not numbers (a faulted experiment
// saves them), so this never stops a read: the windows ask the user before
// such a file replaces the state, and velmora-batch and Python read it as
// any other.

#include <string>

namespace velmora {

// True when the file at path is exactly one record (3784 bytes), every real
// in it (Dt, the ten parameters, the six arrays of all sixty taons) is an
// ordinary finite number (IsOrdinaryExtended) and every presence byte is 0
// or 1, as this system writes them. The gap bytes are not looked at. A file
// that does not open or read does not look like one.
bool LooksLikeTaonDocument(const std::string& path);

}  // namespace velmora
