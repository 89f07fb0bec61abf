#pragma once
// The main window's added keys, in one table: keys for the rotation pad,
// whose buttons take no focus; F10 for the menu bar; the usual desktop
// keys as second shortcuts of menu commands; and the timeline's commands. Every key here is one that no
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
    {KeyAction::Command, "GoToStep", "Ctrl+G", QT_TRANSLATE_NOOP("AddedKeys", "Go to a step")},
    {KeyAction::Command, "StepBack", "Alt+Shift+Left", QT_TRANSLATE_NOOP("AddedKeys", "Show the recorded step before")},
    {KeyAction::Command, "StepForward", "Alt+Shift+Right", QT_TRANSLATE_NOOP("AddedKeys", "Show the recorded step after")},
    {KeyAction::Command, "FirstStep", "Alt+Shift+Home", QT_TRANSLATE_NOOP("AddedKeys", "Show the first recorded step")},
    {KeyAction::Command, "LastStep", "Alt+Shift+End", QT_TRANSLATE_NOOP("AddedKeys", "Show the last recorded step")},
    {KeyAction::Command, "Step", "F9", QT_TRANSLATE_NOOP("AddedKeys", "Do one step")},
    {KeyAction::Command, "Graphs", "F12", QT_TRANSLATE_NOOP("AddedKeys", "Show the graphs")},
    {KeyAction::Command, "FitCloud", "Shift+F8", QT_TRANSLATE_NOOP("AddedKeys", "Fit the cloud into the scene")},
    {KeyAction::Command, "FollowCloud", "Ctrl+F8", QT_TRANSLATE_NOOP("AddedKeys", "Follow the cloud during a run")},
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
