#pragma once
// Adds the run file and film commands (RunFileCommands) to the main window,
// on its timeline. The start-up and the window tests call it alike.

namespace velmora {

class Dialogs;
class RunFileCommands;
class RunObserver;
class RunTimeline;
class TMainForm;
struct AppState;

// The window owns what this makes; the commands are returned for tests.
// `watchers`, the window's observers other than the timeline (the pace, the
// trails, the graphs), hear of a run opened as of a new state.
RunFileCommands& AttachRunFiles(TMainForm& window, AppState& state, RunTimeline& timeline, Dialogs& dialogs,
                                RunObserver& watchers);

}  // namespace velmora
