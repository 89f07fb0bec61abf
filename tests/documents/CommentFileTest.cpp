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
  EXPECT_EQ(LoadComment(path), memo);

  SaveComment(path, "shorter");  // replaces, no tail of the old text
  EXPECT_EQ(test::ReadText(path), "shorter");
}

TEST(CommentFileTest, UnopenableCommentIsNoComment) {
  test::ScratchFolder folder;
  ::mkdir((folder / "dir.txt").c_str(), 0755);
  EXPECT_EQ(LoadComment(folder / "none.txt"), std::nullopt);
  EXPECT_EQ(LoadComment(folder / "no/none.txt"), std::nullopt);
  EXPECT_EQ(LoadComment(folder / "dir.txt"), std::nullopt);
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
