// The main menu, its shortcuts, and the hidden "Manager" menu whose
// shortcuts pan the view; then the window's added keys (AddedKeys.h).

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/gui/AddedKeys.h"
#include "app/gui/MainForm.h"
#include "appkit/EditionLook.h"

namespace velmora {

// Creates the action as a child of the window, so a null menu still leaves it owned and findable
// by IsWindowShortcut. The caption arrives untranslated (QT_TR_NOOP only marks it) and is
// translated here. A null handler gives an action that keeps its caption and key but triggers
// nothing from here.
QAction* TMainForm::AddAction(QMenu* menu, const char* name, const char* caption,
                              const QKeySequence& key, void (TMainForm::*handler)()) {
  auto* action = new QAction(tr(caption), this);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  if (handler != nullptr)
    connect(action, &QAction::triggered, this,
            guard_.Wrap([this, handler] { (this->*handler)(); }));
  if (menu != nullptr) menu->addAction(action);
  return action;
}

// The direction travels in the lambda's captures, because a handler passed to AddAction takes no
// arguments; hence the null handler there and the separate connection here.
QAction* TMainForm::AddPanAction(const char* name, const char* caption, const QKeySequence& key, int dx,
                                 int dy) {
  // On the window itself, in no visible menu: only its shortcut reaches it.
  QAction* action = AddAction(nullptr, name, caption, key, nullptr);
  connect(action, &QAction::triggered, this, guard_.Wrap([this, dx, dy] { PanOnce(dx, dy); }));
  // Being a child of the window is not enough: Qt activates a shortcut only once its action has
  // been added to a widget.
  addAction(action);
  return action;
}

// Must run before anything uses the action members, such as SetImagesEnabled or FormMouseUp. The
// edition has to be settled by then too, since it is read once here to choose Help1's handler.
void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();

  File1 = bar->addMenu(tr("File"));
  File1->setObjectName(QStringLiteral("File1"));
  New1 = AddAction(File1, "New1", QT_TR_NOOP("New"), QKeySequence(Qt::Key_F2), &TMainForm::New1Click);
  Open1 = AddAction(File1, "Open1", QT_TR_NOOP("Open"), QKeySequence(Qt::Key_F3), &TMainForm::Open1Click);
  Save1 = AddAction(File1, "Save1", QT_TR_NOOP("Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                    &TMainForm::Save1Click);
  Saveas1 = AddAction(File1, "Saveas1", QT_TR_NOOP("Save As ..."), QKeySequence(), &TMainForm::Saveas1Click);
  // Menu items stand in the order they are added, so commands appended here come between Save As
  // and the separator.
  AddExportCommands(File1);
  File1->addSeparator()->setObjectName(QStringLiteral("N1"));
  Exit1 = AddAction(File1, "Exit1", QT_TR_NOOP("Exit"), QKeySequence(Qt::ALT | Qt::Key_X),
                    &TMainForm::Exit1Click);

  View1 = bar->addMenu(tr("View"));
  View1->setObjectName(QStringLiteral("View1"));
  Images = View1->addMenu(tr("Show Images"));
  Images->setObjectName(QStringLiteral("Images"));
  Daons1 = AddAction(Images, "Daons1", QT_TR_NOOP("Taons"), QKeySequence(Qt::Key_F5), &TMainForm::Daons1Click);
  Spiral1 = AddAction(Images, "Spiral1", QT_TR_NOOP("Spiral"), QKeySequence(), &TMainForm::Spiral1Click);
  ShowSpin =
      AddAction(View1, "ShowSpin", QT_TR_NOOP("ShowSpin"), QKeySequence(Qt::Key_F6), &TMainForm::ShowSpinClick);
  // Qt flips the check mark before it emits triggered, so ShowSpinClick already reads the new
  // state, whether from the menu or from F6.
  ShowSpin->setCheckable(true);
  ShowNumbersOfPoints = AddAction(View1, "ShowNumbersOfPoints", QT_TR_NOOP("Show Numbers of Points"),
                                  QKeySequence(Qt::Key_F7), &TMainForm::ShowNumbersOfPointsClick);
  ShowNumbersOfPoints->setCheckable(true);
  MoveToCenter = AddAction(View1, "MoveToCenter", QT_TR_NOOP("Move to center"), QKeySequence(Qt::Key_F8),
                           &TMainForm::MoveToCenterClick);

  // "Manager": never visible.
  Left1 = AddPanAction("Left1", "Left", QKeySequence(Qt::CTRL | Qt::Key_Left), -1, 0);
  // Ctrl+Right, for example, ends in PanOnce(1, 0), one step along x and none along y.
  Right1 = AddPanAction("Right1", "Right", QKeySequence(Qt::CTRL | Qt::Key_Right), 1, 0);
  Up1 = AddPanAction("Up1", "Up", QKeySequence(Qt::CTRL | Qt::Key_Up), 0, -1);
  Down1 = AddPanAction("Down1", "Down", QKeySequence(Qt::CTRL | Qt::Key_Down), 0, 1);

  Help0 = bar->addMenu(tr("Help"));
  Help0->setObjectName(QStringLiteral("Help0"));
  // Velmora2010 has the item and its key, with no handler behind them.
  Help1 = AddAction(Help0, "Help1", QT_TR_NOOP("English Help"), QKeySequence(Qt::Key_F1),
                    LookOf(state_.edition).hasEnglishHelp ? &TMainForm::Help1Click : nullptr);
  RusHelp = AddAction(Help0, "RusHelp", QT_TR_NOOP("Russian Help"), QKeySequence(Qt::CTRL | Qt::Key_F1),
                      &TMainForm::RusHelpClick);
  PolHelp = AddAction(Help0, "PolHelp", QT_TR_NOOP("Poland Help"), QKeySequence(Qt::SHIFT | Qt::Key_F1),
                      &TMainForm::PolHelpClick);
  About1 = AddAction(Help0, "About1", QT_TR_NOOP("About"), QKeySequence(), &TMainForm::About1Click);

  AddKeysTo(*this);
}

// Called by eventFilter on ShortcutOverride: true keeps the key from the focused control, so
// Ctrl+Left pans even while a text field is being edited.
bool TMainForm::IsWindowShortcut(const QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  for (const QAction* action : findChildren<QAction*>()) {
    // A disabled action gives up its claim: during a run SetImagesEnabled(false) disables Daons1,
    // and F5 is then left to the focused control.
    if (!action->isEnabled()) continue;
    for (const QKeySequence& s : action->shortcuts())
      if (s == pressed) return true;
  }
  return false;
}

}  // namespace velmora
