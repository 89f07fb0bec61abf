#include <sys/stat.h>
#include <sys/time.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "FaultySystemCalls.h"
#include "TestFiles.h"
#include "documents/IoError.h"
#include "documents/SafeReplace.h"

namespace velmora {
namespace {

std::span<const char> Span(const std::string& text) { return {text.data(), text.size()}; }

// Bytes that differ at every position from those of another seed.
std::string Pattern(std::size_t size, char seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i % 251);
  return bytes;
}

int CodeOfReplace(const std::string& path, const std::string& bytes,
                  CreateFailure style = CreateFailure::Strict) {
  try {
    ReplaceFileSafely(path, Span(bytes), style);
    return 0;
  } catch (const IoError& error) {
    return error.Code();
  }
}

enum class Way { Rename, InPlace };

struct FaultCase {
  Way way;
  const char* call;
  int occurrence;
  int err;
  int code;  // 0: the write still succeeds with the new bytes
};

// Every step of both ways of replacing, failing with a full disk and with an
// I/O error. The new document is 3784 bytes, written 1000 at a time, so the
// third write fails with 2000 new bytes over the old ones.
const FaultCase kFaultCases[] = {
    {Way::Rename, "open", 1, ENOSPC, 101},     {Way::Rename, "open", 1, EIO, 31},
    {Way::Rename, "pwrite", 1, ENOSPC, 101},   {Way::Rename, "pwrite", 1, EIO, 29},
    {Way::Rename, "pwrite", 3, ENOSPC, 101},   {Way::Rename, "pwrite", 3, EIO, 29},
    {Way::Rename, "fsync", 1, ENOSPC, 101},    {Way::Rename, "fsync", 1, EIO, 29},
    {Way::Rename, "close", 1, ENOSPC, 101},    {Way::Rename, "close", 1, EIO, 29},
    {Way::Rename, "rename", 1, ENOSPC, 101},   {Way::Rename, "rename", 1, EIO, 31},
    // The temporary cannot take the target's owner: written in place instead.
    {Way::Rename, "fchown", 1, EPERM, 0},
    {Way::InPlace, "fallocate", 1, ENOSPC, 101}, {Way::InPlace, "fallocate", 1, EIO, 29},
    {Way::InPlace, "pwrite", 1, ENOSPC, 101},    {Way::InPlace, "pwrite", 1, EIO, 29},
    {Way::InPlace, "pwrite", 3, ENOSPC, 101},    {Way::InPlace, "pwrite", 3, EIO, 29},
    {Way::InPlace, "fsync", 1, ENOSPC, 101},     {Way::InPlace, "fsync", 1, EIO, 29},
    {Way::InPlace, "ftruncate", 1, ENOSPC, 101}, {Way::InPlace, "ftruncate", 1, EIO, 29},
    {Way::InPlace, "fsync", 2, ENOSPC, 101},     {Way::InPlace, "fsync", 2, EIO, 29},
    // The bytes are flushed before the close: a failing close loses nothing.
    {Way::InPlace, "close", 1, EIO, 0},
};

TEST(SafeReplaceTest, AFailureAtAnyStepKeepsTheOldFileByteForByte) {
  const std::string fresh = Pattern(3784, 'n');
  for (const std::size_t oldSize : {1800u, 5000u}) {
    for (const FaultCase& c : kFaultCases) {
      SCOPED_TRACE(testing::Message() << (c.way == Way::Rename ? "rename" : "in place") << ", " << c.call
                                      << " #" << c.occurrence << ", errno " << c.err << ", old size " << oldSize);
      test::ScratchFolder folder;
      const std::string path = folder / "cube.velm";
      const std::string old = Pattern(oldSize, 'o');
      test::WriteRaw(path, old);
      // A second name makes a rename unfit: the file is written in place.
      if (c.way == Way::InPlace) {
        ASSERT_EQ(::link(path.c_str(), (folder / "other name").c_str()), 0);
      }
      const ino_t inode = test::InodeOf(path);

      test::FaultySystemCalls faulty({c.call, c.occurrence, c.err});
      const int code = CodeOfReplace(path, fresh);
      EXPECT_TRUE(faulty.Struck());
      EXPECT_EQ(code, c.code);
      EXPECT_EQ(test::ReadText(path), c.code == 0 ? fresh : old);
      if (c.way == Way::InPlace) {
        EXPECT_EQ(test::InodeOf(path), inode);
        EXPECT_EQ(test::ReadText(folder / "other name"), test::ReadText(path));
      }
      const auto names = c.way == Way::InPlace ? std::vector<std::string>{"cube.velm", "other name"}
                                               : std::vector<std::string>{"cube.velm"};
      EXPECT_EQ(folder.Entries(), names);  // no temporary left behind
    }
  }
}

TEST(SafeReplaceTest, ReplacesWithExactlyTheNewBytes) {
  test::ScratchFolder folder;
  const std::string path = folder / "start";
  test::WriteRaw(path, std::string(100, 'x'));
  ReplaceFileSafely(path, Span("short"));
  EXPECT_EQ(test::ReadText(path), "short");
  ReplaceFileSafely(path, {});
  EXPECT_EQ(test::ReadText(path), "");
}

TEST(SafeReplaceTest, CreateFailureIsReportedAsAskedFor) {
  test::ScratchFolder folder;
  const std::string path = folder / "missing/start";
  EXPECT_EQ(CodeOfReplace(path, "text", CreateFailure::Strict), 3);
  EXPECT_EQ(CodeOfReplace(path, "text", CreateFailure::ReportAtWrite), 105);
}

// A failure after the create step keeps its own code under ReportAtWrite.
TEST(SafeReplaceTest, WriteFailureKeepsItsCodeUnderReportAtWrite) {
  test::ScratchFolder folder;
  test::FaultySystemCalls faulty({"pwrite", 1, ENOSPC});
  EXPECT_EQ(CodeOfReplace(folder / "start", "text", CreateFailure::ReportAtWrite), 101);
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(SafeReplaceTest, TheErrorNamesThePathTheCallerGave) {
  test::ScratchFolder folder;
  const std::string path = folder / "link.velm";
  ASSERT_EQ(::symlink("cube.velm", path.c_str()), 0);
  test::FaultySystemCalls faulty({"pwrite", 1, EIO});
  try {
    ReplaceFileSafely(path, Span("text"));
    ADD_FAILURE() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.Path(), path);
    EXPECT_EQ(error.SystemError(), EIO);
  }
}

// Every other name of a hard-linked file sees the new bytes.
TEST(SafeReplaceTest, HardLinksKeepSharingTheFile) {
  test::ScratchFolder folder;
  const std::string path = folder / "cube.velm";
  test::WriteRaw(path, std::string("old"));
  ASSERT_EQ(::link(path.c_str(), (folder / "twin.velm").c_str()), 0);
  ReplaceFileSafely(path, Span("new bytes"));
  EXPECT_EQ(test::ReadText(folder / "twin.velm"), "new bytes");
  EXPECT_EQ(test::InodeOf(path), test::InodeOf(folder / "twin.velm"));
}

// Sets a user attribute; false where the file system keeps none.
bool SetTag(const std::string& path, const std::string& value) {
  if (::setxattr(path.c_str(), "user.velmora.tag", value.data(), value.size(), 0) == 0) return true;
  if (errno != ENOTSUP) ADD_FAILURE() << "setxattr: errno " << errno;
  return false;
}

std::string TagOf(const std::string& path) {
  char value[64];
  const ssize_t n = ::getxattr(path.c_str(), "user.velmora.tag", value, sizeof value);
  return n < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(n));
}

TEST(SafeReplaceTest, ExtendedAttributesSurviveTheRename) {
  test::ScratchFolder folder;
  const std::string path = folder / "cube.velm";
  test::WriteRaw(path, std::string("old"));
  if (!SetTag(path, "blue")) GTEST_SKIP() << "this file system keeps no user attributes";
  const ino_t before = test::InodeOf(path);
  ReplaceFileSafely(path, Span("new"));
  EXPECT_NE(test::InodeOf(path), before);  // the rename way
  EXPECT_EQ(TagOf(path), "blue");
  EXPECT_EQ(test::ReadText(path), "new");
}

// An attribute the temporary cannot take: written in place, the attribute stays.
TEST(SafeReplaceTest, AnAttributeThatCannotBeCopiedMeansInPlace) {
  test::ScratchFolder folder;
  const std::string path = folder / "cube.velm";
  test::WriteRaw(path, std::string("old"));
  if (!SetTag(path, "red")) GTEST_SKIP() << "this file system keeps no user attributes";
  const ino_t before = test::InodeOf(path);
  test::FaultySystemCalls faulty({"fsetxattr", 1, EPERM});
  ReplaceFileSafely(path, Span("new"));
  EXPECT_TRUE(faulty.Struck());
  EXPECT_EQ(test::InodeOf(path), before);
  EXPECT_EQ(TagOf(path), "red");
  EXPECT_EQ(test::ReadText(path), "new");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"cube.velm"});
}

void MakeOld(const std::string& path, int secondsAgo) {
  test::WriteRaw(path, std::string("left over"));
  timeval times[2];
  ::gettimeofday(&times[0], nullptr);
  times[0].tv_sec -= secondsAgo;
  times[1] = times[0];
  ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

TEST(SafeReplaceTest, OnlyStaleTemporariesOfTheSameTargetAreRemoved) {
  test::ScratchFolder folder;
  MakeOld(folder / ".cube.velm.velmora-123456", 2 * 3600);           // removed
  MakeOld(folder / ".cube.velm.velmora-99", 600);                     // too young
  MakeOld(folder / ".other.velm.velmora-123456", 2 * 3600);          // another target
  MakeOld(folder / ".cube.velm.velmora-12ab", 2 * 3600);             // not our pattern
  MakeOld(folder / ".cube.velm.velmora-1.velmora-5", 2 * 3600);      // another target's
  MakeOld(folder / "cube.velm.velmora-77", 2 * 3600);                // no leading dot
  ASSERT_EQ(::mkdir((folder / ".cube.velm.velmora-4").c_str(), 0755), 0);  // a folder
  ReplaceFileSafely(folder / "cube.velm", Span("new"));
  EXPECT_EQ(folder.Entries(),
            (std::vector<std::string>{".cube.velm.velmora-1.velmora-5", ".cube.velm.velmora-12ab",
                                      ".cube.velm.velmora-4", ".cube.velm.velmora-99",
                                      ".other.velm.velmora-123456", "cube.velm", "cube.velm.velmora-77"}));
}

}  // namespace
}  // namespace velmora
