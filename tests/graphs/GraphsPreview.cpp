// Shows the graphs window over a real run and saves what the screen shows:
//   velmora_graphs_preview DOCUMENT STEPS PICTURE.png|- [log]
// The document is run for STEPS steps with the window open, the events of
// the window handled between steps as the main window's run loop does;
// the window is then grabbed into PICTURE.png, or with "-" left open for
// hovering and right clicks. For looking at the window
// on an X server (tests/app/XSession.sh, Xvfb) and for its screenshots.

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>

#include <cstdio>
#include <string>

#include "ScriptedDialogs.h"
#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "graphs/GraphsWindow.h"
#include "simulation/DefaultEngine.h"
#include "simulation/RunSession.h"

int main(int argc, char** argv) {
  using namespace velmora;
  QApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s DOCUMENT STEPS PICTURE.png|- [log]\n", argv[0]);
    return 2;
  }
  TaonState st;
  st.TaonCount = 60;
  RecordBuffer buffer;
  ReadDocument(argv[1], buffer, OpenStyle::Strict);
  UnpackRecord(buffer, st);

  ObservablesHistory history;
  ScriptedDialogs dialogs;
  GraphsWindow window(history, dialogs);
  for (std::size_t i = 0; i < kGraphCurves.size(); ++i) window.CurveBox(i)->setChecked(true);
  if (argc > 4 && std::string(argv[4]) == "log") window.LogButton()->setChecked(true);
  window.show();
  QApplication::processEvents();

  const auto engine = MakeDefaultEngine();
  RunSession session(*engine, st, 0);
  const long long steps = std::stoll(argv[2]);
  history.Offer(0, st);
  for (long long k = 1; k <= steps; ++k) {
    history.Offer(session.Step(StepOptions{}), st);
    if (k % 200 == 0) QApplication::processEvents();
  }
  window.SetMarkerStep(steps / 2);
  window.Refresh();
  QApplication::processEvents();
  if (std::string(argv[3]) == "-") return QApplication::exec();
  return window.grab().save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
