#pragma once
// Where the file dialogs of both windows open.

#include <string>

namespace velmora {

struct AppState;

// The path of the current document when there is one on disk: the state
// shows a document (not the picture) and FileName names a regular file.
// Empty otherwise.
std::string CurrentDocumentFile(const AppState& state);

// Where a file dialog opens: in the folder of the current document file,
// with the name of the dialog's last choice selected when such a file is
// there (just the folder, ending in '/', otherwise); without a current
// document file, at the last choice itself (an empty one leaves the
// dialog's own default).
std::string DialogStart(const AppState& state, const std::string& lastChoice);

}  // namespace velmora
