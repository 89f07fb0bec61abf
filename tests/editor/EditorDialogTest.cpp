// The taon editor dialog: openings, the grid, "&Yes", OK, Save As, the key
// filter and the paint rule.

#include <QClipboard>
#include <QGuiApplication>
#include <QExposeEvent>
#include <QFile>
#include <QMenu>
#include <QWindow>

#include "../app/CellProbe.h"
#include "EditorFixture.h"
#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "simulation/WorkingCopies.h"

namespace velmora::test {

namespace {

// The value fields of one taon and the stored arrays they show.
struct TaonField {
  const char* name;
  TaonArray<Extended> TaonState::*array;
};
const TaonField kTaonFields[] = {{"EditX", &TaonState::CoordX}, {"EditY", &TaonState::CoordY},
                                 {"EditZ", &TaonState::CoordZ}, {"EditV", &TaonState::VeloX},
                                 {"EditU", &TaonState::VeloY},  {"EditW", &TaonState::VeloZ}};

// The parameter fields in the order OK and Save As take them.
struct ParameterField {
  const char* name;
  Extended TaonState::*member;
};
const ParameterField kParameterFields[] = {
    {"EditDT", &TaonState::Dt}, {"EditA1", &TaonState::A1}, {"EditB1", &TaonState::B1},
    {"EditA2", &TaonState::A2}, {"EditB2", &TaonState::B2}, {"EditC2", &TaonState::C2},
    {"EditD2", &TaonState::D2}, {"EditA3", &TaonState::A3}, {"EditB3", &TaonState::B3},
    {"EditC3", &TaonState::C3}, {"EditD3", &TaonState::D3}};

TaonState ReadBack(const std::string& path) {
  RecordBuffer buffer;
  TaonState read;
  read.TaonCount = kMaxTaons;
  ReadDocument(path, buffer, OpenStyle::Strict);
  UnpackRecord(buffer, read);
  return read;
}

QByteArray FileBytes(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace

class EditorDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void firstOpeningAfterStartUp() {
    EditorFixture f;
    const bool ok = f.Run([&] {
      QCOMPARE(f.Find<QLabel>("NumberOfTaon")->text(), QString("1"));
      QCOMPARE(f.Grid()->Row(), 1);
      QCOMPARE(f.Cell(0, 0), QString("Gravons"));
      QCOMPARE(f.Cell(1, 0) + f.Cell(2, 0) + f.Cell(3, 0), QString("XYZ"));
      for (int r = 1; r <= kMaxTaons; ++r) {
        QCOMPARE(f.Cell(0, r), QString::number(r));
        QVERIFY(f.Cell(1, r).isEmpty() && f.Cell(2, r).isEmpty() && f.Cell(3, r).isEmpty());
      }
      QCOMPARE(f.Edit("EditFileName")->text(), QString("DazizeVudize"));
      QCOMPARE(f.Edit("EditDT")->text(), QString("0"));
      QCOMPARE(f.Edit("EditD2")->text(), QString("0"));
      QVERIFY(!f.Find<QCheckBox>("DaoTrue")->isChecked());
    });
    QVERIFY(!ok);
    QVERIFY(f.dialogs.shown().empty());
  }

  void gridTitleFollowsTheScopeButtons() {
    EditorFixture f;
    f.taoscope = true;
    f.Run([&] { QCOMPARE(f.Cell(0, 0), QString("Taons")); });
    f.taoscope = false;
    f.Run([&] { QCOMPARE(f.Cell(0, 0), QString("Gravons")); });
  }

  void velocitySwitchPersistsAcrossOpenings() {
    EditorFixture f;
    PlaceTaon(f.state.taons, 2, 1, 2, 3, 4, 5, 6);
    f.Run([&] {
      QCOMPARE(f.Cell(1, 2), QString("1"));
      f.DoubleClickGrid();
      QCOMPARE(f.Cell(0, 0), QString("Velo"));
      QCOMPARE(f.Cell(1, 0) + "|" + f.Cell(2, 0) + "|" + f.Cell(3, 0), QString("u(x)|u(y)|u(z)"));
      QCOMPARE(f.Cell(1, 2) + f.Cell(2, 2) + f.Cell(3, 2), QString("456"));
    });
    f.Run([&] {
      QCOMPARE(f.Cell(0, 0), QString("Velo"));
      QCOMPARE(f.Cell(3, 2), QString("6"));
      f.DoubleClickGrid();
      QCOMPARE(f.Cell(0, 0), QString("Gravons"));
      QCOMPARE(f.Cell(1, 0), QString("X"));
      QCOMPARE(f.Cell(3, 2), QString("3"));
    });
    QVERIFY(!f.dialog->EditorVelocities);
  }

  void gridSelectionLoadsTheTaon() {
    EditorFixture f;
    PlaceTaon(f.state.taons, 5, 0.5L, 1, 2, 7, 8, 9);
    f.state.taons.CoordX[6] = -3;  // absent, but its values show
    f.Run([&] {
      f.ClickCell(2, 5);
      QCOMPARE(f.Find<QLabel>("NumberOfTaon")->text(), QString("5"));
      QCOMPARE(f.Edit("EditX")->text(), QString("0,5"));
      QCOMPARE(f.Edit("EditW")->text(), QString("9"));
      QVERIFY(f.Find<QCheckBox>("DaoTrue")->isChecked());

      QTest::keyClick(f.Grid(), Qt::Key_Down);
      QCOMPARE(f.Find<QLabel>("NumberOfTaon")->text(), QString("6"));
      QCOMPARE(f.Edit("EditX")->text(), QString("-3"));
      QVERIFY(!f.Find<QCheckBox>("DaoTrue")->isChecked());

      // A click on the fixed number column does nothing.
      f.Type("EditX", "4");
      f.ClickCell(0, 9);
      QCOMPARE(f.Grid()->Row(), 6);
      QCOMPARE(f.Edit("EditX")->text(), QString("4"));
      // A click on the current cell reloads it: typed text is gone.
      f.ClickCell(2, 6);
      QCOMPARE(f.Edit("EditX")->text(), QString("-3"));
    });
    QCOMPARE(f.Grid()->Row(), 6);
    f.Run([&] { QCOMPARE(f.Find<QLabel>("NumberOfTaon")->text(), QString("6")); });
  }

  // Selecting taon 7, typing, ticking and Enter ("&Yes" is the default
  // button) shows the taon at once; Cancel keeps it stored.
  void yesThenCancelKeepsTheTaon_data() {
    QTest::addColumn<bool>("pictureMode");
    QTest::newRow("scene") << false;
    QTest::newRow("picture") << true;
  }
  void yesThenCancelKeepsTheTaon() {
    QFETCH(bool, pictureMode);
    EditorFixture f;
    f.state.PictureMode = pictureMode;
    f.state.taons.DisplayX[7] = 11;  // a picture point, say
    const bool ok = f.Run([&] {
      f.ClickCell(1, 7);
      f.Type("EditX", "1,5");
      f.Type("EditY", "-2");
      f.Type("EditZ", "0,25");
      f.Type("EditV", "3");
      f.Type("EditU", "0");
      f.Type("EditW", "-1");
      f.Find<QCheckBox>("DaoTrue")->setChecked(true);
      QTest::keyClick(f.Edit("EditW"), Qt::Key_Return);
      QCOMPARE(f.Cell(1, 7) + "|" + f.Cell(2, 7) + "|" + f.Cell(3, 7), QString("1,5|-2|0,25"));
      QVERIFY(f.dialog->isVisible());
    });
    QVERIFY(!ok);
    const TaonState& t = f.state.taons;
    QVERIFY(t.IsPresent(7));
    QCOMPARE(t.CoordX[7], 1.5L);
    QCOMPARE(t.CoordY[7], -2.0L);
    QCOMPARE(t.CoordZ[7], 0.25L);
    QCOMPARE(t.VeloX[7], 3.0L);
    QCOMPARE(t.VeloZ[7], -1.0L);
    // The working copies follow, so a run continues from the stored taon.
    QCOMPARE(t.NextX[7], 1.5L);
    QCOMPARE(t.NextZ[7], 0.25L);
    QCOMPARE(t.NextVeloX[7], 3.0L);
    QCOMPARE(t.NextVeloZ[7], -1.0L);
    // The display follows in the scene only; the picture keeps its points.
    QCOMPARE(t.DisplayX[7], pictureMode ? 11.0L : 1.5L);
    QCOMPARE(t.DisplayY[7], pictureMode ? 0.0L : -2.0L);
    QVERIFY(f.dialogs.shown().empty());
  }

  void yesStopsAtAFieldThatDoesNotConvert() {
    EditorFixture f;
    f.state.PictureMode = false;
    PlaceTaon(f.state.taons, 1, 1, 1, 1);
    f.state.taons.SyncWorkingCopies(1);
    f.Run([&] {
      f.Type("EditX", "2");
      f.Type("EditY", "1.5");  // a full stop where the separator is a comma
      f.Type("EditZ", "3");
      f.Find<QCheckBox>("DaoTrue")->setChecked(false);
      f.Button("Submit")->click();
      QCOMPARE(Errors(f.dialogs), QStringList{"'1.5' is not a valid floating point value"});
      // The grid is not refilled.
      QCOMPARE(f.Cell(1, 1), QString("1"));
    });
    const TaonState& t = f.state.taons;
    QCOMPARE(t.CoordX[1], 2.0L);
    QCOMPARE(t.CoordY[1], 1.0L);
    QCOMPARE(t.CoordZ[1], 1.0L);
    QVERIFY(t.IsPresent(1));
    // What was stored reached the working copies as well.
    QCOMPARE(t.NextX[1], 2.0L);
    QCOMPARE(t.DisplayX[1], 2.0L);
  }

  void keyFilter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("filtered");
    for (const char* name : {"EditDT", "EditA1", "EditB1", "EditX", "EditY", "EditZ", "EditV",
                             "EditU", "EditW"})
      QTest::newRow(name) << name << true;
    for (const char* name : {"EditA2", "EditB2", "EditC2", "EditD2", "EditA3", "EditB3", "EditC3",
                             "EditD3", "EditFileName", "Edit1", "EditCal1Part1", "EditResult4"})
      QTest::newRow(name) << name << false;
  }
  void keyFilter() {
    QFETCH(QString, field);
    QFETCH(bool, filtered);
    EditorFixture f;
    f.Run([&] {
      f.Type(qPrintable(field), "a1b,2.x-3 e");
      QLineEdit* edit = f.Edit(qPrintable(field));
      QCOMPARE(edit->text(), filtered ? QString("1,2.-3") : QString("a1b,2.x-3 e"));
      // Paste by its keys: refused in a filtered field when a character of
      // it would be; a number goes in everywhere.
      QGuiApplication::clipboard()->setText("INF");
      edit->setCursorPosition(0);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
      QCOMPARE(edit->text(), filtered ? QString("1,2.-3") : QString("INFINFa1b,2.x-3 e"));
      QGuiApplication::clipboard()->setText("42,5");
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(edit->text(), QString("42,5"));
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
      QCOMPARE(edit->text(), QString("42,542,5"));
      // Select all and copy.
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("42,542,5"));
    });
  }

  void okSavesTheDocumentAndTheStartFile() {
    EditorFixture f;
    TaonState& t = f.state.taons;
    PlaceTaon(t, 3, 1, 2, 3, 4, 5, 6);
    t.NextX[3] = 99;             // a stale working copy of a present taon
    t.NextX[5] = 77;             // and of an absent one
    t.CoordX[5] = 5;
    const std::string chosen = f.Path("cube");
    f.dialogs.AnswerSave(chosen);
    const bool ok = f.Run([&] {
      const char* texts[] = {"0,01", "1", "2,718", "1", "0,3", "0,671", "1,2", "2", "0,4", "0,7", "1,3"};
      for (int i = 0; i < 11; ++i) f.Type(kParameterFields[i].name, texts[i]);
      f.Button("OKBtn")->click();
    });
    QVERIFY(ok);
    QVERIFY(f.dialogs.shown().size() == 1 && Errors(f.dialogs).isEmpty());
    const std::string written = chosen + ".velm";
    QCOMPARE(t.Dt, 0.01L);
    QCOMPARE(t.B1, 2.718L);
    QCOMPARE(t.D3, 1.3L);
    QCOMPARE(f.state.FileName, written);
    QCOMPARE(f.state.StartFileText, written);
    QCOMPARE(FileBytes(f.StartFilePath()), QByteArray::fromStdString(written));
    QCOMPARE(t.NextX[3], 1.0L);
    QCOMPARE(t.DisplayZ[3], 3.0L);
    QCOMPARE(t.NextX[5], 77.0L);
    // The document holds the state as it stands now.
    TaonState read = ReadBack(written);
    QVERIFY(SameBits(read.D3, t.D3) && SameBits(read.Dt, t.Dt));
    QVERIFY(read.IsPresent(3) && !read.IsPresent(5));
    QCOMPARE(read.VeloZ[3], 6.0L);

    // The save dialog opens on the last name chosen in it.
    f.dialogs.AnswerSave(std::nullopt);
    f.Run([&] { f.Button("Saveas")->click(); });
    QCOMPARE(f.dialogs.shown().back().text, QString::fromStdString(written));
  }

  void okWithTheSaveDialogCancelledStillClosesWithOk() {
    EditorFixture f;
    f.state.taons.NextX[1] = 5;
    f.dialogs.AnswerSave(std::nullopt);
    const bool ok = f.Run([&] {
      f.Type("EditDT", "7");
      f.Button("OKBtn")->click();
    });
    QVERIFY(ok);
    QCOMPARE(f.state.taons.Dt, 0.0L);
    QCOMPARE(f.state.taons.NextX[1], 5.0L);
    QCOMPARE(f.state.FileName, std::string("DazizeVudize"));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
  }

  void saveAsWritesACopyAndLeavesTheRest() {
    EditorFixture f;
    TaonState& t = f.state.taons;
    PlaceTaon(t, 2, 1, 1, 1);
    t.NextX[2] = 8;
    const std::string chosen = f.Path("copy.velm");
    f.dialogs.AnswerSave(chosen);
    f.dialogs.AnswerSave(std::nullopt);
    const bool ok = f.Run([&] {
      f.Type("EditB2", "0,5");
      f.Button("Saveas")->click();
      QVERIFY(f.dialog->isVisible());
      QCOMPARE(f.Edit("EditFileName")->text(), QString::fromStdString(chosen));
      // A cancelled second Save As writes nothing more and changes nothing.
      f.Type("EditB2", "0,9");
      f.Button("Saveas")->click();
      QCOMPARE(f.Edit("EditFileName")->text(), QString::fromStdString(chosen));
    });
    QVERIFY(!ok);
    QCOMPARE(ReadBack(chosen).B2, 0.5L);
    QCOMPARE(t.B2, 0.5L);  // taken by Save As, kept after Cancel
    QCOMPARE(f.state.FileName, std::string("DazizeVudize"));
    QVERIFY(!QFile::exists(QString::fromStdString(f.StartFilePath())));
    QCOMPARE(t.NextX[2], 8.0L);
    QVERIFY(Errors(f.dialogs).isEmpty());
  }

  // A failed write stops OK at that step; the dialog still closes with OK.
  void okStopsAtAFailedWrite_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("startFile");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("documentWritten");
    QTest::newRow("document folder missing")
        << "missing/doc.velm" << "Start.ruda" << "Invalid filename" << false;
    QTest::newRow("start file folder missing")
        << "doc.velm" << "missing/Start.ruda" << "I/O error 105" << true;
  }
  void okStopsAtAFailedWrite() {
    QFETCH(QString, document);
    QFETCH(QString, startFile);
    QFETCH(QString, error);
    QFETCH(bool, documentWritten);
    const QByteArray startName = startFile.toLatin1();
    EditorFixture f(startName.constData());
    PlaceTaon(f.state.taons, 1, 2, 2, 2);
    const std::string path = f.Path(qPrintable(document));
    f.dialogs.AnswerSave(path);
    const bool ok = f.Run([&] {
      f.Type("EditDT", "0,5");
      f.Button("OKBtn")->click();
    });
    QVERIFY(ok);
    // The box names the file that failed on its second line.
    const std::string failed = documentWritten ? f.StartFilePath() : path;
    QCOMPARE(Errors(f.dialogs), QStringList{error + "\n" + QString::fromStdString(failed)});
    QCOMPARE(f.state.taons.Dt, 0.5L);  // taken before the write
    QCOMPARE(QFile::exists(QString::fromStdString(path)), documentWritten);
    // FileName is set between the two writes.
    QCOMPARE(f.state.FileName, documentWritten ? path : std::string("DazizeVudize"));
    QVERIFY(!QFile::exists(QString::fromStdString(f.StartFilePath())));
    QCOMPARE(f.state.taons.NextX[1], 0.0L);  // the working copies were not reached
  }

  // A field that does not convert stops OK or Save As there: the fields
  // before it are taken, none after it, and nothing is written.
  void conversionErrorPartWayThroughTheParameters_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("badField");
    QTest::addColumn<QString>("badText");
    QTest::newRow("OK, full stop in C2") << "OKBtn" << 5 << "1.5";
    QTest::newRow("OK, letter in A2") << "OKBtn" << 3 << "2x";
    QTest::newRow("OK, empty D3") << "OKBtn" << 10 << "";
    QTest::newRow("Save As, full stop in B1") << "Saveas" << 2 << "2.7";
  }
  void conversionErrorPartWayThroughTheParameters() {
    QFETCH(QString, button);
    QFETCH(int, badField);
    QFETCH(QString, badText);
    EditorFixture f;
    TaonState& t = f.state.taons;
    for (const auto& p : kParameterFields) t.*p.member = 9;
    f.dialogs.AnswerSave(f.Path("never.velm"));
    const bool ok = f.Run([&] {
      for (int i = 0; i < 11; ++i)
        f.Type(kParameterFields[i].name, i == badField ? badText : QString::number(i + 1));
      f.Button(qPrintable(button))->click();
      QCOMPARE(f.dialog->isVisible(), button == "Saveas");
    });
    QCOMPARE(ok, button == "OKBtn");
    QCOMPARE(Errors(f.dialogs), QStringList{"'" + badText + "' is not a valid floating point value"});
    for (int i = 0; i < 11; ++i)
      QCOMPARE(t.*kParameterFields[i].member, i < badField ? Extended(i + 1) : 9.0L);
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(f.state.FileName, std::string("DazizeVudize"));
  }

  // The fields reload when the platform exposes the dialog, never when the
  // program itself repaints it; an expose reloads only the fields the user
  // has not typed into since they were last loaded.
  void anExposeReloadsTheUntouchedFields() {
    EditorFixture f;
    f.state.taons.CoordX[1] = 0.5L;
    f.Run([&] {
      f.Type("EditX", "42");
      f.Type("EditDT", "3");
      f.Find<QCheckBox>("DaoTrue")->click();
      f.dialog->repaint();
      f.dialog->update();
      f.Edit("EditX")->update();
      QCoreApplication::processEvents();
      QCOMPARE(f.Edit("EditX")->text(), QString("42"));

      // The state changes under the dialog (another command stored it).
      f.state.taons.CoordY[1] = 7;
      f.state.taons.CoordX[1] = 8;
      f.state.taons.A1 = 2;
      f.state.taons.Dt = 9;
      QWindow* window = f.dialog->windowHandle();
      QVERIFY(window && window->isExposed());
      QExposeEvent expose(QRegion(0, 0, 100, 100));
      QCoreApplication::sendEvent(window, &expose);
      QCOMPARE(f.Edit("EditX")->text(), QString("42"));
      QCOMPARE(f.Edit("EditDT")->text(), QString("3"));
      QVERIFY(f.Find<QCheckBox>("DaoTrue")->isChecked());
      QCOMPARE(f.Edit("EditY")->text(), QString("7"));
      QCOMPARE(f.Edit("EditA1")->text(), QString("2"));

      // Loading the taon again (a click on its row) makes its fields
      // untouched again: the next expose reloads them.
      f.ClickCell(1, 1);
      QCOMPARE(f.Edit("EditX")->text(), QString("8"));
      f.Type("EditX", "5");
      f.state.taons.CoordX[1] = 6;
      QCoreApplication::sendEvent(window, &expose);
      QCOMPARE(f.Edit("EditX")->text(), QString("5"));
      QCOMPARE(f.Edit("EditDT")->text(), QString("3"));
    });
    // A new opening loads every field.
    f.Run([&] {
      QCOMPARE(f.Edit("EditX")->text(), QString("6"));
      QCOMPARE(f.Edit("EditDT")->text(), QString("9"));
      QVERIFY(!f.Find<QCheckBox>("DaoTrue")->isChecked());
    });
  }

  // The context menu's Paste: the menu closing uncovers the dialog, which
  // keeps the pasted text and what was typed before it.
  void contextMenuPasteSurvivesTheMenuClosing() {
    EditorFixture f;
    f.Run([&] {
      f.Type("EditY", "-1");
      QLineEdit* x = f.Edit("EditX");
      QGuiApplication::clipboard()->setText("42,5");
      std::unique_ptr<QMenu> menu(x->createStandardContextMenu());
      QAction* paste = nullptr;
      // The menu's Paste: the item that names the paste key.
      const QString pasteKey = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
      for (QAction* action : menu->actions())
        if (action->text().endsWith(QLatin1Char('\t') + pasteKey)) paste = action;
      QVERIFY(paste && paste->isEnabled());
      x->selectAll();
      paste->trigger();
      QCOMPARE(x->text(), QString("42,5"));
      QExposeEvent expose(QRegion(0, 0, f.dialog->width(), f.dialog->height()));
      QCoreApplication::sendEvent(f.dialog->windowHandle(), &expose);
      QCOMPARE(x->text(), QString("42,5"));
      QCOMPARE(f.Edit("EditY")->text(), QString("-1"));
    });
  }

  // The grid draws a number too wide for its column shortened by the same
  // rule as the main window's listing: sign, leading digits, exponent.
  void gridShortensWideNumbersWithoutChangingTheirSize() {
    EditorFixture f;
    PlaceTaon(f.state.taons, 1, 1.23456789012346e19L, 123456789012345.0L, 0.5L);
    f.Run([&] {
      DaonsGrid* grid = f.Grid();
      test::CellProbe probe(grid);
      probe.Render();
      const QString x = probe.Text(grid->model()->index(0, 1));
      const QString y = probe.Text(grid->model()->index(0, 2));
      QVERIFY2(x.startsWith("1,") && x.contains(QChar(0x2026)) && x.endsWith("E19"), qPrintable(x));
      QVERIFY2(y.startsWith("1") && y.contains(QChar(0x2026)) && y.endsWith("E14"), qPrintable(y));
      QCOMPARE(probe.Text(grid->model()->index(0, 3)), QString("0,5"));
      QCOMPARE(grid->item(0, 1)->toolTip(), QString("1,23456789012346E19"));
      const QFontMetrics metrics(grid->font());
      QVERIFY(metrics.horizontalAdvance(x) <= test::TextRoom(grid, grid->model()->index(0, 1)));
    });
  }

  // The single-taon fields and the parameters show a long number from its
  // start (sign and leading digits), not its end.
  void fieldsShowTheirTextFromTheStart() {
    EditorFixture f;
    PlaceTaon(f.state.taons, 1, 0.0217102773749917L, -123456.789012345L, 1e-7L, 0.0217102773749917L);
    f.state.taons.A1 = -0.0217102773749917L;
    f.Run([&] {
      for (const char* name : {"EditX", "EditY", "EditV", "EditA1"}) {
        QLineEdit* field = f.Edit(name);
        QVERIFY2(field->cursorPosition() == 0, name);
        QVERIFY2(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < field->fontMetrics().averageCharWidth() * 2, name);
      }
      QCOMPARE(f.Edit("EditX")->text(), QString("0,0217102773749917"));
    });
  }
};

// Typed values survive the dialog being uncovered while its save dialog is
// open (the save dialog's completion list drops down over it): the command
// reads the fields after its save dialog, and the paint that fell due
// meanwhile reloads them afterwards, from what was saved.
class EditorSaveTest : public QObject {
  Q_OBJECT

  static void Uncover(QDialog& dialog) {
    QWindow* window = dialog.windowHandle();
    QExposeEvent expose(QRegion(0, 0, window->width(), window->height()));
    QCoreApplication::sendEvent(window, &expose);
  }

 private slots:
  void typedValuesReachTheDocument_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Save As") << "Saveas";
    QTest::newRow("OK") << "OKBtn";
  }
  void typedValuesReachTheDocument() {
    QFETCH(QString, button);
    EditorFixture f;
    f.state.taons.A2 = 1;
    const std::string path = f.Path("typed.velm");
    f.dialogs.AnswerSave(path);
    int paintsWhileOpen = -1;
    f.dialogs.WhileFileDialogOpen([&] {
      const int before = f.dialog->PaintCount();
      for (int i = 0; i < 5; ++i) Uncover(*f.dialog);
      paintsWhileOpen = f.dialog->PaintCount() - before;
    });
    int paintsBefore = 0;
    f.Run([&] {
      f.Type("EditA2", "2,5");
      paintsBefore = f.dialog->PaintCount();
      f.Button(qPrintable(button))->click();
      if (button == "Saveas") {
        // The due paint ran once the command ended, from the saved state.
        QCOMPARE(f.dialog->PaintCount(), paintsBefore + 1);
        QCOMPARE(f.Edit("EditA2")->text(), QString("2,5"));
      }
    });
    QCOMPARE(paintsWhileOpen, 0);
    QVERIFY(Errors(f.dialogs).isEmpty());
    QCOMPARE(ReadBack(path).A2, 2.5L);
    QCOMPARE(f.state.taons.A2, 2.5L);
    if (button == "OKBtn") QCOMPARE(FileBytes(f.StartFilePath()), QByteArray::fromStdString(path));
  }
};

VELMORA_QTEST("EditorDialogTest", EditorDialogTest, EditorSaveTest);

}  // namespace velmora::test

#include "EditorDialogTest.moc"

