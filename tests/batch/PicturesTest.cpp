// The runner's PNG frames and final pictures (drawn offscreen). That they
// equal the window's own scene is tested with the window (tests/app).

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "ChildRun.h"
#include "ScratchFolder.h"
#include "ScenePictures.h"
#include "view/qt/ImageEncoding.h"

#include <QImage>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class Pictures : public ScratchFolder {
 protected:
  int Run(std::vector<std::string> args, std::string* err = nullptr, std::string* out = nullptr) {
    std::ostringstream o, e;
    const int status = RunBatch(args, o, e, false, MakeScenePictures);
    if (err != nullptr) *err = e.str();
    if (out != nullptr) *out = o.str();
    return status;
  }
  std::vector<std::string> FilesIn(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Path(folder))) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Frame k of a run equals the final picture of a run of k * N steps.
TEST_F(Pictures, FramesEqualTheFinalPicturesOfShorterRuns) {
  const std::vector<std::string> look = {"--dt", "0.05", "--numbers", "--size", "320x200", "--view", "0.5,0,0.25",
                                         "--scale", "200", "--taoscope"};
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.begin(), "--square");
    args.insert(args.end(), look.begin(), look.end());
    return args;
  };
  ASSERT_EQ(Run(with({"--steps", "45", "--frames", Path("frames"), "--every", "20"})), kExitOk);
  for (int k = 0; k <= 2; ++k) {
    const std::string png = Path("final" + std::to_string(k) + ".png");
    ASSERT_EQ(Run(with({"--steps", std::to_string(20 * k), "--png", png})), kExitOk);
    const std::string frame = Bytes(Path("frames/" + FrameFileName(k)));
    EXPECT_EQ(frame.substr(1, 3), "PNG");
    EXPECT_EQ(frame, Bytes(png)) << k;
  }
  EXPECT_NE(Bytes(Path("final0.png")), Bytes(Path("final2.png")));  // the square moved
  EXPECT_FALSE(fs::exists(Path("frames/" + FrameFileName(3))));
  EXPECT_EQ(FrameFileName(3), "frame-000003.png");
}

// With trails, frame k shows the last N steps as the final picture of a run
// of k * every steps does, so the run fed the trail every step, not every
// frame; no trails and colours by group are today's pictures.
TEST_F(Pictures, FramesDrawTheTrailsOfTheLastSteps) {
  auto with = [&](std::vector<std::string> args) {
    for (const char* a : {"--square", "--dt", "0.05", "--scale", "400"}) args.push_back(a);
    return args;
  };
  const std::vector<std::string> layers = {"--trails", "15", "--colour-by", "speed"};
  auto layered = [&](std::vector<std::string> args) {
    args.insert(args.end(), layers.begin(), layers.end());
    return with(args);
  };
  ASSERT_EQ(Run(layered({"--steps", "40", "--frames", Path("frames"), "--every", "20"})), kExitOk);
  for (int k = 1; k <= 2; ++k) {
    const std::string png = Path("final" + std::to_string(k) + ".png");
    ASSERT_EQ(Run(layered({"--steps", std::to_string(20 * k), "--png", png})), kExitOk);
    EXPECT_EQ(Bytes(Path("frames/" + FrameFileName(k))), Bytes(png)) << k;
  }
  ASSERT_EQ(Run(with({"--steps", "40", "--png", Path("plain.png")})), kExitOk);
  ASSERT_EQ(Run(with({"--steps", "40", "--png", Path("off.png"), "--trails", "0", "--colour-by", "group"})), kExitOk);
  EXPECT_EQ(Bytes(Path("off.png")), Bytes(Path("plain.png")));
  EXPECT_NE(Bytes(Path("final2.png")), Bytes(Path("plain.png")));
  ASSERT_EQ(Run(with({"--steps", "40", "--png", Path("trails.png"), "--trails", "15"})), kExitOk);
  const QImage trails = QImage::fromData(QByteArray::fromStdString(Bytes(Path("trails.png"))));
  const QImage plain = QImage::fromData(QByteArray::fromStdString(Bytes(Path("plain.png"))));
  ASSERT_FALSE(trails.isNull() || plain.isNull());
  int more = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x) more += plain.pixel(x, y) == qRgb(0, 0, 0) && trails.pixel(x, y) != qRgb(0, 0, 0);
  EXPECT_GT(more, 4 * 10);  // four trails of many pixels each
}

TEST_F(Pictures, TheDefaultPictureIsTheWindowsSceneArea) {
  ASSERT_EQ(Run({"--square", "--png", Path("p.png")}), kExitOk);
  const std::string png = Bytes(Path("p.png"));
  // The PNG header's width and height, big-endian at bytes 16 and 20.
  auto word = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(word(16), kDefaultSceneWidth);
  EXPECT_EQ(word(20), kDefaultSceneHeight);
}

TEST_F(Pictures, AFaultKeepsTheFramesDoneAndWritesNoFinalPicture) {
  std::string err;
  EXPECT_EQ(Run({"--square", "--set", "Dt=1E1300", "--steps", "5", "--frames", Path("f"), "--png", Path("p.png"),
                 "--trajectory", Path("t.csv"), "--observables", Path("q.csv")},
                &err),
            kExitFault);
  // Step 1 itself completed: the rows of the outputs after the frames keep it.
  EXPECT_NE(Bytes(Path("t.csv")).find("\n1,1,"), std::string::npos);
  EXPECT_NE(Bytes(Path("q.csv")).find("\n1,"), std::string::npos);
  // The taons stand 1E2600 apart after the first step: too far to draw. The
  // fault is the picture's, not the step's.
  EXPECT_EQ(err, "picture " + Path("f/" + FrameFileName(1)) + ": Invalid floating point operation\n");
  EXPECT_TRUE(fs::exists(Path("f/" + FrameFileName(0))));
  EXPECT_FALSE(fs::exists(Path("f/" + FrameFileName(1))));
  EXPECT_FALSE(fs::exists(Path("p.png")));
}

// A final picture that cannot be drawn loses nothing else: the document and
// the listing are written first, and the fault is the picture's.
TEST_F(Pictures, AFinalPictureThatCannotBeDrawnKeepsTheRun) {
  const std::vector<std::string> run = {"--square", "--set", "Dt=1E1300", "--steps", "1", "--listing",
                                        "coordinates"};
  std::string expectedListing;
  ASSERT_EQ(Run({"--square", "--set", "Dt=1E1300", "--steps", "1", "--out", Path("plain.velm")}), kExitOk);
  ASSERT_EQ(Run(run, nullptr, &expectedListing), kExitOk);
  auto with = run;
  with.insert(with.end(), {"--out", Path("r.velm"), "--png", Path("r.png"), "--trajectory", Path("t.csv")});
  std::string err, out;
  EXPECT_EQ(Run(with, &err, &out), kExitFault);
  EXPECT_EQ(err, "picture " + Path("r.png") + ": Invalid floating point operation\n");
  EXPECT_EQ(out, expectedListing);
  EXPECT_EQ(Bytes(Path("r.velm")), Bytes(Path("plain.velm")));
  EXPECT_NE(Bytes(Path("t.csv")).find("\n1,1,"), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("r.png")));
}

// A view that cannot place the taons is refused before the first step.
TEST_F(Pictures, AViewThatCannotPlaceTheTaonsIsRefusedBeforeTheRun) {
  const std::vector<std::vector<std::string>> views = {
      {"--scale", "1e30", "--png", Path("p.png")},
      {"--scale", "-1e30", "--frames", Path("f")},
      {"--scale", "1e30", "--view", "0.5,0.25,1", "--png", Path("p.png")},
  };
  for (auto args : views) {
    args.insert(args.begin(), {"--square", "--steps", "3000", "--out", Path("r.velm"), "--trajectory", Path("t.csv")});
    std::string err;
    EXPECT_EQ(Run(args, &err), kExitFault) << args.back();
    EXPECT_EQ(err, "pictures: the view cannot place the taons at the start: Invalid floating point operation\n");
    for (const char* never : {"r.velm", "t.csv", "p.png", "f"}) EXPECT_FALSE(fs::exists(Path(never))) << never;
  }
}

// The final picture is written in the format its name asks for.
TEST_F(Pictures, TheFinalPictureTakesTheFormatOfItsName) {
  const bool webp = ImageFormatForName("x.webp").has_value();
  struct Case {
    std::string name;
    std::string magic;  // the first bytes; empty: refused
  };
  const std::vector<Case> cases = {
      {"p.png", "\x89PNG"},  {"p.PNG", "\x89PNG"}, {"plain", "\x89PNG"},
      {"p.jpg", "\xFF\xD8\xFF"}, {"p.JPEG", "\xFF\xD8\xFF"}, {"p.webp", webp ? "RIFF" : ""},
      {"p.gif", ""},          {"p.velm", ""},        {"dir.d/p.bmp", ""},
  };
  fs::create_directory(Path("dir.d"));
  for (const Case& c : cases) {
    fs::remove(Path("o.velm"));
    std::string err;
    const int status = Run({"--square", "--png", Path(c.name), "--out", Path("o.velm")}, &err);
    if (c.magic.empty()) {
      EXPECT_EQ(status, kExitUsage) << c.name;
      EXPECT_EQ(err.rfind("velmora-batch: --png " + Path(c.name) + ": pictures are written as PNG", 0), 0u) << err;
      EXPECT_FALSE(fs::exists(Path(c.name)));
      EXPECT_FALSE(fs::exists(Path("o.velm")));
    } else {
      EXPECT_EQ(status, kExitOk) << c.name << err;
      EXPECT_EQ(Bytes(Path(c.name)).substr(0, c.magic.size()), c.magic) << c.name;
    }
  }
}

TEST_F(Pictures, PngDashIsStandardOutput) {
  ASSERT_EQ(Run({"--square", "--steps", "2", "--png", Path("p.png")}), kExitOk);
  std::string out;
  EXPECT_EQ(Run({"--square", "--steps", "2", "--png", "-", "--out", Path("o.velm")}, nullptr, &out), kExitOk);
  EXPECT_EQ(out, Bytes(Path("p.png")));
  EXPECT_FALSE(fs::exists("-"));
}

// A frames folder is never a mix of two runs; its frames are new files,
// made through no link.
TEST_F(Pictures, AFolderWithFramesIsRefusedUnlessTheyMayBeRemoved) {
  fs::create_directory(Path("f"));
  std::ofstream(Path("f/frame-000009.png")) << "old";
  std::ofstream(Path("f/notes.txt")) << "mine";
  std::ofstream(Path("victim.txt")) << "keep";
  fs::create_symlink(Path("victim.txt"), Path("f/frame-000000.png"));
  std::string err;
  EXPECT_EQ(Run({"--square", "--steps", "2", "--frames", Path("f"), "--out", Path("o.velm")}, &err), kExitIo);
  EXPECT_NE(err.find("velmora-batch: " + Path("f") + ": the folder already holds frames"), std::string::npos) << err;
  EXPECT_NE(err.find("--overwrite-frames"), std::string::npos);
  EXPECT_EQ(FilesIn("f"), (std::vector<std::string>{"frame-000000.png", "frame-000009.png", "notes.txt"}));
  EXPECT_FALSE(fs::exists(Path("o.velm")));

  EXPECT_EQ(Run({"--square", "--steps", "2", "--frames", Path("f"), "--overwrite-frames"}, &err), kExitOk) << err;
  EXPECT_EQ(FilesIn("f"), (std::vector<std::string>{FrameFileName(0), FrameFileName(1), FrameFileName(2),
                                                    "notes.txt"}));
  EXPECT_FALSE(fs::is_symlink(Path("f/frame-000000.png")));
  EXPECT_EQ(Bytes(Path("victim.txt")), "keep");
  EXPECT_EQ(Bytes(Path("f/notes.txt")), "mine");
  EXPECT_TRUE(IsFrameFileName("frame-000000.png"));
  for (const char* other : {"frame-.pn", "frames.png", "frame-1.png.txt", "xframe-1.png"})
    EXPECT_FALSE(IsFrameFileName(other)) << other;
  // Without --frames it would remove nothing: refused, as the other lone
  // picture options are.
  EXPECT_EQ(Run({"--square", "--overwrite-frames", "--png", Path("p.png")}, &err), kExitUsage);
  EXPECT_EQ(err.rfind("velmora-batch: --overwrite-frames goes with --frames\n", 0), 0u) << err;
  EXPECT_FALSE(fs::exists(Path("p.png")));
}

// A picture whose memory cannot be had writes no file and fails the run:
// the real program under an address-space limit, as a user would meet it.
TEST_F(Pictures, APictureWithoutMemoryIsAnIoErrorAndLeavesNoFile) {
  const ChildResult r = RunChild({"--square", "--steps", "2", "--png", Path("z.png"), "--frames", Path("fz"),
                                  "--size", "16384x16384", "--out", Path("z.velm")},
                                 Path("err.txt"), rlim_t{600000} * 1024);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exitStatus, kExitIo);
  EXPECT_NE(r.err.find("velmora-batch: Not enough memory for a 16384x16384 picture\n"), std::string::npos) << r.err;
  for (const char* never : {"z.png", "fz", "z.velm"}) EXPECT_FALSE(fs::exists(Path(never))) << never;
}

TEST_F(Pictures, UnwritablePlacesAreIoErrors) {
  EXPECT_EQ(Run({"--square", "--png", Path("no/such/p.png")}), kExitIo);
  EXPECT_EQ(Run({"--square", "--frames", Path("no/such/frames")}), kExitIo);
}

}  // namespace
}  // namespace velmora
