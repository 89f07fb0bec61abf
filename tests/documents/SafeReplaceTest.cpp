#include <gtest/gtest.h>

#include "TestFiles.h"
#include "documents/IoError.h"
#include "documents/SafeReplace.h"

namespace velmora {
namespace {

std::span<const char> Span(const std::string& text) { return {text.data(), text.size()}; }

// A write that puts half the bytes on disk and then fails as a full disk would.
void FailHalfWay(int fd, std::span<const char> bytes, const std::string& path) {
  WriteAllBytes(fd, bytes.first(bytes.size() / 2), path);
  throw IoError(IoCode::DiskFull);
}

TEST(SafeReplaceTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  test::ScratchFolder folder;
  const std::string path = folder / "cube.velm";
  test::WriteRaw(path, std::string("old contents"));
  try {
    ReplaceFileSafely(path, Span("new contents that never land"), CreateFailure::Strict, FailHalfWay);
    ADD_FAILURE() << "the failing write was not reported";
  } catch (const IoError& error) {
    EXPECT_EQ(error.Code(), 101);
  }
  EXPECT_EQ(test::ReadText(path), "old contents");
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"cube.velm"});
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
  const struct {
    CreateFailure style;
    int code;
  } cases[] = {{CreateFailure::Strict, 3}, {CreateFailure::ReportAtWrite, 105}};
  for (const auto& c : cases) {
    try {
      ReplaceFileSafely(path, Span("text"), c.style);
      ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
      EXPECT_EQ(error.Code(), c.code);
    }
  }
}

// A failure after the create step keeps its own code under ReportAtWrite.
TEST(SafeReplaceTest, WriteFailureKeepsItsCodeUnderReportAtWrite) {
  test::ScratchFolder folder;
  try {
    ReplaceFileSafely(folder / "start", Span("text"), CreateFailure::ReportAtWrite, FailHalfWay);
    ADD_FAILURE() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.Code(), 101);
  }
  EXPECT_TRUE(folder.Entries().empty());
}

}  // namespace
}  // namespace velmora
