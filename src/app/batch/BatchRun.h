#pragma once
// The headless run: load a document (or build the easy square), do the
// steps, print the listing and write the final state.

#include <iosfwd>
#include <string>
#include <vector>

#include "BatchOptions.h"
#include "BatchPictures.h"

namespace velmora {

// Exit statuses of velmora-batch.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFault = 3;
inline constexpr int kExitIo = 4;  // also any other refusal of the system

// Runs the command line `args` (without the program name). The listing goes
// to `out`, messages to `err`; `showProgress` (standard error is a terminal)
// shows the progress line on `err` as the run goes, unless --quiet.
// `pictures` draws --png and --frames; a runner built without it refuses
// those options.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             bool showProgress, PictureWriterMaker pictures = nullptr);

}  // namespace velmora
