#pragma once
// The main window's added keys, in one table: keys for the rotation pad,
// whose buttons take no focus; F10 for the menu bar; the usual desktop
// keys as second shortcuts of menu commands; and the timeline's commands. Every key here is one that no
// menu command, text field or the listing grid uses; like the menu
// shortcuts, they win over the focused control. The help pages list them.

#include <QList>
#include <QKeySequence>

class QMainWindow;

namespace velmora {

enum class KeyAction {
  ClickControl,  // clicks the control named `target`
  SecondKey,     // a further shortcut of the menu command named `target`, after its own
  OpenMenu,      // opens the menu bar's menu named `target`
  Command,       // a command the start-up adds with the feature it belongs to
                 // (named `target`); it takes its keys from here (KeysNamed)
};

struct AddedKey {
  KeyAction action;
  const char* target;  // object name of the control or the menu command
  const char* keys;    // portable key text; several keys separated by "; "
  const char* what;    // what the key does, for tooltips
};

inline constexpr AddedKey kAddedKeys[] = {
    {KeyAction::ClickControl, "DaoTeta", "Alt+Up", "Tilt the view up"},
    {KeyAction::ClickControl, "DaoTeta1", "Alt+Down", "Tilt the view down"},
    {KeyAction::ClickControl, "DaoPhi", "Alt+Left", "Turn the view left"},
    {KeyAction::ClickControl, "DaoPhi1", "Alt+Right", "Turn the view right"},
    {KeyAction::ClickControl, "DaoPsi", "Alt+PgUp", "Roll the view in the plane of the screen"},
    {KeyAction::ClickControl, "DaoPsi1", "Alt+PgDown", "Roll the view the other way"},
    {KeyAction::ClickControl, "DaoStop", "Alt+End", "Stop a spinning picture"},
    {KeyAction::ClickControl, "DaoForvard", "Ctrl++; Ctrl+=", "Zoom in"},
    {KeyAction::ClickControl, "DaoBack", "Ctrl+-", "Zoom out"},
    {KeyAction::OpenMenu, "File1", "F10", "Open the menu bar"},
    {KeyAction::SecondKey, "Open1", "Ctrl+O", "Open"},
    {KeyAction::SecondKey, "Saveas1", "Ctrl+Shift+S", "Save As"},
    {KeyAction::SecondKey, "Exit1", "Ctrl+Q", "Exit"},
    {KeyAction::Command, "GoToStep", "Ctrl+G", "Go to a step"},
    {KeyAction::Command, "StepBack", "Alt+Shift+Left", "Show the recorded step before"},
    {KeyAction::Command, "StepForward", "Alt+Shift+Right", "Show the recorded step after"},
    {KeyAction::Command, "FirstStep", "Alt+Shift+Home", "Show the first recorded step"},
    {KeyAction::Command, "LastStep", "Alt+Shift+End", "Show the last recorded step"},
    {KeyAction::Command, "Step", "F9", "Do one step"},
};

// The keys of one row.
QList<QKeySequence> KeysOf(const AddedKey& row);
// The keys of the row whose target is `target`; none when there is no such row.
QList<QKeySequence> KeysNamed(const char* target);

// Gives the window the table's keys. A control's keys become a window-wide
// command that clicks it, named in its tooltip; a menu command keeps its own
// shortcut first. The window's menus and controls must exist. The rows of
// Command are left to the feature that adds the command.
void AddKeysTo(QMainWindow& window);

}  // namespace velmora
