#pragma once
// The program's one state value: everything the windows and commands share.
// The program makes exactly one, at start-up, and hands it by reference to
// the main window and the editor; tests make as many as they like.
//
// It holds no Qt type, so the parts that need no window can take it too.

#include <cstdint>
#include <string>

#include "documents/CommentFile.h"
#include "documents/LastDocument.h"
#include "documents/RecordBuffer.h"
#include "simulation/Edition.h"
#include "simulation/TaonState.h"
#include "view/ViewState.h"

namespace velmora {

struct AppState {
  explicit AppState(Edition e, char separator = '.') : edition(e), decimalSeparator(separator) {}

  // The taons: positions, velocities, working copies, Dt, the parameters,
  // Stopped, StepCount, ShowTime.
  TaonState taons;

  // Angles, increments, matrix, Scale, pans, centre, screen positions and
  // step sizes of the view.
  ViewState view;

  // The one document record buffer: every read lands in it, every write is
  // taken from it.
  RecordBuffer recordBuffer;

  // Picture selector of the figure builder; 1 (the spiral) from start-up on.
  std::int32_t FigureKind = 0;

  // True while the built-in picture is shown instead of the taon scene.
  bool PictureMode = false;

  // Path of the current document, or the name of a built-in figure
  // ("DazizeVudize").
  std::string FileName;
  // The text last read from or written to the start file.
  std::string StartFileText;
  // A file the start file names that did not look like a taon document and
  // was left unread at start-up (or by View > Show Images > Taons): Save
  // does not write over it but asks for a name, as Save As does. Empty
  // when there is none.
  std::string RefusedFile;

  // The renderers write point numbers (menu "Show Numbers of Points").
  bool ShowNumbers = false;
  // The timer redraws while true (menu "ShowSpin").
  bool SpinOn = false;
  // The listing shows velocities instead of coordinates.
  bool ListVelocities = false;
  // The comment memo changed since the user was last asked about it.
  bool CommentChanged = false;
  // The encoding of the comment file the memo's text was last loaded from;
  // a save writes the text back in it, so that its bytes come back unchanged.
  CommentEncoding commentEncoding = CommentEncoding::Utf8;

  // Which edition runs; its rules come from RulesOf(edition), its
  // window look from LookOf(edition).
  Edition edition;
  // The user's locale decimal separator, for every number text.
  char decimalSeparator;
};

// Where LoadLastDocument puts what it loads.
inline LastDocumentTarget LastDocumentOf(AppState& s) {
  return LastDocumentTarget{s.StartFileText, s.FileName, s.recordBuffer, s.taons};
}

}  // namespace velmora
