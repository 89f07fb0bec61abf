/*
 * Checks documents as real files of one 3784-byte record, by comparing their bytes with records
 * packed in memory. A RecordBuffer links the calls: ReadDocument fills it, UnpackRecord takes the
 * fields into a TaonState, and WriteDocument packs a state over it and saves it. The gap bytes
 * between fields belong to no field, so they pass from the last read to the next write through
 * that buffer. Failures are told apart by the code of the IoError; the tested open style answers
 * false where a document does not open.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "TestStates.h"
#include "documents/Document.h"
#include "documents/IoError.h"
#include "documents/RecordPacking.h"

namespace velmora {
namespace {

using test::Bytes;
using test::DistinctState;
using test::ReadRaw;
using test::WriteRaw;

// The bytes of state as a document, gap bytes from gapFill.
Bytes DocumentBytes(const TaonState& state, std::uint8_t gapFill = 0) {
  RecordBuffer buffer;
  // The fill must come before PackRecord, which writes the fields and leaves the gaps as they
  // were; filling afterwards would wipe the fields.
  for (std::size_t k = 0; k < buffer.size(); ++k) buffer[k] = gapFill;
  PackRecord(state, buffer);
  return Bytes(buffer.data(), buffer.data() + buffer.size());
}

// Collects the three gaps of the record: 6 bytes from 10, 4 from 116 and 4 from 3780, which end
// the record at 3784. Together they are the 14 bytes that the gap test compares.
Bytes GapBytesOf(const Bytes& document) {
  Bytes gaps(document.begin() + 10, document.begin() + 16);
  gaps.insert(gaps.end(), document.begin() + 116, document.begin() + 120);
  gaps.insert(gaps.end(), document.begin() + 3780, document.begin() + 3784);
  return gaps;
}

class DocumentFileTest : public ::testing::Test {
 protected:
  test::ScratchFolder folder_;
  // gtest builds a new fixture for each test, so no test sees gap bytes read by another. Within a
  // test the buffer keeps them from call to call.
  RecordBuffer buffer_;
};

TEST_F(DocumentFileTest, WriteThenReadRestoresEveryBit) {
  const TaonState saved = DistinctState(1);
  const std::string path = folder_ / "cube.velm";
  WriteDocument(path, saved, buffer_);
  EXPECT_EQ(ReadRaw(path).size(), 3784u);

  // Reading into a second buffer shows that the data came from the file and not from what the
  // write left in buffer_.
  RecordBuffer fresh;
  ASSERT_TRUE(ReadDocument(path, fresh, OpenStyle::Strict));
  // Starting from a different state makes a field that UnpackRecord leaves out show up as a
  // difference.
  TaonState loaded = DistinctState(5);
  UnpackRecord(fresh, loaded);
  EXPECT_TRUE(IdenticalBits(loaded, test::WithWorkingCopies(saved)));
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"cube.velm"});  // no stray file
}

TEST_F(DocumentFileTest, ShortDocumentFailsWithReadBeyondEnd) {
  const std::string path = folder_ / "short.velm";
  Bytes bytes = DocumentBytes(DistinctState(1));
  bytes.pop_back();  // 3783 bytes
  WriteRaw(path, bytes);
  // The tested style forgives a document that does not open, not one that opens and ends too
  // early, so both styles must throw here.
  for (OpenStyle style : {OpenStyle::Strict, OpenStyle::Tested}) {
    try {
      ReadDocument(path, buffer_, style);
      ADD_FAILURE() << "a 3783-byte document loaded";
    } catch (const IoError& error) {
      EXPECT_EQ(error.Code(), 100);
      EXPECT_STREQ(error.what(), "Read beyond end of file");
    }
  }
}

TEST_F(DocumentFileTest, LongDocumentLoadsItsFirstRecordAndIsCutBySave) {
  const std::string path = folder_ / "long.velm";
  Bytes bytes = DocumentBytes(DistinctState(1), 0x77);
  const Bytes record = bytes;
  // Adds 216 bytes of 0xEE after the record. They must neither reach the buffer nor outlive the
  // save, while the 0x77 in the gaps must come through both.
  bytes.resize(4000, 0xEE);
  WriteRaw(path, bytes);

  ASSERT_TRUE(ReadDocument(path, buffer_, OpenStyle::Strict));
  EXPECT_EQ(Bytes(buffer_.data(), buffer_.data() + buffer_.size()), record);
  TaonState state;
  state.TaonCount = 60;
  UnpackRecord(buffer_, state);
  WriteDocument(path, state, buffer_);
  EXPECT_EQ(ReadRaw(path), record);  // 3784 bytes, gap bytes kept
}

TEST_F(DocumentFileTest, GapBytesAreZeroBeforeAnyReadThenThoseOfTheLastRead) {
  const TaonState state = DistinctState(1);
  WriteDocument(folder_ / "first.velm", state, buffer_);
  // Nothing has been read into buffer_ yet, so the gaps are written as zero.
  EXPECT_EQ(GapBytesOf(ReadRaw(folder_ / "first.velm")), Bytes(14, 0));

  const struct {
    const char* name;
    std::uint8_t gapFill;
  } reads[] = {{"a.velm", 0x11}, {"b.velm", 0xC3}};
  // Two reads with different fills show that the second replaces the gaps of the first: after
  // b.velm the output has 0xC3 and no 0x11.
  for (const auto& read : reads) {
    WriteRaw(folder_ / read.name, DocumentBytes(DistinctState(2), read.gapFill));
    ASSERT_TRUE(ReadDocument(folder_ / read.name, buffer_, OpenStyle::Strict));
    WriteDocument(folder_ / "out.velm", state, buffer_);  // gaps of the read, fields of state
    const Bytes written = ReadRaw(folder_ / "out.velm");
    EXPECT_EQ(GapBytesOf(written), Bytes(14, read.gapFill)) << read.name;
    EXPECT_EQ(written, DocumentBytes(state, read.gapFill));
  }
}

TEST_F(DocumentFileTest, PresentByteOfTwoSurvivesLoadAndSave) {
  const std::string path = folder_ / "two.velm";
  Bytes bytes(3784, 0);
  // The present bytes start at 3720, one for each taon counted from 1, so taon 7 has byte 3726.
  // The value 2 counts as present but is not 1; a load that reduced it to true or false would save
  // 1 and fail the last comparison.
  bytes[3720 + 6] = 2;  // taon 7
  WriteRaw(path, bytes);
  TaonState state;
  state.TaonCount = 60;
  ASSERT_TRUE(ReadDocument(path, buffer_, OpenStyle::Strict));
  UnpackRecord(buffer_, state);
  EXPECT_TRUE(state.IsPresent(7));
  EXPECT_FALSE(state.IsPresent(8));
  WriteDocument(path, state, buffer_);
  EXPECT_EQ(ReadRaw(path), bytes);
}

TEST_F(DocumentFileTest, TestedOpenOfAMissingDocumentReportsWithoutError) {
  // A marker, to show that a failed open leaves the caller's buffer untouched.
  buffer_[0] = 0x42;
  EXPECT_FALSE(ReadDocument(folder_ / "none.velm", buffer_, OpenStyle::Tested));
  EXPECT_FALSE(ReadDocument(folder_ / "no/none.velm", buffer_, OpenStyle::Tested));
  EXPECT_EQ(buffer_[0], 0x42);  // nothing read
}

TEST_F(DocumentFileTest, StrictOpenFailuresCarryTheirCodes) {
  WriteRaw(folder_ / "plain", std::string("x"));
  ::mkdir((folder_ / "folder.velm").c_str(), 0755);
  const struct {
    std::string path;
    int code;
  } cases[] = {
      {folder_ / "none.velm", 2},          // missing file
      {folder_ / "no/none.velm", 3},       // missing folder
      {folder_ / "plain/none.velm", 3},    // a file where a folder should be
      {folder_ / "folder.velm", 5},        // a folder is no document
      {"", 3},
  };
  // Code 2 means that only the last name is missing, 3 that the way to it breaks earlier, and 5
  // that access is refused.
  for (const auto& c : cases)
    EXPECT_EQ(test::CodeOf([&] { ReadDocument(c.path, buffer_, OpenStyle::Strict); }), c.code) << c.path;
}

TEST_F(DocumentFileTest, WriteFailuresCarryTheirCodesAndWriteNothing) {
  ::mkdir((folder_ / "folder.velm").c_str(), 0755);
  const TaonState state = DistinctState(1);
  EXPECT_EQ(test::CodeOf([&] { WriteDocument(folder_ / "no/cube.velm", state, buffer_); }), 3);
  EXPECT_EQ(test::CodeOf([&] { WriteDocument(folder_ / "folder.velm", state, buffer_); }), 5);
  // The listing also shows that no partly written or temporary file stays behind after a failed
  // save.
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"folder.velm"});
  EXPECT_TRUE(folder_.Entries("folder.velm").empty());
}

TEST_F(DocumentFileTest, ReadOnlyDocumentLoadsButDoesNotSave) {
  const std::string path = folder_ / "locked.velm";
  const Bytes before = DocumentBytes(DistinctState(1));
  WriteRaw(path, before);
  ::chmod(path.c_str(), 0444);
  // Root may write despite mode 0444, so the refusal below can be seen only without privileges.
  VELMORA_REQUIRE_UNPRIVILEGED(unprivileged);

  EXPECT_TRUE(ReadDocument(path, buffer_, OpenStyle::Strict));
  EXPECT_EQ(test::CodeOf([&] { WriteDocument(path, DistinctState(2), buffer_); }), 5);
  EXPECT_EQ(ReadRaw(path), before);
}

// A document that may not be read does not open: the tested open falls back,
// the strict one reports access denied.
TEST_F(DocumentFileTest, UnreadableDocumentDoesNotOpen) {
  const std::string path = folder_ / "secret.velm";
  WriteRaw(path, DocumentBytes(DistinctState(1)));
  ::chmod(path.c_str(), 0200);
  VELMORA_REQUIRE_UNPRIVILEGED(unprivileged);
  EXPECT_FALSE(ReadDocument(path, buffer_, OpenStyle::Tested));
  EXPECT_EQ(test::CodeOf([&] { ReadDocument(path, buffer_, OpenStyle::Strict); }), 5);
}

TEST_F(DocumentFileTest, ProtectedFolderRefusesANewDocument) {
  const std::string locked = folder_ / "locked";
  ::mkdir(locked.c_str(), 0555);
  VELMORA_REQUIRE_UNPRIVILEGED(unprivileged);
  // Mode 0555 lets the folder be entered but allows no new entries, so creating the file fails
  // with access denied.
  EXPECT_EQ(test::CodeOf([&] { WriteDocument(locked + "/cube.velm", DistinctState(1), buffer_); }), 5);
  EXPECT_TRUE(folder_.Entries("locked").empty());
}

TEST_F(DocumentFileTest, ProtectedFolderStillTakesAWritableDocumentInPlace) {
  const std::string locked = folder_ / "locked";
  ::mkdir(locked.c_str(), 0755);
  const std::string path = locked + "/cube.velm";
  // Longer than a record, so that writing in place must also cut off the last 1216 bytes.
  WriteRaw(path, Bytes(5000, 0x33));
  ::chmod(path.c_str(), 0666);
  ::chmod(locked.c_str(), 0555);
  // Taken before the save: the same inode afterwards proves that the file was rewritten and not
  // replaced by a new one under its name.
  const ino_t inode = test::InodeOf(path);
  VELMORA_REQUIRE_UNPRIVILEGED(unprivileged);

  const TaonState state = DistinctState(1);
  WriteDocument(path, state, buffer_);
  EXPECT_EQ(ReadRaw(path), DocumentBytes(state));
  EXPECT_EQ(test::InodeOf(path), inode);
}

TEST_F(DocumentFileTest, SymbolicLinkIsFollowedAndStays) {
  ::mkdir((folder_ / "real").c_str(), 0755);
  WriteRaw(folder_ / "real/cube.velm", Bytes(3784, 1));
  ASSERT_EQ(::symlink("real/cube.velm", (folder_ / "link.velm").c_str()), 0);
  // This target does not exist yet; the save has to create it through the link. Both link targets
  // are relative to the folder that holds the link.
  ASSERT_EQ(::symlink("real/new.velm", (folder_ / "dangling.velm").c_str()), 0);
  const TaonState state = DistinctState(1);

  WriteDocument(folder_ / "link.velm", state, buffer_);
  WriteDocument(folder_ / "dangling.velm", state, buffer_);

  struct stat info {};
  for (const char* link : {"link.velm", "dangling.velm"}) {
    // lstat describes the link itself, where stat would follow it and report the document.
    ASSERT_EQ(::lstat((folder_ / link).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << link;
  }
  EXPECT_EQ(ReadRaw(folder_ / "real/cube.velm"), DocumentBytes(state));
  EXPECT_EQ(ReadRaw(folder_ / "real/new.velm"), DocumentBytes(state));
  EXPECT_EQ(folder_.Entries("real"), (std::vector<std::string>{"cube.velm", "new.velm"}));
}

TEST_F(DocumentFileTest, PermissionsAreKeptAndNewFilesFollowTheUmask) {
  const std::string existing = folder_ / "kept.velm";
  WriteRaw(existing, Bytes(10, 0));
  ::chmod(existing.c_str(), 0604);
  // The mask 027 turns 0666 into 0640 for the new file. Applied to the existing one it would turn
  // 0604 into 0600, so the first check below would notice. The mask belongs to the whole process,
  // so the old one is put back before the checks.
  const mode_t oldMask = ::umask(027);
  WriteDocument(existing, DistinctState(1), buffer_);
  WriteDocument(folder_ / "new.velm", DistinctState(1), buffer_);
  ::umask(oldMask);
  EXPECT_EQ(test::ModeOf(existing), 0604u);
  EXPECT_EQ(test::ModeOf(folder_ / "new.velm"), 0640u);
}

}  // namespace
}  // namespace velmora
