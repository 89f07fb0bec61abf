#pragma once
// Connects a recording with its timeline to the main window: the window's
// run hook, the bar in its menu bar and the commands. The start-up and the
// window tests call it alike.

#include <memory>

#include "appkit/AppState.h"
#include "simulation/StepRules.h"

namespace velmora {

class Dialogs;
class RunTimeline;
class TMainForm;

// The window owns what this makes; the timeline is returned for tests.
// `engine` recomputes past steps and must give the window's engine's bits.
RunTimeline& AttachTimeline(TMainForm& window, AppState& state, Dialogs& dialogs,
                            std::unique_ptr<StepEngine> engine);

}  // namespace velmora
