#include "app/seeing/AttachSeeing.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "app/gui/MainForm.h"
#include "view/widgets/SceneWidget.h"
#include "app/seeing/CloudKeeper.h"
#include "app/seeing/PaceBar.h"
#include "app/seeing/SceneLayersMenu.h"
#include "app/seeing/TaonPicker.h"

namespace velmora {

namespace {

template <class T>
T& Named(TMainForm& window, const char* name) {
  T* found = window.findChild<T*>(QString::fromLatin1(name));
  Q_ASSERT(found != nullptr);
  return *found;
}

// Shows the pace's step and time while the menu bar has room for them
// right of its menus.
class CornerFit : public QObject {
 public:
  CornerFit(QMenuBar& bar, QWidget& corner, PaceBar& pace) : QObject(&bar), bar_(bar), corner_(corner), pace_(pace) {
    bar.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &bar_ && event->type() == QEvent::Resize) Fit();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Fit() {
    int menus = 0;
    for (QAction* menu : bar_.actions()) menus = std::max(menus, bar_.actionGeometry(menu).right());
    const int withTime = corner_.sizeHint().width() + (pace_.TimeShown() ? 0 : pace_.TimeWidth());
    const bool room = menus + withTime + kGap < bar_.width();
    if (room == pace_.TimeShown()) return;
    pace_.ShowTime(room);
    // The menu bar lays its corner out again only when it is set.
    pace_.layout()->activate();
    corner_.layout()->activate();
    corner_.adjustSize();
    bar_.setCornerWidget(&corner_, Qt::TopRightCorner);
  }

  static constexpr int kGap = 8;
  QMenuBar& bar_;
  QWidget& corner_;
  PaceBar& pace_;
};

// The pace goes first in the menu bar's corner, the timeline (when there
// is one) after it.
void PutInCorner(TMainForm& window, PaceBar* pace) {
  QMenuBar* bar = window.menuBar();
  // No taller than the menu bar was: the scene below keeps its size.
  pace->setMaximumHeight(bar->sizeHint().height());
  auto* corner = new QWidget(&window);
  corner->setObjectName(QStringLiteral("MenuBarCorner"));
  auto* row = new QHBoxLayout(corner);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(pace);
  if (QWidget* before = bar->cornerWidget(Qt::TopRightCorner)) {
    row->addWidget(before);
    // One beat for both labels: through a run they name the same step.
    if (auto* beat = before->findChild<QTimer*>(QStringLiteral("TimelineFollow"))) pace->RefreshWith(*beat);
  }
  bar->setCornerWidget(corner, Qt::TopRightCorner);
  corner->show();
  new CornerFit(*bar, *corner, *pace);
}

// The colour bar below the check box over the scene's top-left corner.
int BarTop(TMainForm& window) { return Named<QWidget>(window, "Blockade").geometry().bottom() + 5; }

}  // namespace

Seeing AttachSeeing(TMainForm& window, AppState& state) {
  QMenu& view = Named<QMenu>(window, "View1");
  view.addSeparator();
  auto* keeper = new CloudKeeper(state, window, view, &window);
  view.addSeparator();
  auto* layers = new SceneLayersMenu(state, window, view, BarTop(window));
  auto* pace = new PaceBar(state, window, window);
  PutInCorner(window, pace);
  auto* picker = new TaonPicker(state, *window.Scene(), Named<QTableView>(window, "DaonsTable"),
                                Named<QTabWidget>(window, "PageControl"), &window);
  // After the recording, which takes each step's options first.
  window.AddRunObserver(*keeper);
  window.AddRunObserver(*layers);
  window.AddRunObserver(*pace);
  return Seeing{keeper, pace, layers, picker};
}

std::vector<RunObserver*> WatchersOf(const Seeing& seeing) { return {seeing.keeper, seeing.layers, seeing.pace}; }

}  // namespace velmora
