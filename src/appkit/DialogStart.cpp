/*
 * Chooses where a file dialog opens from the shared state and what is on disk, changing neither.
 */
#include "appkit/DialogStart.h"

#include <filesystem>
#include <system_error>

#include "appkit/AppState.h"

namespace velmora {

namespace fs = std::filesystem;

std::string CurrentDocumentFile(const AppState& state) {
  if (state.PictureMode || state.FileName.empty()) return {};
  std::error_code error;
  // With the error code overload, a failed query counts as no document instead of throwing.
  return fs::is_regular_file(fs::path(state.FileName), error) ? state.FileName : std::string();
}

std::string DialogStart(const AppState& state, const std::string& lastChoice) {
  const std::string document = CurrentDocumentFile(state);
  if (document.empty()) return lastChoice;
  const fs::path folder = fs::absolute(fs::path(document)).parent_path();
  if (!lastChoice.empty()) {
    // Only the last choice's name counts: /a/x.velm with a document in /b tries /b/x.velm.
    const fs::path there = folder / fs::path(lastChoice).filename();
    std::error_code error;
    if (fs::exists(there, error)) return there.string();
  }
  return (folder / "").string();
}

}  // namespace velmora
