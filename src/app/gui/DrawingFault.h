#pragma once
// Remembers a scene drawing that faulted, so that paints and timer redraws
// do not draw it again (and raise the same error again) until one of its
// inputs has changed: the taons' positions and presence, the view's angles,
// increments, scale and pan, the scene size, picture or scene mode. While
// such drawings keep faulting, the fault is reported only once: a fault of
// a command's own drawing counts as reported, since its error box shows it.

#include <string>

#include "appkit/AppState.h"
#include "view/SceneRenderer.h"

namespace velmora {

// The bytes of everything a drawing of the scene or the picture reads.
std::string DrawingInputs(const AppState& state, SceneArea area);

// The line that tells which taon a faulted drawing of the scene cannot
// show, after the fault's own message: "Taon 7 at (1E30, 0, 0) cannot be
// drawn." with its display coordinates in number text. Empty when no single
// taon's projection faults (the fault lay in the view itself).
std::string UndrawableTaonLine(const AppState& state);

// The message of a faulted scene drawing: the fault's own message as the
// first line, unchanged, and the UndrawableTaonLine (if any) as the second.
std::string SceneFaultMessage(const std::string& faultMessage, const AppState& state);

class DrawingFault {
 public:
  // True when the last drawing faulted.
  bool Faulted() const { return faulted_; }
  // True when a drawing with these inputs faulted last time.
  bool Holds(const std::string& inputs) const { return faulted_ && inputs == inputs_; }
  void Remember(std::string inputs) {
    faulted_ = true;
    inputs_ = std::move(inputs);
  }
  void Forget() { faulted_ = false; }

 private:
  bool faulted_ = false;
  std::string inputs_;
};

}  // namespace velmora
