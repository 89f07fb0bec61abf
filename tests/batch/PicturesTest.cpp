// The runner's PNG frames and final pictures (drawn offscreen). That they
// equal the window's own scene is tested with the window (tests/app).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRun.h"
#include "ScratchFolder.h"
#include "ScenePictures.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class Pictures : public ScratchFolder {
 protected:
  int Run(std::vector<std::string> args, std::string* err = nullptr) {
    std::ostringstream out, e;
    const int status = RunBatch(args, out, e, false, MakeScenePictures);
    if (err != nullptr) *err = e.str();
    return status;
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
  EXPECT_EQ(Run({"--square", "--set", "Dt=1E1300", "--steps", "5", "--frames", Path("f"), "--png", Path("p.png")},
                &err),
            kExitFault);
  // The taons stand 1E2600 apart after the first step: too far to draw.
  EXPECT_EQ(err, "step 1: Invalid floating point operation\n");
  EXPECT_TRUE(fs::exists(Path("f/" + FrameFileName(0))));
  EXPECT_FALSE(fs::exists(Path("f/" + FrameFileName(1))));
  EXPECT_FALSE(fs::exists(Path("p.png")));
}

TEST_F(Pictures, UnwritablePlacesAreIoErrors) {
  EXPECT_EQ(Run({"--square", "--png", Path("no/such/p.png")}), kExitIo);
  EXPECT_EQ(Run({"--square", "--frames", Path("no/such/frames")}), kExitIo);
}

}  // namespace
}  // namespace velmora
