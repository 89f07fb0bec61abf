/*
 * Turns the rows of kAddedKeys into working shortcuts. AddKeysTo picks a helper by the row's
 * action: pad buttons and the menu bar get a new window command, while a menu command that exists
 * already has its shortcut list extended. Targets are found by object name, and a missing one
 * stops a debug build at an assertion.
 */
#include "app/gui/AddedKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace velmora {

namespace {

// For display only: NativeText follows the platform's way of writing keys, while KeysOf parses the
// portable form.
QString KeyNames(const QList<QKeySequence>& keys) {
  QStringList names;
  for (const QKeySequence& key : keys) names << key.toString(QKeySequence::NativeText);
  return names.join(QStringLiteral(", "));
}

// The window owns the action. Its object name has a prefix, such as "KeyDaoTeta" for DaoTeta,
// which keeps it apart from the control it serves.
QAction* WindowCommand(QMainWindow& window, const AddedKey& row) {
  auto* action = new QAction(QCoreApplication::translate("AddedKeys", row.what), &window);
  action->setObjectName(QStringLiteral("Key") + QString::fromLatin1(row.target));
  action->setShortcuts(KeysOf(row));
  action->setShortcutContext(Qt::WindowShortcut);
  // The action sits in no menu, so its shortcut works only once it is added to a widget.
  window.addAction(action);
  return action;
}

void ClickControl(QMainWindow& window, const AddedKey& row) {
  auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(row.target));
  Q_ASSERT(button != nullptr);
  // Going through click() makes the key obey the button's state: a disabled button ignores it.
  QObject::connect(WindowCommand(window, row), &QAction::triggered, button, &QAbstractButton::click);
  const QString what = QCoreApplication::translate("AddedKeys", row.what);
  button->setToolTip(QStringLiteral("%1 (%2)").arg(what, KeyNames(KeysOf(row))));
  // The pad's buttons show only arrows: a screen reader says what they do.
  button->setAccessibleName(what);
}

void AddSecondKey(QMainWindow& window, const AddedKey& row) {
  auto* command = window.findChild<QAction*>(QString::fromLatin1(row.target));
  Q_ASSERT(command != nullptr);
  // setShortcuts replaces the whole list, so the command's present keys are put in front; the
  // first one is what a menu shows.
  command->setShortcuts(command->shortcuts() + KeysOf(row));
}

void OpenMenu(QMainWindow& window, const AddedKey& row) {
  QMenuBar* bar = window.menuBar();
  auto* menu = window.findChild<QMenu*>(QString::fromLatin1(row.target));
  Q_ASSERT(menu != nullptr);
  QObject::connect(WindowCommand(window, row), &QAction::triggered, bar,
                   [bar, menu] { bar->setActiveAction(menu->menuAction()); });
}

}  // namespace

// A row may hold several keys: "Ctrl++; Ctrl+=" gives two sequences, split at the semicolon.
QList<QKeySequence> KeysOf(const AddedKey& row) {
  return QKeySequence::listFromString(QString::fromLatin1(row.keys), QKeySequence::PortableText);
}

QList<QKeySequence> KeysNamed(const char* target) {
  for (const AddedKey& row : kAddedKeys)
    if (QLatin1String(row.target) == QLatin1String(target)) return KeysOf(row);
  return {};
}

void AddKeysTo(QMainWindow& window) {
  for (const AddedKey& row : kAddedKeys) {
    switch (row.action) {
      case KeyAction::ClickControl:
        ClickControl(window, row);
        break;
      case KeyAction::SecondKey:
        AddSecondKey(window, row);
        break;
      case KeyAction::OpenMenu:
        OpenMenu(window, row);
        break;
      case KeyAction::Command:
        break;
    }
  }
}

}  // namespace velmora
