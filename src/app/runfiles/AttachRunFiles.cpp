/*
 * Makes the run file commands with a plain new: the window, their QObject parent, deletes them.
 */
#include "app/runfiles/AttachRunFiles.h"

#include "app/gui/MainForm.h"
#include "app/runfiles/RunFileCommands.h"

namespace velmora {

RunFileCommands& AttachRunFiles(TMainForm& window, AppState& state, RunTimeline& timeline, Dialogs& dialogs,
                                RunObserver& watchers) {
  return *new RunFileCommands(window, state, timeline, dialogs, watchers);
}

}  // namespace velmora
