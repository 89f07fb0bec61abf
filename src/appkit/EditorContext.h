#pragma once
// How File > New reaches the taon editor dialog (TEditDlg).
//
// The main routine creates the editor once, hidden, after the main window,
// and File > New runs it modally each time. While it is open the run loop
// does not advance; its OK or Cancel decides what New does next.
//
// The editor library (target velmora_editor) defines MakeTaonEditor. When
// that target exists, the programs link it and use it; until then they use
// MakePlaceholderEditor, whose dialog always ends with Cancel.

#include <functional>
#include <memory>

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
};

class TaonEditor {
 public:
  virtual ~TaonEditor() = default;
  // Shows the dialog modally; true when it closed with OK, false with Cancel.
  virtual bool Execute() = 0;
};

// Defined by the editor library.
std::unique_ptr<TaonEditor> MakeTaonEditor(const EditorContext& context);

// A stand-in that shows nothing and answers Cancel.
std::unique_ptr<TaonEditor> MakePlaceholderEditor(const EditorContext& context);

}  // namespace velmora
