#include "app/runfiles/AttachRunFiles.h"

#include "app/gui/MainForm.h"
#include "app/runfiles/RunFileCommands.h"

namespace velmora {

RunFileCommands& AttachRunFiles(TMainForm& window, AppState& state, RunTimeline& timeline, Dialogs& dialogs) {
  return *new RunFileCommands(window, state, timeline, dialogs);
}

}  // namespace velmora
