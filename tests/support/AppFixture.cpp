/*
 * Sets up the main window for a test, with files in a temporary folder. The constructor fixes the
 * start file's path; Start then builds the state, the window on it and the attached parts, so the
 * accessors to these are usable only after Start. The two free functions supply a ready state and
 * deliver an expose event.
 */
#include "AppFixture.h"

#include <fstream>
#include <sstream>

#include <QExposeEvent>
#include <QWindow>

#include "app/seeing/AttachGraphs.h"
#include "app/seeing/AttachSeeing.h"
#include "app/timeline/AttachTimeline.h"
#include "app/timeline/RunTimeline.h"
#include "documents/Document.h"
#include "documents/RecordBuffer.h"
#include "figures/FigureBuilder.h"
#include "simulation/StepRules.h"

namespace velmora::test {

// Path reads dir_, which works here because the header declares dir_ before startFile_.
AppFixture::AppFixture() : startFile_(Path("Start.ruda")) {
  if (!dir_.isValid()) qFatal("no scratch folder");
  // Nothing may reach the user's own start file.
  qputenv("VELMORA_START_FILE", QByteArray::fromStdString(startFile_));
}

AppFixture::~AppFixture() {
  // The window holds on to the state it was built with, so it goes first.
  form_.reset();
  state_.reset();
}

std::string AppFixture::Path(const std::string& name) const {
  return dir_.filePath(QString::fromStdString(name)).toStdString();
}

void AppFixture::WriteText(const std::string& path, const std::string& text) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string AppFixture::ReadText(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool AppFixture::Exists(const std::string& path) const { return QFileInfo::exists(QString::fromStdString(path)); }

std::string AppFixture::WriteDocument(const std::string& path, const TaonState& state) const {
  RecordBuffer buffer;
  velmora::WriteDocument(path, state, buffer);
  return path;
}

TMainForm& AppFixture::Start(Edition edition, bool show, const std::string& documentToOpen) {
  state_ = std::make_unique<AppState>(edition, '.');
  form_ = std::make_unique<TMainForm>(*state_, dialogs_, startFile_, MakeReferenceEngine(), documentToOpen);
  timeline_ = &AttachTimeline(*form_, *state_, dialogs_, MakeReferenceEngine());
  seeing_ = AttachSeeing(*form_, *state_);
  // The graphs ask the timeline for its step through this pointer, so the timeline is attached
  // before them.
  RunTimeline* timeline = timeline_;
  graphs_ = &AttachGraphs(*form_, *state_, dialogs_, [timeline] { return timeline->ShownStep(); });
  if (show) {
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) qFatal("window not exposed");
  }
  return *form_;
}

QStringList AppFixture::Errors() const {
  QStringList texts;
  for (const QString& t : dialogs_.Texts(ScriptedDialogs::Kind::Error)) texts << t;
  return texts;
}

TaonState RestingTaons(int n, Extended dt) {
  TaonState s;
  s.TaonCount = kMaxTaons;
  s.Dt = dt;
  SetEasySquareParameters(s);
  for (int i = 1; i <= n; ++i) {
    s.Present[i] = 1;
    // Slots count from 1 and fill x, then y, then z, four to a row: i = 22 gives 21 % 4 = 1, 21 /
    // 4 % 4 = 1 and 21 / 16 = 1, so -0.15 on each axis.
    s.CoordX[i] = 0.3L * ((i - 1) % 4) - 0.45L;
    s.CoordY[i] = 0.3L * (((i - 1) / 4) % 4) - 0.45L;
    s.CoordZ[i] = 0.3L * ((i - 1) / 16) - 0.45L;
    s.SyncWorkingCopies(i);
  }
  return s;
}

void Expose(QWidget& window) {
  QWindow* handle = window.windowHandle();
  QExposeEvent event{QRegion(QRect(QPoint(0, 0), handle->size()))};
  // sendEvent handles the event before returning, so it may live on the stack.
  QCoreApplication::sendEvent(handle, &event);
}

}  // namespace velmora::test
