#pragma once
// Where the start file lives. It names the last document, is shared by both
// editions and is the only setting the program keeps.

#include <optional>
#include <string>

namespace velmora {

// The environment the location is taken from.
struct StartFileEnvironment {
  std::optional<std::string> StartFile;  // VELMORA_START_FILE
  std::optional<std::string> StateHome;  // XDG_STATE_HOME
  std::optional<std::string> Home;       // HOME, else the user's home folder

  static StartFileEnvironment OfProcess();
};

// VELMORA_START_FILE when set and not empty; otherwise
// $XDG_STATE_HOME/velmora/Start.ruda when XDG_STATE_HOME is an absolute path
// (a relative one is ignored, as the XDG rules say); otherwise
// $HOME/.local/state/velmora/Start.ruda.
std::string StartFilePathFor(const StartFileEnvironment& environment);

// The start file path of this process. For the XDG and home locations the
// folder is created when missing (mode 0700); a folder that cannot be created
// is left for the start file's own create step to report. A path given by
// VELMORA_START_FILE is taken as it is.
std::string LocateStartFile();

}  // namespace velmora
