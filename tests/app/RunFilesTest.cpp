// The window's run files and films: a run saved and opened in a fresh
// window shows every step bit for bit as a straight run; files that are no
// run are named in one box and change nothing; File > Export Video films
// the scene's very pixels, and a cancelled, failed or impossible film
// leaves no file.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "PathVariable.h"
#include "AppFixture.h"
#include "QtTests.h"
#include "app/runfiles/AttachRunFiles.h"
#include "app/runfiles/FilmDialog.h"
#include "app/runfiles/RunFileCommands.h"
#include "app/seeing/AttachSeeing.h"
#include "app/seeing/GraphsWiring.h"
#include "app/seeing/SceneLayersMenu.h"
#include "app/timeline/RunTimeline.h"
#include "appkit/RunObservers.h"
#include "documents/Document.h"
#include "documents/RecordBuffer.h"
#include "recording/GapBytes.h"
#include "recording/StateImage.h"
#include "simulation/StepRules.h"

namespace velmora {

using test::AppFixture;
namespace fs = std::filesystem;

namespace {

// The film asked for, and a progress that cancels after `cancelAfter`
// frames (never when negative).
class ScriptedFilm : public FilmDialogs {
 public:
  std::optional<FilmRequest> answer;
  int cancelAfter = -1;
  int frames = -1;  // what the progress box was told

  std::optional<FilmRequest> AskFilm(QWidget*, const FilmRequest&, std::int64_t, std::int64_t) override {
    return answer;
  }
  std::unique_ptr<FilmProgress> StartProgress(QWidget*, int count) override {
    frames = count;
    return std::make_unique<Progress>(cancelAfter);
  }

 private:
  struct Progress : FilmProgress {
    explicit Progress(int cancel) : cancelAfter(cancel) {}
    bool Advance(int done) override { return cancelAfter < 0 || done < cancelAfter; }
    int cancelAfter;
  };
};

using test::PathVariable;

TaonState Cloud(int n) {
  TaonState s = test::RestingTaons(n, 0.002L);
  for (int i = 1; i <= n; ++i) {
    s.VeloX[i] = 0.01L * i;
    s.VeloZ[i] = -0.02L * (i % 3);
    s.SyncWorkingCopies(i);
  }
  return s;
}

// A window started on a document of `state` whose gap bytes are 0x5a,
// with the run file commands attached as the start-up attaches them.
struct Window {
  AppFixture f;
  ScriptedFilm* film = nullptr;
  RunObservers watchers;

  explicit Window(const TaonState& state) {
    RecordBuffer buffer;
    std::fill(buffer.data(), buffer.data() + buffer.size(), std::uint8_t{0x5a});
    const std::string path = f.Path("start.velm");
    WriteDocument(path, state, buffer);
    f.WriteStartFile(path);
    f.Start();
    for (RunObserver* o : WatchersOf(f.seeing())) watchers.Add(*o);
    watchers.Add(f.graphs());
    RunFileCommands& commands = AttachRunFiles(f.form(), f.state(), f.timeline(), f.dialogs(), watchers);
    auto scripted = std::make_unique<ScriptedFilm>();
    film = scripted.get();
    commands.SetFilmDialogs(std::move(scripted));
  }

  void Run(long steps) {
    f.form().StopAfterSteps(steps);
    f.Find<QPushButton>("Go")->click();
  }
  void GoToStep(long long step) {
    f.dialogs().AnswerNumber(step);
    f.Find<QAction>("GoToStep")->trigger();
  }
  StateImage Shown() { return ImageOf(f.state().taons, TakeGapBytes(f.state().recordBuffer)); }
};

bool SameState(const TaonState& a, const TaonState& b) {
  return a.StepCount == b.StepCount && ImageOf(a, GapBytes{}) == ImageOf(b, GapBytes{});
}

// A program's standard output; empty when it fails.
QByteArray Output(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return {};
  return process.readAllStandardOutput();
}

// "codec,width,height,frames" of a film's video stream, as ffprobe counts them.
QString Probe(const std::string& film) {
  return QString::fromUtf8(Output("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                              "-show_entries", "stream=codec_name,width,height,nb_read_frames",
                                              "-of", "csv=p=0", QString::fromStdString(film)}))
      .trimmed();
}

// Frame `n` of a film as red, green and blue bytes, decoded by ffmpeg.
QByteArray DecodedFrame(const std::string& film, int n) {
  return Output("ffmpeg", {"-v", "error", "-i", QString::fromStdString(film), "-vf",
                           QStringLiteral("select=eq(n\\,%1)").arg(n), "-frames:v", "1", "-f", "rawvideo",
                           "-pix_fmt", "rgb24", "-"});
}

QByteArray RgbOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  QByteArray bytes;
  for (int y = 0; y < rgb.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
  return bytes;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

class RunFilesTest : public QObject {
  Q_OBJECT

 private slots:
  // A run with a switch changed part way, saved, and opened in a fresh
  // window: its timeline shows every step as the straight run, it goes on
  // from a step, and Save writes the step shown.
  void aSavedRunOpensWithTheSameSteps() {
    const TaonState start = Cloud(12);
    Window first(start);
    first.Run(40);
    first.f.Find<QCheckBox>("CheckBox1")->click();
    first.Run(110);
    QCOMPARE(first.f.state().taons.StepCount, 150);
    const std::string run = first.f.Path("run.h5");
    first.f.dialogs().AnswerSave(run);
    first.f.Find<QAction>("SaveRun")->trigger();
    QVERIFY(first.f.Errors().isEmpty());

    // The straight run, the switch changed after step 40.
    std::vector<TaonState> straight;
    {
      TaonState s = start;
      StepOptions options;
      const auto engine = MakeReferenceEngine();
      for (std::int32_t n = 0; n <= 150; ++n) {
        if (n == 40) options.switches.group1Off = true;
        s.StepCount = n;
        straight.push_back(s);
        engine->Step(s, options);
      }
    }

    // Opened over the spiral picture: the run's taons take its place.
    Window second(Cloud(3));
    second.f.Find<QAction>("Spiral1")->trigger();
    QVERIFY(!second.f.Find<QPushButton>("Go")->isEnabled());
    second.f.dialogs().AnswerOpen(run);
    second.f.Find<QAction>("OpenRun")->trigger();
    QVERIFY(second.f.Errors().isEmpty());
    QVERIFY(SameState(second.f.state().taons, straight[150]));
    QCOMPARE(second.f.timeline().FirstStep(), 0);
    QCOMPARE(second.f.timeline().LastStep(), 150);
    QCOMPARE(second.f.Find<QLineEdit>("FName")->text(), QString::fromStdString(run));
    QVERIFY(!second.f.state().PictureMode);
    QVERIFY(second.f.Find<QPushButton>("Go")->isEnabled());
    QTRY_COMPARE(second.f.Find<QSlider>("Timeline")->maximum(), 150);
    for (long step : {0L, 1L, 39L, 40L, 41L, 64L, 100L, 149L, 150L}) {
      second.GoToStep(step);
      QVERIFY2(SameState(second.f.state().taons, straight[step]), qPrintable(QString::number(step)));
      QCOMPARE(TakeGapBytes(second.f.state().recordBuffer), TakeGapBytes(first.f.state().recordBuffer));
    }
    // Save of a step: not over the run file, but under the name asked for.
    second.GoToStep(64);
    const std::string document = second.f.Path("step64.velm");
    second.f.dialogs().AnswerSave(document);
    second.f.Find<QAction>("Save1")->trigger();
    RecordBuffer buffer;
    std::fill(buffer.data(), buffer.data() + buffer.size(), std::uint8_t{0x5a});
    const std::string expected = second.f.Path("expected.velm");
    WriteDocument(expected, straight[64], buffer);
    QCOMPARE(second.f.ReadText(document), second.f.ReadText(expected));
    // Go on from a step: the run goes on with the switch as it was then.
    second.GoToStep(20);
    second.Run(30);
    QCOMPARE(second.f.timeline().LastStep(), 50);
    TaonState s = straight[20];
    const auto engine = MakeReferenceEngine();
    for (std::int32_t n = 21; n <= 50; ++n) {
      engine->Step(s, StepOptions{});
      s.StepCount = n;
    }
    QVERIFY(SameState(second.f.state().taons, s));
    QVERIFY(second.f.Errors().isEmpty());
    QCOMPARE(second.f.dialogs().unexpected(), 0);
  }

  // A run opened is a new state to what watches the window: the graphs
  // begin at its step rather than carry the curves of the run before, and
  // the trails at its taons.
  void aRunOpenedStartsTheGraphsAndTrailsAnew() {
    Window first(Cloud(12));
    first.Run(150);
    const std::string run = first.f.Path("run.h5");
    first.f.dialogs().AnswerSave(run);
    first.f.Find<QAction>("SaveRun")->trigger();
    Window second(Cloud(3));
    second.f.Find<QAction>("Graphs")->trigger();
    second.f.Find<QSpinBox>("TrailLength")->setValue(200);
    second.Run(150);
    QCOMPARE(second.f.graphs().History().Samples().front().step, 0);
    second.f.dialogs().AnswerOpen(run);
    second.f.Find<QAction>("OpenRun")->trigger();
    QVERIFY(second.f.Errors().isEmpty());
    const std::vector<ObservablesSample>& samples = second.f.graphs().History().Samples();
    QCOMPARE(samples.size(), std::size_t{1});
    QCOMPARE(samples.front().step, 150);
    QVERIFY(second.f.seeing().layers->Layers().trails->Count() <= 1);
  }

  // A run the runner wrote opens the same way: a step shown and saved is,
  // byte for byte, the document the runner's --from writes for it.
  void aRunOfTheRunnerOpensInTheWindow() {
    Window w(Cloud(3));
    const std::string document = w.f.WriteDocument(w.f.Path("cloud.velm"), Cloud(16));
    const std::string run = w.f.Path("batch.h5");
    const QString batch = QStringLiteral(VELMORA_BATCH_PROGRAM);
    QCOMPARE(QProcess::execute(batch, {QString::fromStdString(document), "--steps", "100", "--every", "10",
                                       "--run-file", QString::fromStdString(run)}),
             0);
    const std::string fromRunner = w.f.Path("runner37.velm");
    QCOMPARE(QProcess::execute(batch, {"--from", QString::fromStdString(run), "--at", "37", "--out",
                                       QString::fromStdString(fromRunner)}),
             0);
    w.f.dialogs().AnswerOpen(run);
    w.f.Find<QAction>("OpenRun")->trigger();
    QCOMPARE(w.f.timeline().LastStep(), 100);
    w.GoToStep(37);
    const std::string fromWindow = w.f.Path("window37.velm");
    w.f.dialogs().AnswerSave(fromWindow);
    w.f.Find<QAction>("Saveas1")->trigger();
    QVERIFY(w.f.Errors().isEmpty());
    QCOMPARE(w.f.ReadText(fromWindow), w.f.ReadText(fromRunner));
  }

  // Files that are no run of ours: one box naming the file, and the state
  // shown, the recording and the document name stay as they were.
  void aFileThatIsNoRunIsNamedAndChangesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("text") << "text";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("another program's HDF5") << "h5py";
    QTest::newRow("missing") << "missing";
  }
  void aFileThatIsNoRunIsNamedAndChangesNothing() {
    QFETCH(QString, kind);
    Window w(Cloud(8));
    w.Run(70);
    const std::string path = w.f.Path("bad.h5");
    if (kind == "text") {
      w.f.WriteText(path, "step,x,y,z\n1,2,3,4\n");
    } else if (kind == "truncated") {
      const std::string whole = w.f.Path("whole.h5");
      w.f.dialogs().AnswerSave(whole);
      w.f.Find<QAction>("SaveRun")->trigger();
      const std::string bytes = w.f.ReadText(whole);
      w.f.WriteText(path, bytes.substr(0, bytes.size() / 2));
    } else if (kind == "h5py") {
      const QString script = QStringLiteral(
          "import h5py, sys\n"
          "with h5py.File(sys.argv[1], 'w') as f:\n"
          "    f.create_dataset('particles/all/position/value', data=[[[0.0, 1.0, 2.0]]])\n");
      QCOMPARE(QProcess::execute("/usr/bin/python3", {"-c", script, QString::fromStdString(path)}), 0);
    }
    w.GoToStep(30);
    const StateImage shown = w.Shown();
    const std::string name = w.f.state().FileName;
    const QString field = w.f.Find<QLineEdit>("FName")->text();
    const std::size_t recorded = w.f.timeline().recording().Bytes();
    w.f.dialogs().AnswerOpen(path);
    w.f.Find<QAction>("OpenRun")->trigger();
    QCOMPARE(w.f.Errors().size(), 1);
    QVERIFY2(w.f.Errors().front().contains(QString::fromStdString(path)), qPrintable(w.f.Errors().front()));
    QVERIFY(w.Shown() == shown);
    QCOMPARE(w.f.timeline().ShownStep(), 30);
    QCOMPARE(w.f.timeline().LastStep(), 70);
    QCOMPARE(w.f.timeline().recording().Bytes(), recorded);
    QCOMPARE(w.f.state().FileName, name);
    QCOMPARE(w.f.Find<QLineEdit>("FName")->text(), field);
  }

  // A GIF (its palette made for the film keeps every colour) of steps 5,
  // 15, ... 45: ffprobe's count, size and codec, and each frame the very
  // pixels the scene shows at its step. The step shown before comes back.
  void aFilmHoldsTheScenesOfItsSteps() {
    Window w(Cloud(20));
    w.Run(50);
    w.GoToStep(12);
    const StateImage before = w.Shown();
    const std::string film = w.f.Path("run.gif");
    w.film->answer = FilmRequest{5, 45, 10, 10, film};
    w.f.Find<QAction>("ExportVideo")->trigger();
    QVERIFY(w.f.Errors().isEmpty());
    QCOMPARE(w.film->frames, 5);
    QVERIFY(w.Shown() == before);
    QCOMPARE(w.f.timeline().ShownStep(), 12);
    const QImage& scene = w.f.form().SceneImage();
    QCOMPARE(Probe(film), QStringLiteral("gif,%1,%2,5").arg(scene.width()).arg(scene.height()));
    // The taons move on the screen between the first and the last frame.
    QVERIFY(DecodedFrame(film, 0) != DecodedFrame(film, 4));
    for (int k = 0; k < 5; ++k) {
      w.GoToStep(5 + 10 * k);
      QVERIFY2(DecodedFrame(film, k) == RgbOf(w.f.form().SceneImage()), qPrintable(QString::number(k)));
    }
    // An mp4 is H.264 at the scene's size, padded to even sides.
    const std::string mp4 = w.f.Path("run.mp4");
    w.film->answer = FilmRequest{0, 50, 1, 25, mp4};
    w.f.Find<QAction>("ExportVideo")->trigger();
    QVERIFY(w.f.Errors().isEmpty());
    QCOMPARE(Probe(mp4),
             QStringLiteral("h264,%1,%2,51").arg((scene.width() + 1) / 2 * 2).arg((scene.height() + 1) / 2 * 2));
  }

  // The film dialog gives what was typed, and Browse puts the chosen file
  // in its field.
  void theFilmDialogGivesWhatWasChosen() {
    ScriptedDialogs dialogs;
    FilmDialog dialog(nullptr, dialogs, FilmRequest{0, 80, 1, 25, "a.gif"}, 0, 80);
    dialog.findChild<QSpinBox*>("FilmFirst")->setValue(10);
    dialog.findChild<QSpinBox*>("FilmLast")->setValue(90);  // past the recording: cut to it
    dialog.findChild<QSpinBox*>("FilmEvery")->setValue(5);
    dialog.findChild<QSpinBox*>("FilmFps")->setValue(12);
    dialogs.AnswerSave(std::string("/tmp/films/b"));
    dialog.findChild<QPushButton*>("FilmBrowse")->click();
    const FilmRequest r = dialog.Request();
    QCOMPARE(r.first, 10);
    QCOMPARE(r.last, 80);
    QCOMPARE(r.every, 5);
    QCOMPARE(r.fps, 12);
    QCOMPARE(r.path, std::string("/tmp/films/b.mp4"));
    QCOMPARE(r.Steps(), (std::vector<std::int64_t>{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80}));
  }

  // The real progress box: Cancel makes the next frame the last.
  void theProgressBoxCancels() {
    ScriptedDialogs dialogs;
    QWidget parent;
    const std::unique_ptr<FilmProgress> progress = MakeQtFilmDialogs(dialogs)->StartProgress(&parent, 10);
    QVERIFY(progress->Advance(1));
    auto* box = parent.findChild<QProgressDialog*>(QStringLiteral("FilmProgress"));
    QVERIFY(box != nullptr);
    QCOMPARE(box->value(), 1);
    box->cancel();
    QVERIFY(!progress->Advance(2));
  }

  // A film cancelled, one ffmpeg fails, one without ffmpeg on PATH and one
  // of a name no film has: no file is left, one box tells the failures,
  // and the state shown is as before.
  void aFilmNotMadeLeavesNoFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << "cancelled" << "";
    QTest::newRow("ffmpeg fails") << "fails" << "ffmpeg could not make the video";
    QTest::newRow("no ffmpeg") << "missing" << "is not on PATH";
    QTest::newRow("no film's name") << "name" << ".mp4 (H.264), .webm (VP9) or .gif";
    QTest::newRow("no name") << "empty" << "No file was named";
  }
  void aFilmNotMadeLeavesNoFile() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    Window w(Cloud(8));
    w.Run(30);
    w.GoToStep(7);
    const StateImage before = w.Shown();
    const std::string folder = w.f.Path("films");
    fs::create_directory(folder);
    const std::string bin = w.f.Path("bin");
    fs::create_directory(bin);
    std::string path = folder + "/run.gif";
    std::optional<PathVariable> path_variable;
    if (kind == "cancelled") {
      w.film->cancelAfter = 3;
    } else if (kind == "fails") {
      // An ffmpeg that takes the frames and fails.
      const std::string fake = bin + "/ffmpeg";
      std::ofstream(fake) << "#!/bin/sh\ncat >/dev/null\nexit 1\n";
      fs::permissions(fake, fs::perms::owner_all);
      path_variable.emplace(bin + ":/usr/bin:/bin");
    } else if (kind == "missing") {
      path_variable.emplace(bin);
    } else if (kind == "name") {
      path = folder + "/run.avi";
    } else {
      path.clear();
    }
    w.film->answer = FilmRequest{0, 30, 1, 25, path};
    w.f.Find<QAction>("ExportVideo")->trigger();
    path_variable.reset();
    QVERIFY(FilesIn(folder).empty());
    QVERIFY(w.Shown() == before);
    QCOMPARE(w.f.timeline().ShownStep(), 7);
    if (message.isEmpty()) {
      QVERIFY(w.f.Errors().isEmpty());
    } else {
      QCOMPARE(w.f.Errors().size(), 1);
      QVERIFY2(w.f.Errors().front().contains(message), qPrintable(w.f.Errors().front()));
    }
    // Before anything is written: no frame was asked for.
    if (kind == "missing" || kind == "name" || kind == "empty") QCOMPARE(w.film->frames, -1);
  }
};

}  // namespace velmora

VELMORA_QTEST("RunFilesTest", velmora::RunFilesTest);

#include "RunFilesTest.moc"
