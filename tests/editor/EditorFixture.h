#pragma once
// A taon editor on its own: a program state as start-up leaves it with no
// document, scripted dialogs, and a start file in a temporary folder.
// Run() opens the dialog modally and acts inside it once it has painted.

#include <functional>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "appkit/AppState.h"
#include "QtTests.h"
#include "ScriptedDialogs.h"
#include "editor/DaonsGrid.h"
#include "editor/TEditDlg.h"

namespace velmora::test {

// Makes taon i present with the given committed position and velocity
// (the working copies are left alone).
inline void PlaceTaon(TaonState& t, int i, Extended x, Extended y, Extended z, Extended vx = 0,
               Extended vy = 0, Extended vz = 0) {
  t.Present[i] = 1;
  t.CoordX[i] = x;
  t.CoordY[i] = y;
  t.CoordZ[i] = z;
  t.VeloX[i] = vx;
  t.VeloY[i] = vy;
  t.VeloZ[i] = vz;
}

class EditorFixture {
 public:
  // A comma separator, as in the locales the program was written for.
  static constexpr char kSeparator = ',';

  // `startFile` is the start file's name inside the temporary folder.
  explicit EditorFixture(const char* startFile = "Start.ruda")
      : state(Edition::Velmora2010B, kSeparator), startFile_(startFile) {
    // What start-up leaves when the start file names no document.
    state.taons.TaonCount = kMaxTaons;
    state.taons.Stopped = true;
    state.PictureMode = true;
    state.FigureKind = 1;
    state.FileName = "DazizeVudize";
    dialog = std::make_unique<TEditDlg>(
        EditorContext{state, dialogs, nullptr, [this] { return taoscope; }, {}}, StartFilePath());
  }

  std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
  std::string StartFilePath() const { return Path(startFile_); }

  template <class T>
  T* Find(const char* name) const {
    T* w = dialog->findChild<T*>(name);
    if (!w) qFatal("no control %s", name);
    return w;
  }
  QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
  QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
  DaonsGrid* Grid() const { return Find<DaonsGrid>("DaonsTable"); }
  QString Cell(int col, int row) const { return QString::fromStdString(Grid()->Cell(col, row)); }

  // Replaces a field's text as a user would: select all, type.
  void Type(const char* field, const QString& text) const {
    QLineEdit* e = Edit(field);
    e->setFocus();
    e->selectAll();
    if (text.isEmpty())
      QTest::keyClick(e, Qt::Key_Backspace);
    else
      QTest::keyClicks(e, text);
  }

  // Clicks the grid cell (col, row), row 1..60 being taon 1..60.
  void ClickCell(int col, int row) const {
    DaonsGrid* g = Grid();
    const QModelIndex index = g->model()->index(row - 1, col);
    g->scrollTo(index);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
  }
  void DoubleClickGrid() const {
    DaonsGrid* g = Grid();
    const QPoint at = g->visualRect(g->currentIndex()).center();
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
  }

  // Opens the dialog modally, runs `inside` once the dialog has painted and
  // presses Cancel if it is still open afterwards. Returns the dialog's
  // result: true for OK.
  bool Run(const std::function<void()>& inside) {
    const int painted = dialog->PaintCount();
    QTimer::singleShot(0, dialog.get(), [&] {
      if (!QTest::qWaitFor([&] { return dialog->PaintCount() > painted; }, 5000))
        QTest::qFail("the dialog never painted", __FILE__, __LINE__);
      else
        inside();
      if (dialog->isVisible()) Button("CancelBtn")->click();
    });
    return dialog->Execute();
  }

  QTemporaryDir dir;
  AppState state;
  const char* startFile_;
  ScriptedDialogs dialogs;
  bool taoscope = false;
  std::unique_ptr<TEditDlg> dialog;
};

// The texts of the error boxes shown so far.
inline QStringList Errors(const ScriptedDialogs& d) {
  QStringList texts;
  for (const QString& t : d.Texts(ScriptedDialogs::Kind::Error)) texts << t;
  return texts;
}

}  // namespace velmora::test
