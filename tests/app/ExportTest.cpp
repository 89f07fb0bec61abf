// The window's exports (File > Export Picture, Export Listing) and the
// runner's pictures, compared with the window's own scene image pixel for
// pixel.

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include <sstream>

#include "AppFixture.h"
#include "BatchRun.h"
#include "ScenePictures.h"
#include "QtTests.h"
#include "figures/LatticeFixture.h"
#include "simulation/NumberText.h"

namespace velmora {

using test::AppFixture;

class ExportTest : public QObject {
  Q_OBJECT

  // The lattice after a few steps, so the taons stand apart on screen.
  static TaonState Cloud() {
    TaonState st = MakeLatticeFixture();
    st.Dt = 0.05L;
    for (int n = 0; n < 40; ++n) ReferenceStep(st, StepOptions{});
    return st;
  }

  // velmora-batch with `args`, its --png read back.
  static QImage BatchPicture(std::vector<std::string> args, const std::string& png) {
    args.insert(args.end(), {"--png", png});
    std::ostringstream out, err;
    const int status = RunBatch(args, out, err, false, MakeScenePictures);
    if (status != kExitOk) qFatal("velmora-batch: %s", err.str().c_str());
    return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
  }

  static int LitPixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) lit += image.pixel(x, y) != qRgb(0, 0, 0);
    return lit;
  }

 private slots:
  // The default picture size is the window's scene area at its default
  // size, and every view setting draws what the window draws.
  void batchPicturesEqualTheWindowsScene() {
    AppFixture f;
    const std::string doc = f.WriteDocument(f.Path("cloud.velm"), Cloud());
    f.WriteStartFile(doc);
    TMainForm& form = f.Start();
    test::Expose(form);
    QCOMPARE(form.SceneImage().size(), QSize(kDefaultSceneWidth, kDefaultSceneHeight));
    QCOMPARE(BatchPicture({doc}, f.Path("plain.png")), form.SceneImage());
    QVERIFY(LitPixels(form.SceneImage()) >= 100);  // the taons are there to compare

    f.Find<QAction>("ShowNumbersOfPoints")->trigger();
    f.Find<QRadioButton>("Taoscope")->click();
    test::Expose(form);
    QCOMPARE(BatchPicture({doc, "--numbers", "--taoscope"}, f.Path("numbers.png")), form.SceneImage());

    ViewState& view = f.state().view;
    view.ViewTheta = 0.25L;
    view.ViewPsi = 0.5L;
    view.ViewPhi = -0.125L;
    view.Scale = 300;
    test::Expose(form);
    const QImage turned =
        BatchPicture({doc, "--numbers", "--taoscope", "--view", "0.25,0.5,-0.125", "--scale", "300"},
                     f.Path("turned.png"));
    QCOMPARE(turned, form.SceneImage());

    form.resize(500, 400);
    test::Expose(form);
    const QSize area = form.SceneImage().size();
    const std::string size = std::to_string(area.width()) + "x" + std::to_string(area.height());
    QCOMPARE(BatchPicture({doc, "--numbers", "--taoscope", "--view", "0.25,0.5,-0.125", "--scale", "300", "--size",
                           size},
                          f.Path("small.png")),
             form.SceneImage());
  }

  // The picture shown, not a new one: with the picture turning on every
  // redraw, the export leaves the points where they are.
  void exportPictureSavesTheShownImage() {
    AppFixture f;
    TMainForm& form = f.Start();  // no start file: the spiral picture
    f.Find<QToolButton>("DaoTeta")->click();
    const QImage shown = form.SceneImage().copy();
    const Extended x2 = f.state().taons.DisplayX[2];
    f.dialogs().AnswerSave(f.Path("shown"));
    f.Find<QAction>("ExportPicture1")->trigger();
    QVERIFY(SameBits(f.state().taons.DisplayX[2], x2));
    QCOMPARE(form.SceneImage(), shown);
    QCOMPARE(QImage(QString::fromStdString(f.Path("shown.png"))).convertToFormat(QImage::Format_RGB32), shown);
    QCOMPARE(f.dialogs().shown().back().title, QString::fromUtf8("Export Picture"));

    f.dialogs().AnswerSave(std::nullopt);
    f.Find<QAction>("ExportPicture1")->trigger();
    QVERIFY(f.Errors().isEmpty());
    QCOMPARE(f.dialogs().unexpected(), 0);
  }

  // An image that cannot be encoded (here none was ever drawn: the window
  // was never shown) is an error box, not an empty file.
  void exportPictureThatCannotBeEncodedShowsAnError() {
    AppFixture f;
    TMainForm& form = f.Start(Edition::Velmora2010B, false);
    QVERIFY(form.SceneImage().isNull());
    f.dialogs().AnswerSave(f.Path("none"));
    f.Find<QAction>("ExportPicture1")->trigger();
    QCOMPARE(f.Errors(), QStringList({"No picture to encode (not enough memory for it)"}));
    QVERIFY(!f.Exists(f.Path("none.png")));
  }

  void exportListingWritesEveryTaonWithAbsentOnesEmpty() {
    AppFixture f;
    const TaonState doc = test::RestingTaons(6, 0.01L);
    f.WriteStartFile(f.WriteDocument(f.Path("six.velm"), doc));
    f.Start();
    f.state().taons.StepCount = 12;
    f.state().taons.VeloZ[2] = -2.5L;
    f.dialogs().AnswerSave(f.Path("listing"));
    f.Find<QAction>("ExportListing1")->trigger();
    const std::string csv = f.ReadText(f.Path("listing.csv"));
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    QCOMPARE(line, std::string("step,taon,x,y,z,vx,vy,vz"));
    const TaonState& st = f.state().taons;
    for (int i = 1; i <= 60; ++i) {
      std::getline(lines, line);
      std::string expected = "12," + std::to_string(i);
      for (Extended v : {st.CoordX[i], st.CoordY[i], st.CoordZ[i], st.VeloX[i], st.VeloY[i], st.VeloZ[i]})
        expected += "," + (i <= 6 ? FileNumberText(v) : std::string());
      QCOMPARE(line, expected);
    }
    QVERIFY(!std::getline(lines, line));
    QVERIFY(csv.find("12,2,") != std::string::npos && csv.find(",-2.5\n") != std::string::npos);
    QVERIFY(csv.find("\n12,7,,,,,,\n") != std::string::npos);
  }

  // Below the document commands, before Exit, with no shortcut.
  void exportsSitBelowTheDocumentCommands() {
    AppFixture f;
    f.Start();
    QStringList names;
    for (const QAction* a : f.Find<QMenu>("File1")->actions()) {
      names << a->objectName();
      if (a->objectName().startsWith("Export")) QVERIFY(a->shortcut().isEmpty());
    }
    QCOMPARE(names, QStringList({"New1", "Open1", "Save1", "Saveas1", "ExportPicture1", "ExportListing1", "N1",
                                 "Exit1"}));
  }
};

}  // namespace velmora

VELMORA_QTEST("ExportTest", velmora::ExportTest);
#include "ExportTest.moc"
