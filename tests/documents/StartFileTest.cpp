/*
 * Checks the small text file that holds a document path: how its first line is cut out, how it is
 * read, written and emptied, and where it lives. The file tests share a fixture whose text starts
 * as "before", so a call that leaves the text alone can be told from one that sets it. Failures
 * are compared as IoError codes through CodeOf, with 0 for none. The location tests check the pure
 * choice by environment first, then LocateStartFile, which reads the real variables.
 */
#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "documents/IoError.h"
#include "documents/StartFile.h"
#include "documents/StartFileLocation.h"

namespace velmora {
namespace {

// A CR is dropped only when an LF directly follows it, so of two CRs before an LF the first stays
// in the text. A file that begins with a line break gives an empty line.
TEST(StartFileLineTest, TakesTheTextUpToTheFirstLineBreak) {
  const struct {
    const char* file;
    const char* line;
  } cases[] = {
      {"C:\\work\\cube.velm\r\nmore text", "C:\\work\\cube.velm"},
      {"/home/ann/cube.velm", "/home/ann/cube.velm"},
      {"/a.velm\n/b.velm", "/a.velm"},
      {"\r\n/a.velm", ""},
      {"", ""},
      // Only LF and CR LF end the line; a lone CR belongs to the text.
      {"/a\r/b.velm", "/a\r/b.velm"},
      {"/a.velm\r", "/a.velm\r"},
      {"/a.velm\r\r\n", "/a.velm\r"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstLineOf(c.file), c.line) << c.file;
}

class StartFileTest : public ::testing::Test {
 protected:
  // Declared before startFile_, whose initializer uses it; members are initialized in this order.
  test::ScratchFolder folder_;
  std::string startFile_ = folder_ / "Start.ruda";
  std::string startFileText_ = "before";
};

// A missing file is an ordinary outcome: the read returns false instead of throwing an IoError.
TEST_F(StartFileTest, MissingStartFileIsReportedAndChangesNothing) {
  EXPECT_FALSE(ReadStartFile(startFile_, startFileText_));
  EXPECT_EQ(startFileText_, "before");
}

TEST_F(StartFileTest, ReadsTheFirstLine) {
  test::WriteRaw(startFile_, std::string("/work/cube.velm\r\n/other.velm\r\n") + std::string(1000, 'x'));
  ASSERT_TRUE(ReadStartFile(startFile_, startFileText_));
  EXPECT_EQ(startFileText_, "/work/cube.velm");

  CreateEmptyStartFile(startFile_);
  EXPECT_TRUE(test::ReadRaw(startFile_).empty());
  ASSERT_TRUE(ReadStartFile(startFile_, startFileText_));
  // Unlike a missing file, an empty one counts as read: the old text gives way to an empty one.
  EXPECT_EQ(startFileText_, "");
}

TEST_F(StartFileTest, WritesThePathWithoutLineBreak) {
  // The old content is longer than the new path, so a write that did not shorten the file would
  // leave a tail behind.
  test::WriteRaw(startFile_, std::string("/a/much/longer/old/path.velm\r\n"));
  for (CreateFailure style : {CreateFailure::Strict, CreateFailure::ReportAtWrite}) {
    WriteStartFile(startFile_, "/work/Würfel.velm", startFileText_, style);
    EXPECT_EQ(startFileText_, "/work/Würfel.velm");
    EXPECT_EQ(test::ReadText(startFile_), "/work/Würfel.velm");
  }
  std::string read;
  ASSERT_TRUE(ReadStartFile(startFile_, read));
  EXPECT_EQ(read, "/work/Würfel.velm");
}

// File > Open reports the create failure itself; Save As and the editor's OK
// report it at the write step as I/O error 105. The text is set either way.
TEST_F(StartFileTest, CreateFailureIsReportedByCallerStyle) {
  const std::string unreachable = folder_ / "no/Start.ruda";
  EXPECT_EQ(test::CodeOf([&] { WriteStartFile(unreachable, "/a.velm", startFileText_, CreateFailure::Strict); }), 3);
  EXPECT_EQ(startFileText_, "/a.velm");
  EXPECT_EQ(test::CodeOf([&] { WriteStartFile(unreachable, "/b.velm", startFileText_, CreateFailure::ReportAtWrite); }),
            105);
  EXPECT_EQ(startFileText_, "/b.velm");
  EXPECT_EQ(test::CodeOf([&] { CreateEmptyStartFile(unreachable); }), 3);
}

TEST_F(StartFileTest, ProtectedFolderIsAccessDeniedOrIoError105) {
  const std::string locked = folder_ / "locked";
  ::mkdir(locked.c_str(), 0555);
  // From here to the end of the test the process may run as nobody, so the locked folder has to be
  // made first. The guard is a local of the test body, so root is back before the fixture removes
  // folder_.
  VELMORA_REQUIRE_UNPRIVILEGED(unprivileged);
  const std::string path = locked + "/Start.ruda";
  EXPECT_EQ(test::CodeOf([&] { WriteStartFile(path, "/a.velm", startFileText_, CreateFailure::Strict); }), 5);
  EXPECT_EQ(test::CodeOf([&] { WriteStartFile(path, "/a.velm", startFileText_, CreateFailure::ReportAtWrite); }), 105);
  EXPECT_EQ(test::CodeOf([&] { CreateEmptyStartFile(path); }), 5);
}

// The order is override, state folder, then .local/state under home. An empty override, or a state
// folder that is empty or relative, counts as unset and the next choice is taken.
TEST(StartFileLocationTest, ChoosesByEnvironment) {
  using E = StartFileEnvironment;
  const struct {
    E environment;
    const char* path;
  } cases[] = {
      {E{"/tmp/s.ruda", "/state", "/home/ann"}, "/tmp/s.ruda"},
      {E{"", "/state", "/home/ann"}, "/state/velmora/Start.ruda"},
      {E{std::nullopt, "/state", "/home/ann"}, "/state/velmora/Start.ruda"},
      {E{std::nullopt, "", "/home/ann"}, "/home/ann/.local/state/velmora/Start.ruda"},
      {E{std::nullopt, "relative/state", "/home/ann"}, "/home/ann/.local/state/velmora/Start.ruda"},
      {E{std::nullopt, std::nullopt, "/home/ann"}, "/home/ann/.local/state/velmora/Start.ruda"},
  };
  for (const auto& c : cases) EXPECT_EQ(StartFilePathFor(c.environment), c.path);
}

TEST(StartFileLocationTest, CreatesTheFolderOfTheStateLocation) {
  test::ScratchFolder folder;
  test::ScopedVariable noOverride("VELMORA_START_FILE", nullptr);
  {
    test::ScopedVariable stateHome("XDG_STATE_HOME", (folder / "state").c_str());
    EXPECT_EQ(LocateStartFile(), folder / "state/velmora/Start.ruda");
    // Locating makes the folder but not the file in it.
    EXPECT_EQ(folder.Entries("state/velmora"), std::vector<std::string>{});
  }
  test::ScopedVariable home("HOME", (folder / "home").c_str());
  // Nothing exists under this home yet, so the call has to make every level of the path itself.
  EXPECT_EQ(LocateStartFile(), folder / "home/.local/state/velmora/Start.ruda");
  EXPECT_EQ(folder.Entries("home/.local/state/velmora"), std::vector<std::string>{});
}

TEST(StartFileLocationTest, OverrideIsTakenAsItIs) {
  test::ScratchFolder folder;
  test::ScopedVariable override("VELMORA_START_FILE", (folder / "sub/Start.ruda").c_str());
  EXPECT_EQ(LocateStartFile(), folder / "sub/Start.ruda");
  EXPECT_TRUE(folder.Entries().empty());  // no folder made for an explicit path
}

}  // namespace
}  // namespace velmora
