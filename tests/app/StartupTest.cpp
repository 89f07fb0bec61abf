// Start-up of the main window (FormCreate with LoadStartDocument) in its
// cases, the window's controls and menus as they open, and the editions'
// differences.

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "AppFixture.h"
#include "QtTests.h"
#include "app/gui/Lamp.h"
#include "documents/CommentPath.h"
#include "view/widgets/ListingModel.h"

namespace velmora {

using test::AppFixture;

class StartupTest : public QObject {
  Q_OBJECT

  static QStringList ParameterTexts(AppFixture& f) {
    QStringList texts;
    for (const char* name : {"EditDT", "EditA1", "EditB1", "EditA2", "EditB2", "EditC2", "EditD2",
                             "EditA3", "EditB3", "EditC3", "EditD3"})
      texts << f.Find<QLineEdit>(name)->text();
    return texts;
  }

  // n / 2 rounded to the nearest integer, halves to the even neighbour.
  static int HalfRounded(int n) {
    const int half = n / 2;
    return n % 2 == 0 || half % 2 == 0 ? half : half + 1;
  }

  // Some pixel of the scene image has this colour.
  static bool SceneHas(const TMainForm& form, QRgb colour) {
    const QImage& image = form.SceneImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
  }

 private slots:
  void withoutStartFileTheSpiralIsShownAndTheStartFileCreated() {
    AppFixture f;
    TMainForm& form = f.Start();
    QVERIFY(f.Exists(f.StartFile()));
    QCOMPARE(f.ReadText(f.StartFile()), std::string());
    QVERIFY(f.state().PictureMode);
    QCOMPARE(f.state().FileName, std::string("DazizeVudize"));
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QStringLiteral("File Name"));
    QVERIFY(!f.Find<QPushButton>("Go")->isEnabled());
    // The design texts of the parameter fields are overwritten by Dt and the
    // parameters, all 0.
    QCOMPARE(ParameterTexts(f), QStringList(11, QStringLiteral("0")));
    QVERIFY(f.state().taons.Stopped);
    QCOMPARE(f.state().taons.TaonCount, 60);
    QVERIFY(!f.state().taons.IsPresent(1));
    // The first paint drew the wire frame: white and red lines on black.
    QVERIFY(SceneHas(form, qRgb(255, 255, 255)));
    QVERIFY(SceneHas(form, qRgb(255, 0, 0)));
    QVERIFY(f.Errors().isEmpty());
  }

  void anEmptyStartFileShowsTheSpiralToo() {
    AppFixture f;
    f.WriteStartFile("");
    f.Start();
    QVERIFY(f.state().PictureMode);
    QCOMPARE(f.state().FileName, std::string("DazizeVudize"));
    QVERIFY(!f.Find<QPushButton>("Go")->isEnabled());
  }

  void aMissingDocumentGivesTheEasySquare() {
    AppFixture f;
    const std::string path = f.Path("gone.velm");
    f.WriteStartFile(path);
    TMainForm& form = f.Start();
    QVERIFY(!f.state().PictureMode);
    QVERIFY(f.Find<QPushButton>("Go")->isEnabled());
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QStringLiteral("The easy square"));
    QCOMPARE(f.state().FileName, path);
    for (int i = 1; i <= 4; ++i) QVERIFY(f.state().taons.IsPresent(i));
    QVERIFY(!f.state().taons.IsPresent(5));
    QCOMPARE(f.state().taons.B1, 2.718L);
    QCOMPARE(form.Listing()->CellText(1, 1), QStringLiteral("0.212"));
    QVERIFY(SceneHas(form, qRgb(255, 255, 0)));  // the square's yellow taons
    QVERIFY(f.Errors().isEmpty());
  }

  // A FIFO never holds up the start: as the start document it is a document
  // that does not open (the easy square, no error); as the start file it is
  // missing and cannot be created (the error box, then the spiral).
  void aFifoNeitherBlocksNorIsRead() {
    AppFixture f;
    const std::string fifo = f.Path("fifo.velm");
    QCOMPARE(::mkfifo(fifo.c_str(), 0666), 0);
    f.WriteStartFile(fifo);
    f.Start();
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QStringLiteral("The easy square"));
    QVERIFY(f.Errors().isEmpty());

    AppFixture g;
    QCOMPARE(::mkfifo(g.StartFile().c_str(), 0666), 0);
    g.Start();
    QCOMPARE(g.Errors(), QStringList{"File access denied\n" + QString::fromStdString(g.StartFile())});
    QVERIFY(g.state().PictureMode);
  }

  void aGoodDocumentIsLoadedWithItsComment() {
    AppFixture f;
    TaonState doc = test::RestingTaons(40, 0.01L);
    doc.VeloZ[7] = -0.125L;
    const std::string path = f.WriteDocument(f.Path("cube.velm"), doc);
    f.WriteText(CommentPathFor(path), "first line\r\nsecond");
    f.WriteStartFile(path);
    TMainForm& form = f.Start();
    QVERIFY(!f.state().PictureMode);
    QCOMPARE(f.Find<QLineEdit>("FName")->text(), QString::fromStdString(path));
    QVERIFY(f.Find<QPushButton>("Go")->isEnabled());
    for (int i = 1; i <= 60; ++i) {
      QCOMPARE(f.state().taons.IsPresent(i), doc.IsPresent(i));
      QVERIFY(SameBits(f.state().taons.CoordX[i], doc.CoordX[i]));
      QVERIFY(SameBits(f.state().taons.NextVeloZ[i], doc.VeloZ[i]));
      QVERIFY(SameBits(f.state().taons.DisplayY[i], doc.CoordY[i]));
    }
    QCOMPARE(f.Find<QLineEdit>("EditDT")->text(), QStringLiteral("0.01"));
    QCOMPARE(f.Find<QLineEdit>("EditB1")->text(), QStringLiteral("2.718"));
    QCOMPARE(f.Find<QPlainTextEdit>("Comment")->toPlainText(), QStringLiteral("first line\nsecond"));
    // The load changed the memo's text: that counts as a change.
    QVERIFY(f.state().CommentChanged);
    QCOMPARE(form.Listing()->CellText(0, 1), QStringLiteral("X"));
    QCOMPARE(form.Listing()->CellText(41, 1), QString());
  }

  void aStrictFailureIsShownAndStartUpCompletes_data() {
    QTest::addColumn<QString>("startFileKind");
    QTest::addColumn<QString>("message");
    QTest::newRow("short document") << "short" << "Read beyond end of file";
    QTest::newRow("start file not creatable") << "folder" << "Invalid filename";
  }
  void aStrictFailureIsShownAndStartUpCompletes() {
    QFETCH(QString, startFileKind);
    QFETCH(QString, message);
    AppFixture f;
    if (startFileKind == "short") {
      const std::string path = f.Path("short.velm");
      f.WriteText(path, std::string(3783, '\0'));
      f.WriteStartFile(path);
    } else {
      // The start file's folder does not exist, so it can be neither read
      // nor created.
      qputenv("VELMORA_START_FILE", "");
    }
    AppState state(Edition::Velmora2010B);
    const std::string startFile =
        startFileKind == "short" ? f.StartFile() : f.Path("missing/folder/Start.ruda");
    TMainForm form(state, f.dialogs(), startFile, MakeReferenceEngine());
    // The box names the file on its second line.
    const std::string failed = startFileKind == "short" ? f.Path("short.velm") : startFile;
    QCOMPARE(f.Errors(), QStringList{message + "\n" + QString::fromStdString(failed)});
    // The rest of the start-up ran: the window is usable.
    QVERIFY(state.taons.Stopped);
    QCOMPARE(state.view.ScaleStep, 3.0L);
    QCOMPARE(state.view.AngleStep, 0.01L);
    QCOMPARE(form.Listing()->CellText(0, 1), QStringLiteral("X"));
    QCOMPARE(form.findChild<QLineEdit*>("EditDT")->text(), QStringLiteral("0"));
    if (startFileKind == "folder") {
      // Without a start file the spiral is built all the same.
      QVERIFY(state.PictureMode);
      QCOMPARE(state.FileName, std::string("DazizeVudize"));
      QCOMPARE(state.taons.DisplayX[2], 1.0L);
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }

  void controlsAndViewStartAtTheirDefaults() {
    AppFixture f;
    TMainForm& form = f.Start(Edition::Velmora2010B, false);
    const AppState& s = f.state();
    QCOMPARE(s.view.Scale, 120.0L);
    QCOMPARE(s.view.PanStep, 5.0L);
    QCOMPARE(s.view.RotM11, 1.0L);
    QCOMPARE(s.view.RotM12, 0.0L);
    QCOMPARE(s.FigureKind, 1);
    QVERIFY(f.Find<QRadioButton>("Gravoscope")->isChecked());
    QVERIFY(!f.Find<QRadioButton>("Taoscope")->isChecked());
    QVERIFY(f.Find<QCheckBox>("ShowList")->isChecked());
    QVERIFY(f.Find<QCheckBox>("Blockade")->isChecked());
    QVERIFY(!f.Find<QCheckBox>("Cool")->isChecked());
    QCOMPARE(f.Find<QLabel>("LTime")->text(), QStringLiteral("0"));
    QCOMPARE(f.Find<QLabel>("DtLabel")->text(), QStringLiteral("dt ="));
    QCOMPARE(f.Find<QSlider>("TrackBar")->value(), 5);
    QCOMPARE(f.Find<QSlider>("TrackBar")->toolTip(), QStringLiteral("Amplitude"));
    QCOMPARE(f.Find<QLineEdit>("Edit1")->text(), QStringLiteral(" 0-:-20"));
    QCOMPARE(f.Find<QCheckBox>("CheckBox4")->text(), QStringLiteral("\"v\"-PE or E"));
    QCOMPARE(f.Find<QPlainTextEdit>("Comment")->toPlainText(), QStringLiteral("No Comment"));
    QVERIFY(!s.CommentChanged);
    QCOMPARE(f.Find<Lamp>("ShapeLime")->Fill(), QColor(0, 255, 0));
    QCOMPARE(f.Find<Lamp>("ShapeRed")->Fill(), QColor(128, 0, 0));
    QCOMPARE(f.Find<QPushButton>("Go")->text(), QStringLiteral("Go"));
    QVERIFY(f.Find<QPushButton>("Go")->isDefault());
    QCOMPARE(form.findChild<QTabWidget*>("PageControl")->tabText(0), QStringLiteral("Listing"));
    QCOMPARE(form.findChild<QTabWidget*>("PageControl")->tabText(1), QStringLiteral("Commentary"));
  }

  void windowSizesAndResizeLayout() {
    AppFixture f;
    TMainForm& form = f.Start();
    QCOMPARE(form.frameGeometry().size(), QSize(703, 431));
    auto* pan = f.Find<QWidget>("Pan");
    auto* panel1 = f.Find<QWidget>("Panel1");
    QCOMPARE(pan->height(), 192);
    QCOMPARE(panel1->width(), 270);
    QCOMPARE(panel1->geometry().right(), pan->width() - 1);
    // The centre rule: round(703 / 2) and half the scene area's height.
    QCOMPARE(f.state().view.CenterX, 352);
    QCOMPARE(f.state().view.CenterY, HalfRounded(pan->y()));

    form.resize(903, 500);
    QTRY_COMPARE(pan->width(), form.centralWidget()->width());
    const int left = panel1->geometry().left();
    QCOMPARE(left, pan->width() - 270);
    QCOMPARE(f.Find<QLineEdit>("FName")->width(), left - 2);
    QCOMPARE(f.Find<QWidget>("PageControl")->width(), left - 5);
    QCOMPARE(f.Find<QTableView>("DaonsTable")->width(), left - 7);
    QCOMPARE(f.Find<QTableView>("DaonsTable")->columnWidth(0), (left - 35) / 6);
    // The outer width, frame included.
    QCOMPARE(f.state().view.CenterX, HalfRounded(form.frameGeometry().width()));
  }

  void menusCarryTheirCaptionsAndShortcuts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("New") << "New1" << "New" << QKeySequence(Qt::Key_F2);
    QTest::newRow("Open") << "Open1" << "Open" << QKeySequence(Qt::Key_F3);
    QTest::newRow("Save") << "Save1" << "Save" << QKeySequence(Qt::CTRL | Qt::Key_S);
    // Save As has no key of its own: the desktop's usual one is its first.
    QTest::newRow("Save As") << "Saveas1" << "Save As ..." << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("Exit") << "Exit1" << "Exit" << QKeySequence(Qt::ALT | Qt::Key_X);
    QTest::newRow("Taons") << "Daons1" << "Taons" << QKeySequence(Qt::Key_F5);
    QTest::newRow("Spiral") << "Spiral1" << "Spiral" << QKeySequence();
    QTest::newRow("ShowSpin") << "ShowSpin" << "ShowSpin" << QKeySequence(Qt::Key_F6);
    QTest::newRow("Numbers") << "ShowNumbersOfPoints" << "Show Numbers of Points"
                             << QKeySequence(Qt::Key_F7);
    QTest::newRow("Centre") << "MoveToCenter" << "Move to center" << QKeySequence(Qt::Key_F8);
    QTest::newRow("Left") << "Left1" << "Left" << QKeySequence(Qt::CTRL | Qt::Key_Left);
    QTest::newRow("Right") << "Right1" << "Right" << QKeySequence(Qt::CTRL | Qt::Key_Right);
    QTest::newRow("Up") << "Up1" << "Up" << QKeySequence(Qt::CTRL | Qt::Key_Up);
    QTest::newRow("Down") << "Down1" << "Down" << QKeySequence(Qt::CTRL | Qt::Key_Down);
    QTest::newRow("English") << "Help1" << "English Help" << QKeySequence(Qt::Key_F1);
    QTest::newRow("Russian") << "RusHelp" << "Russian Help" << QKeySequence(Qt::CTRL | Qt::Key_F1);
    QTest::newRow("Polish") << "PolHelp" << "Poland Help" << QKeySequence(Qt::SHIFT | Qt::Key_F1);
    QTest::newRow("About") << "About1" << "About" << QKeySequence();
  }
  void menusCarryTheirCaptionsAndShortcuts() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, key);
    AppFixture f;
    f.Start(Edition::Velmora2010B, false);
    auto* action = f.Find<QAction>(name.toLatin1().constData());
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), key);
    QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
  }

  void menuBarShowsFileViewHelpButNoManager() {
    AppFixture f;
    TMainForm& form = f.Start(Edition::Velmora2010B, false);
    QStringList titles;
    for (QAction* a : form.menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, (QStringList{"File", "View", "Help"}));
    QCOMPARE(f.Find<QMenu>("Images")->title(), QStringLiteral("Show Images"));
    // The pan items sit on the window itself, in no menu.
    QVERIFY(form.actions().contains(f.Find<QAction>("Left1")));
    QVERIFY(f.Find<QAction>("Left1")->associatedObjects().size() == 1);
  }

  void editionsDiffer_data() {
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hasCool");
    QTest::addColumn<QString>("blockade");
    QTest::newRow("2010B") << int(Edition::Velmora2010B) << "Velmora" << true
                           << "*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 57, 58, 59, "
                              "60 and  Z in positions 13, 14, 15 *";
    QTest::newRow("2010") << int(Edition::Velmora2010) << "Velmora2010" << false
                          << "*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 40, 60  *";
  }
  void editionsDiffer() {
    QFETCH(int, edition);
    QFETCH(QString, caption);
    QFETCH(bool, hasCool);
    QFETCH(QString, blockade);
    AppFixture f;
    TMainForm& form = f.Start(static_cast<Edition>(edition), false);
    QCOMPARE(form.windowTitle(), caption);
    QCOMPARE(form.findChild<QCheckBox*>("Cool") != nullptr, hasCool);
    QCOMPARE(f.Find<QCheckBox>("Blockade")->text(), blockade);
  }

  // Long numbers the program puts in a field show from their start.
  void parameterFieldsShowTheirTextFromTheStart() {
    AppFixture f;
    TaonState s = test::RestingTaons(4, 0.0217102773749917L);
    s.A1 = -0.0217102773749917L;
    f.WriteStartFile(f.WriteDocument(f.Path("long.velm"), s));
    f.Start();
    for (const char* name : {"EditDT", "EditA1", "FName"}) {
      auto* field = f.Find<QLineEdit>(name);
      QVERIFY2(field->cursorPosition() == 0, name);
      QVERIFY2(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < field->fontMetrics().averageCharWidth() * 2, name);
    }
    QCOMPARE(f.Find<QLineEdit>("EditA1")->text(), QStringLiteral("-0.0217102773749917"));
  }

  // A window destroyed while visible: once its own destructor has run, no
  // handler of it is called back (the focus moves as its controls go).
  void aDestroyedWindowHearsNoMoreFocusChanges() {
    // disconnect() answers whether anything listened (and makes sure that
    // nothing does afterwards).
    const auto anyListener = [] { return QObject::disconnect(qApp, &QApplication::focusChanged, nullptr, nullptr); };
    QVERIFY(!anyListener());
    auto f = std::make_unique<AppFixture>();
    TMainForm& form = f->Start();
    f->Find<QLineEdit>("EditDT")->setFocus();
    // A child of the window dies after the window's destructor, with the
    // controls: by then nothing of the window may listen.
    bool listening = true;
    auto* probe = new QObject(&form);
    connect(probe, &QObject::destroyed, [&] { listening = anyListener(); });
    f.reset();
    QVERIFY(!listening);
  }

  // The tabs, the two scope buttons and Panel1 never overlap, whatever size
  // the window is given.
  void theBottomPanelsControlsNeverOverlap_data() {
    QTest::addColumn<int>("width");
    for (int width : {703, 1200, 600, 520, 400, 200}) QTest::addRow("%d px", width) << width;
  }
  void theBottomPanelsControlsNeverOverlap() {
    QFETCH(int, width);
    AppFixture f;
    TMainForm& form = f.Start();
    form.resize(width, 431);
    QCoreApplication::processEvents();
    auto* pages = f.Find<QTabWidget>("PageControl");
    QWidget* pan = f.Find<QWidget>("Pan");
    const QRect tabs(pages->tabBar()->mapTo(pan, QPoint(0, 0)), pages->tabBar()->size());
    const QRect taoscope = f.Find<QRadioButton>("Taoscope")->geometry();
    const QRect gravoscope = f.Find<QRadioButton>("Gravoscope")->geometry();
    const QRect panel1 = f.Find<QWidget>("Panel1")->geometry();
    QVERIFY(tabs.width() > 0);
    const std::pair<const char*, QRect> parts[] = {
        {"tabs", tabs}, {"Taoscope", taoscope}, {"Gravoscope", gravoscope}, {"Panel1", panel1}};
    for (std::size_t i = 0; i < std::size(parts); ++i)
      for (std::size_t j = i + 1; j < std::size(parts); ++j)
        QVERIFY2(!parts[i].second.intersects(parts[j].second),
                 qPrintable(QStringLiteral("%1 overlaps %2").arg(parts[i].first, parts[j].first)));
    // Both buttons show their whole caption.
    for (const QRect& r : {taoscope, gravoscope}) QVERIFY(pan->rect().contains(r));
  }
};

}  // namespace velmora

VELMORA_QTEST("StartupTest", velmora::StartupTest);
#include "StartupTest.moc"
