#pragma once
// Adds the run file and film commands (RunFileCommands) to the main window,
// on its timeline. The start-up and the window tests call it alike.

namespace velmora {

class Dialogs;
class RunFileCommands;
class RunTimeline;
class TMainForm;
struct AppState;

// The window owns what this makes; the commands are returned for tests.
RunFileCommands& AttachRunFiles(TMainForm& window, AppState& state, RunTimeline& timeline, Dialogs& dialogs);

}  // namespace velmora
