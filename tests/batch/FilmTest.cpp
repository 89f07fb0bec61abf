// The runner's films, encoded by the ffmpeg program and checked with an
// independent reader, ffprobe: frame count, size, codec; what a fault, a
// missing or failing ffmpeg and odd file names do.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

#include "PathVariable.h"
#include "BatchRun.h"
#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "figures/FigureBuilder.h"
#include "ScenePictures.h"
#include "ScratchFolder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A program's standard output (its errors discarded) and exit status.
std::string Capture(const std::vector<std::string>& args, int* status = nullptr) {
  int ends[2];
  if (::pipe(ends) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    ::close(ends[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(ends[1]);
  std::string out;
  char buffer[65536];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  ::close(ends[0]);
  int s = 0;
  ::waitpid(child, &s, 0);
  if (status != nullptr) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return out;
}

// "codec,width,height,frames" of the film's video stream, as ffprobe counts them.
std::string Probe(const std::string& film) {
  std::string out = Capture({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                             "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", film});
  while (!out.empty() && (out.back() == '\n' || out.back() == ',')) out.pop_back();
  return out;
}

using test::PathVariable;

class Films : public ScratchFolder {
 protected:
  int Run(std::vector<std::string> args, std::string* err = nullptr) {
    std::ostringstream o, e;
    const int status = RunBatch(args, o, e, false, MakeScenePictures);
    if (err != nullptr) *err = e.str();
    return status;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(Films, FfprobeReadsEveryFrameOfEachFormat) {
  const struct {
    std::string name;
    std::vector<std::string> options;
    std::string probe;
  } cases[] = {
      // H.264 needs even sides: the odd default 703 x 217 gains a column and a row.
      {"f.mp4", {}, "h264,704,218,5"},
      {"f.MP4", {"--size", "320x200", "--fps", "10"}, "h264,320,200,5"},
      {"f.webm", {}, "vp9,703,217,5"},
      {"f.gif", {"--size", "301x99"}, "gif,301,99,5"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--square", "--dt", "0.05", "--steps", "41", "--every", "10", "--video",
                                     Path(c.name)};
    args.insert(args.end(), c.options.begin(), c.options.end());
    std::string err;
    ASSERT_EQ(Run(args, &err), kExitOk) << c.name << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(Probe(Path(c.name)), c.probe) << c.name;
  }
  EXPECT_EQ(Capture({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=r_frame_rate",
                     "-of", "csv=p=0", Path("f.MP4")}),
            "10/1\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"f.MP4", "f.gif", "f.mp4", "f.webm"}));
}

// The film's frames are the --frames pictures: decoded again they lie
// nearer to the pictures than the same film moved by two pixels (the
// encoding's losses blur colour, but place nothing elsewhere), and the
// padding column and row are black.
TEST_F(Films, TheFilmShowsTheFramesAsDrawnWithThePaddingBlack) {
  ASSERT_EQ(Run({"--square", "--dt", "0.05", "--steps", "20", "--every", "20", "--numbers", "--scale", "400",
                 "--size", "161x121", "--video", Path("f.mp4"), "--frames", Path("frames")}),
            kExitOk);
  const std::string raw = Capture({"ffmpeg", "-v", "error", "-i", Path("f.mp4"), "-f", "rawvideo", "-pix_fmt",
                                   "rgb24", "pipe:1"});
  const int w = 162, h = 122;
  ASSERT_EQ(raw.size(), static_cast<std::size_t>(2 * w * h * 3));
  for (int frame = 0; frame < 2; ++frame) {
    const QImage png = QImage(QString::fromStdString(Path("frames/" + FrameFileName(frame))))
                           .convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(png.size(), QSize(161, 121));
    auto film = [&](int x, int y, int k) { return static_cast<unsigned char>(raw[((frame * h + y) * w + x) * 3 + k]); };
    long long aligned = 0, moved = 0;
    int padding = 0;
    for (int y = 0; y < 121; ++y)
      for (int x = 2; x < 161; ++x)
        for (int k = 0; k < 3; ++k) {
          const int drawn = png.constScanLine(y)[x * 3 + k];
          aligned += std::abs(film(x, y, k) - drawn);
          moved += std::abs(film(x - 2, y, k) - drawn);
        }
    for (int k = 0; k < 3; ++k) {
      for (int y = 0; y < h; ++y) padding = std::max<int>(padding, film(161, y, k));
      for (int x = 0; x < w; ++x) padding = std::max<int>(padding, film(x, 121, k));
    }
    EXPECT_LT(2 * aligned, moved) << frame;
    EXPECT_LT(padding, 40) << frame;
  }
}

// A fault ends the film at the last completed step: the file is whole.
TEST_F(Films, AFaultEndsTheFilmAtTheLastDrawnFrame) {
  std::string err;
  // The taons stand 1E2600 apart after the first step: too far to draw.
  EXPECT_EQ(Run({"--square", "--set", "Dt=1E1300", "--steps", "5", "--video", Path("f.webm")}, &err), kExitFault);
  EXPECT_EQ(err, "film " + Path("f.webm") + ": Invalid floating point operation\n");
  EXPECT_EQ(Probe(Path("f.webm")), "vp9,703,217,1");
  // A fault of a step: two taons at one position divide by zero in step 1.
  TaonState st;
  st.TaonCount = 60;
  BuildSquareFigure(st);
  st.CoordX[2] = st.NextX[2] = st.CoordX[1];
  st.CoordZ[2] = st.NextZ[2] = st.CoordZ[1];
  RecordBuffer buffer;
  WriteDocument(Path("clash.velm"), st, buffer);
  EXPECT_EQ(Run({Path("clash.velm"), "--steps", "5", "--video", Path("g.mp4")}, &err), kExitFault);
  EXPECT_EQ(err, "step 1: Floating point division by zero\n");
  EXPECT_EQ(Probe(Path("g.mp4")), "h264,704,218,1");
  EXPECT_EQ(Files(), (std::vector<std::string>{"clash.velm", "f.webm", "g.mp4"}));
}

TEST_F(Films, WithoutFfmpegTheRunStopsBeforeTheFirstStep) {
  fs::create_directory(Path("empty"));
  const PathVariable path(Path("empty"));
  std::string err;
  EXPECT_EQ(Run({"--square", "--steps", "3", "--video", Path("f.mp4"), "--trajectory", Path("t.csv"), "--out",
                 Path("o.velm")},
                &err),
            kExitIo);
  EXPECT_EQ(err, "velmora-batch: --video " + Path("f.mp4") +
                     ": the ffmpeg program, which encodes films, is not on PATH (Debian: ffmpeg)\n");
  EXPECT_EQ(Files(), std::vector<std::string>{"empty"});
}

// An ffmpeg that fails leaves no file, not even the old one's replacement.
TEST_F(Films, AFailedEncodeLeavesNoFileAndIsReported) {
  fs::create_directory(Path("bin"));
  for (const char* script : {"#!/bin/sh\nexit 1\n", "#!/bin/sh\n/bin/cat > /dev/null\nexit 3\n"}) {
    std::ofstream(Path("bin/ffmpeg")) << script;
    fs::permissions(Path("bin/ffmpeg"), fs::perms::owner_all);
    std::ofstream(Path("old.mp4")) << "old film";
    const PathVariable path(Path("bin"));
    std::string err;
    EXPECT_EQ(Run({"--square", "--steps", "30", "--video", Path("old.mp4")}, &err), kExitIo) << script;
    EXPECT_EQ(err.rfind("velmora-batch: --video " + Path("old.mp4") + ": ffmpeg ", 0), 0u) << err;
    EXPECT_NE(err.find("; no film was written"), std::string::npos) << err;
    EXPECT_EQ(Bytes(Path("old.mp4")), "old film");
    EXPECT_EQ(Files(), (std::vector<std::string>{"bin", "old.mp4"}));
  }
}

// A name that looks like an option or a protocol is still a file name.
TEST_F(Films, NamesThatLookLikeOptionsOrProtocolsAreFiles) {
  const WorkingFolder here(dir_);
  for (const char* name : {"-y.gif", "pipe:1.gif", "http:x.gif"}) {
    std::string err;
    EXPECT_EQ(Run({"--square", "--steps", "2", "--video", name}, &err), kExitOk) << name << err;
    EXPECT_EQ(Probe(Path(name)), "gif,703,217,3") << name;
  }
  std::string err;
  EXPECT_EQ(Run({"--square", "--video", "f.avi"}, &err), kExitUsage);
  EXPECT_EQ(err.rfind("velmora-batch: --video: films are written as .mp4 (H.264), .webm (VP9) or .gif", 0), 0u);
  EXPECT_EQ(Run({"--square", "--fps", "25"}, &err), kExitUsage);
  EXPECT_EQ(Run({"--square", "--video", "f.gif", "--fps", "0"}, &err), kExitUsage);
}

}  // namespace
}  // namespace velmora
