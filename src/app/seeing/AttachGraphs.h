#pragma once
// Connects the graphs window to the main window (GraphsWiring): View >
// "Graphs" and the run hook. The start-up and the window tests call it
// alike, after the timeline and the seeing parts are attached.

#include <cstdint>
#include <functional>

#include "appkit/AppState.h"

namespace velmora {

class Dialogs;
class GraphsWiring;
class TMainForm;

// The window owns what this makes. `shownStep` gives the step on view (the
// timeline's), marked on the graphs; none for no marker.
GraphsWiring& AttachGraphs(TMainForm& window, AppState& state, Dialogs& dialogs,
                           std::function<std::int64_t()> shownStep);

}  // namespace velmora
