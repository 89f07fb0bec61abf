#pragma once
// What the taon editor may use of the program, and how File > New reaches
// it without knowing it.
//
// The start-up creates the editor once, hidden, after the main window, and
// hands it to the window as a TaonEditor; File > New runs it modally each
// time. While it is open the run loop does not advance; its OK or Cancel
// decides what New does next.

#include <functional>

#include "simulation/ForceSwitches.h"

class QWidget;

namespace velmora {

struct AppState;
class Dialogs;

// What the editor may use of the program.
struct EditorContext {
  AppState& state;   // the one program state; the editor reads and writes it
  Dialogs& dialogs;  // its save dialog and its error boxes (through ErrorGuard)
  QWidget* parent;   // the main window
  // True while the main window's Taoscope button is selected (false:
  // Gravoscope); the editor's grid title follows it.
  std::function<bool()> taoscopeChecked;
  // The main window's force switches (CheckBox1 ... CheckBox4, Taoscope),
  // which the editor's force chart follows; empty: all off, Gravoscope.
  std::function<ForceSwitches()> switches;
};

class TaonEditor {
 public:
  virtual ~TaonEditor() = default;
  // Shows the dialog modally; true when it closed with OK, false with Cancel.
  virtual bool Execute() = 0;
};

}  // namespace velmora
