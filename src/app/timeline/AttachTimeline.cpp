/*
 * Makes the run's recording and its bar and ties both to the window. The recording hears the
 * window's runs as an observer, and the bar works on that same recording. The reference returned
 * is good for as long as the window lives.
 */
#include "app/timeline/AttachTimeline.h"

#include <QMenuBar>

#include "app/gui/MainForm.h"
#include "app/timeline/RunTimeline.h"
#include "app/timeline/TimelineBar.h"

namespace velmora {

namespace {

// The timeline's recording, owned by the window like its bar.
class TimelineOwner : public QObject {
 public:
  TimelineOwner(AppState& state, std::unique_ptr<StepEngine> engine, QObject* parent)
      : QObject(parent), timeline(state, std::move(engine)) {}
  RunTimeline timeline;
};

}  // namespace

RunTimeline& AttachTimeline(TMainForm& window, AppState& state, Dialogs& dialogs,
                            std::unique_ptr<StepEngine> engine) {
  auto* owner = new TimelineOwner(state, std::move(engine), &window);
  owner->setObjectName(QStringLiteral("RunTimeline"));
  window.AddRunObserver(owner->timeline);
  auto* bar = new TimelineBar(owner->timeline, window, window, dialogs);
  // AttachSeeing later takes the bar from this corner and sets it after the pace.
  window.menuBar()->setCornerWidget(bar, Qt::TopRightCorner);
  bar->show();
  return owner->timeline;
}

}  // namespace velmora
