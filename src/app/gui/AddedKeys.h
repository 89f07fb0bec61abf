#pragma once
// The main window's added keys, in one table: keys for the rotation pad,
// whose buttons take no focus; F10 for the menu bar; and the usual desktop
// keys as second shortcuts of menu commands. Every key here is one that no
// menu command, text field or the listing grid uses; like the menu
// shortcuts, they win over the focused control. The help pages list them.

#include <QList>
#include <QtGlobal>
#include <QKeySequence>

class QMainWindow;

namespace velmora {

enum class KeyAction {
  ClickControl,  // clicks the control named `target`
  SecondKey,     // a further shortcut of the menu command named `target`, after its own
  OpenMenu,      // opens the menu bar's menu named `target`
};

struct AddedKey {
  KeyAction action;
  const char* target;  // object name of the control or the menu command
  const char* keys;    // portable key text; several keys separated by "; "
  const char* what;    // what the key does, for tooltips
};

inline constexpr AddedKey kAddedKeys[] = {
    {KeyAction::ClickControl, "DaoTeta", "Alt+Up", QT_TRANSLATE_NOOP("AddedKeys", "Tilt the view up")},
    {KeyAction::ClickControl, "DaoTeta1", "Alt+Down", QT_TRANSLATE_NOOP("AddedKeys", "Tilt the view down")},
    {KeyAction::ClickControl, "DaoPhi", "Alt+Left", QT_TRANSLATE_NOOP("AddedKeys", "Turn the view left")},
    {KeyAction::ClickControl, "DaoPhi1", "Alt+Right", QT_TRANSLATE_NOOP("AddedKeys", "Turn the view right")},
    {KeyAction::ClickControl, "DaoPsi", "Alt+PgUp", QT_TRANSLATE_NOOP("AddedKeys", "Roll the view in the plane of the screen")},
    {KeyAction::ClickControl, "DaoPsi1", "Alt+PgDown", QT_TRANSLATE_NOOP("AddedKeys", "Roll the view the other way")},
    {KeyAction::ClickControl, "DaoStop", "Alt+End", QT_TRANSLATE_NOOP("AddedKeys", "Stop a spinning picture")},
    {KeyAction::ClickControl, "DaoForvard", "Ctrl++; Ctrl+=", QT_TRANSLATE_NOOP("AddedKeys", "Zoom in")},
    {KeyAction::ClickControl, "DaoBack", "Ctrl+-", QT_TRANSLATE_NOOP("AddedKeys", "Zoom out")},
    {KeyAction::OpenMenu, "File1", "F10", QT_TRANSLATE_NOOP("AddedKeys", "Open the menu bar")},
    {KeyAction::SecondKey, "Open1", "Ctrl+O", QT_TRANSLATE_NOOP("AddedKeys", "Open")},
    {KeyAction::SecondKey, "Saveas1", "Ctrl+Shift+S", QT_TRANSLATE_NOOP("AddedKeys", "Save As")},
    {KeyAction::SecondKey, "Exit1", "Ctrl+Q", QT_TRANSLATE_NOOP("AddedKeys", "Exit")},
};

// The keys of one row.
QList<QKeySequence> KeysOf(const AddedKey& row);

// Gives the window the table's keys. A control's keys become a window-wide
// command that clicks it, named in its tooltip; a menu command keeps its own
// shortcut first. The window's menus and controls must exist.
void AddKeysTo(QMainWindow& window);

}  // namespace velmora
