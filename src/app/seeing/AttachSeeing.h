#pragma once
// Connects what lets a user watch a run to the main window: the view that
// keeps the cloud in sight (CloudKeeper), the pace with the Step command
// and the run's time (PaceBar, in the menu bar's corner before the
// timeline), the trails and colours of the scene (SceneLayersMenu) and the
// taon under the pointer (TaonPicker). Each is an observer on the window's
// run hook. The start-up and the window tests call it alike, after the
// timeline is attached.

#include "appkit/AppState.h"

#include <vector>

namespace velmora {

class CloudKeeper;
class PaceBar;
class RunObserver;
class SceneLayersMenu;
class TaonPicker;
class TMainForm;

struct Seeing {
  CloudKeeper* keeper;
  PaceBar* pace;
  SceneLayersMenu* layers;
  TaonPicker* picker;
};

// The window owns what this makes.
Seeing AttachSeeing(TMainForm& window, AppState& state);

// The observers among them, in the order they hear the window's runs.
std::vector<RunObserver*> WatchersOf(const Seeing& seeing);

}  // namespace velmora
