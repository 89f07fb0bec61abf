#include <sys/stat.h>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "documents/CommentFile.h"
#include "documents/CommentPath.h"
#include "documents/IoError.h"

namespace velmora {
namespace {

TEST(CommentPathTest, DropsFourCharactersAndAppendsTxt) {
  const struct {
    const char* document;
    const char* comment;
  } cases[] = {
      {"C:\\work\\cube.velm", "C:\\work\\cube..txt"},
      {"/home/ann/cube.velm", "/home/ann/cube..txt"},
      // Four characters whatever the extension: a three-letter one loses its dot.
      {"cube.dat", "cube.txt"},
      {"cube.ab", "cub.txt"},
      {"abcd", ".txt"},
      {"abc", "abc.txt"},
      {"a", "a.txt"},
      {"", ".txt"},
      // Characters, not bytes.
      {"/d/Ωμέγα", "/d/Ω.txt"},
      {"/d/kühl€.velm", "/d/kühl€..txt"},
      // The last four characters are four, two, three and two bytes long.
      {"/d/x\xF0\x9F\x98\x80\xC3\xBC\xE2\x82\xAC\xC3\xA9", "/d/x.txt"},
      {"žluť", ".txt"},
      {"ab€", "ab€.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(CommentPathFor(c.document), c.comment) << c.document;
}

TEST(CommentTextTest, EveryLineBreakOfTheFileReadsAsOne) {
  const struct {
    const char* file;
    const char* memo;
  } cases[] = {
      {"one\r\ntwo", "one\ntwo"},
      {"one\rtwo\nthree\r\nfour", "one\ntwo\nthree\nfour"},
      {"\n\r", "\n\n"},        // LF then a lone CR: two breaks
      {"\r\r\n", "\n\n"},      // a lone CR then CR LF
      {"end\r\n", "end\n"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CommentTextFromFile(c.file), c.memo) << c.file;
}

TEST(CommentTextTest, MemoLinesAreJoinedByCrLf) {
  EXPECT_EQ(CommentFileText("one\ntwo"), "one\r\ntwo");
  EXPECT_EQ(CommentFileText("one\r\ntwo\rthree"), "one\r\ntwo\r\nthree");
  EXPECT_EQ(CommentFileText("last\n"), "last\r\n");
  EXPECT_EQ(CommentFileText("no break"), "no break");
}

TEST(CommentFileTest, SaveThenLoadKeepsTheText) {
  test::ScratchFolder folder;
  const std::string path = folder / "cube..txt";
  const std::string memo = "Würfel aus 8 Taonen\nzweite Zeile";
  SaveComment(path, memo);
  EXPECT_EQ(test::ReadText(path), "Würfel aus 8 Taonen\r\nzweite Zeile");
  const auto loaded = LoadComment(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->text, memo);
  EXPECT_EQ(loaded->encoding, CommentEncoding::Utf8);

  SaveComment(path, "shorter");  // replaces, no tail of the old text
  EXPECT_EQ(test::ReadText(path), "shorter");
}

TEST(CommentFileTest, UnopenableCommentIsNoComment) {
  test::ScratchFolder folder;
  ::mkdir((folder / "dir.txt").c_str(), 0755);
  EXPECT_FALSE(LoadComment(folder / "none.txt"));
  EXPECT_FALSE(LoadComment(folder / "no/none.txt"));
  EXPECT_FALSE(LoadComment(folder / "dir.txt"));
}

// Bytes that are not UTF-8 read as Latin-1 and are written back unchanged;
// a UTF-8 file stays UTF-8, even where its bytes would also be Latin-1.
TEST(CommentFileTest, EveryFileComesBackInItsOwnBytes) {
  const struct {
    std::string file;
    std::string memo;
    CommentEncoding encoding;
  } cases[] = {
      {"caf\xE9", "caf\xC3\xA9", CommentEncoding::Latin1},
      {"\xFF\xFE\x80\r\nxy", "\xC3\xBF\xC3\xBE\xC2\x80\nxy", CommentEncoding::Latin1},
      {std::string("ok \xC3\xA9 \xE2\x82\xAC\r\n"), "ok \xC3\xA9 \xE2\x82\xAC\n", CommentEncoding::Utf8},
      {"\xC3\xA9", "\xC3\xA9", CommentEncoding::Utf8},                  // é in UTF-8, not Ã©
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80", CommentEncoding::Latin1},  // a surrogate is no UTF-8
      {"\xC0\xAF", "\xC3\x80\xC2\xAF", CommentEncoding::Latin1},      // nor an overlong form
      {"\xE2\x82", "\xC3\xA2\xC2\x82", CommentEncoding::Latin1},      // nor a cut sequence
  };
  test::ScratchFolder folder;
  const std::string path = folder / "cube..txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.file));
    test::WriteRaw(path, c.file);
    const auto loaded = LoadComment(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->text, c.memo);
    EXPECT_EQ(loaded->encoding, c.encoding);
    SaveComment(path, loaded->text, loaded->encoding);
    EXPECT_EQ(test::ReadText(path), c.file);
  }
}

// A character typed beyond Latin-1 is not lost: the file becomes UTF-8.
TEST(CommentFileTest, ATextBeyondLatin1IsSavedAsUtf8) {
  test::ScratchFolder folder;
  const std::string path = folder / "cube..txt";
  SaveComment(path, "caf\xC3\xA9 \xE2\x82\xAC", CommentEncoding::Latin1);
  EXPECT_EQ(test::ReadText(path), "caf\xC3\xA9 \xE2\x82\xAC");
  SaveComment(path, "caf\xC3\xA9", CommentEncoding::Latin1);
  EXPECT_EQ(test::ReadText(path), "caf\xE9");
}

TEST(CommentFileTest, SaveIntoAMissingFolderFails) {
  test::ScratchFolder folder;
  try {
    SaveComment(folder / "no/cube..txt", "text");
    ADD_FAILURE() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.Code(), 3);
  }
}

}  // namespace
}  // namespace velmora
