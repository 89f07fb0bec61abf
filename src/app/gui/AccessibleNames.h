#pragma once
// What a screen reader says for the main window's controls whose own text
// does not say it (fields, lamps, the listing, the scene) or says too
// little (the switches), in one table. The rotation pad's buttons are
// named by their keys' table (AddedKeys.h).

class QMainWindow;

namespace velmora {

// Gives the window's controls their accessible names and descriptions, in
// the interface's language. The controls must exist.
void NameControls(QMainWindow& window);

}  // namespace velmora
