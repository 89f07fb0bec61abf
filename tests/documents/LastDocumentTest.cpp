// Loading the last document: each of the four outcomes, what it changes and
// when the name hook runs; the start-up's load with its start picture; the
// opening of a chosen document; the editor's saving of the current one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "TestFiles.h"
#include "TestStates.h"
#include "documents/Document.h"
#include "documents/IoError.h"
#include "documents/LastDocument.h"
#include "figures/FigureBuilder.h"

namespace velmora {
namespace {

class LastDocumentTest : public ::testing::Test {
 protected:
  LastDocumentTarget Target() { return LastDocumentTarget{startText_, fileName_, buffer_, taons_}; }
  LastDocument Load() {
    return LoadLastDocument(startFile_, Target(), [this] { namedWith_ = fileName_; }, Asked());
  }
  // The question before a file that does not look like a document: counted,
  // and answered with openAnyway_.
  OpenAnyway Asked() {
    return [this] {
      ++asked_;
      return openAnyway_;
    };
  }
  LastDocument LoadAtStart() {
    return LoadLastDocumentAtStart(startFile_, Target(), [this] { namedWith_ = fileName_; }, true, kSpiralFigure);
  }
  TaonState Spiral() const {
    TaonState spiral = taons_;
    BuildFigure(spiral, true, kSpiralFigure);
    return spiral;
  }

  test::ScratchFolder folder_;
  std::string startFile_ = folder_ / "Start.ruda";
  std::string startText_ = "before", fileName_ = "DazizeVudize", namedWith_;
  RecordBuffer buffer_{};
  TaonState taons_ = test::DistinctState(3);
  bool openAnyway_ = true;
  int asked_ = 0;
};

// A file that is not a taon document: the start of a PNG picture, longer
// than one record.
std::string WritePicture(const test::ScratchFolder& folder) {
  const std::string path = folder / "picture.velm";
  test::Bytes bytes(46 * 1024, 0x5A);
  const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::copy(std::begin(png), std::end(png), bytes.begin());
  test::WriteRaw(path, bytes);
  return path;
}

TEST_F(LastDocumentTest, NoStartFileChangesNothing) {
  const TaonState before = taons_;
  EXPECT_EQ(Load(), LastDocument::NoStartFile);
  EXPECT_EQ(startText_, "before");
  EXPECT_EQ(fileName_, "DazizeVudize");
  EXPECT_TRUE(namedWith_.empty());
  EXPECT_TRUE(IdenticalBits(taons_, before));
}

TEST_F(LastDocumentTest, AnEmptyStartFileNamesNothing) {
  test::WriteRaw(startFile_, std::string());
  const TaonState before = taons_;
  EXPECT_EQ(Load(), LastDocument::NoName);
  EXPECT_EQ(startText_, "");
  EXPECT_EQ(fileName_, "DazizeVudize");
  EXPECT_TRUE(IdenticalBits(taons_, before));
}

TEST_F(LastDocumentTest, AMissingDocumentGivesTheEasySquareUnderItsName) {
  const std::string doc = folder_ / "gone.velm";
  test::WriteRaw(startFile_, doc);
  TaonState square = taons_;
  BuildSquareFigure(square);
  EXPECT_EQ(Load(), LastDocument::EasySquare);
  EXPECT_EQ(fileName_, doc);
  EXPECT_EQ(namedWith_, doc);
  EXPECT_TRUE(IdenticalBits(taons_, square));
}

TEST_F(LastDocumentTest, TheNamedDocumentIsLoaded) {
  const std::string doc = folder_ / "cloud.velm";
  TaonState saved = test::DistinctState(5);
  RecordBuffer scratch{};
  WriteDocument(doc, saved, scratch);
  test::WriteRaw(startFile_, doc + "\nignored");
  EXPECT_EQ(Load(), LastDocument::Loaded);
  EXPECT_EQ(startText_, doc);
  EXPECT_EQ(namedWith_, doc);
  // Values compared by their bits: the state holds NaNs.
  EXPECT_EQ(std::memcmp(&taons_.CoordX[7], &saved.CoordX[7], 10), 0);
  EXPECT_EQ(std::memcmp(&taons_.NextX[7], &saved.CoordX[7], 10), 0);
  EXPECT_EQ(std::memcmp(buffer_.data(), scratch.data(), RecordBuffer::size()), 0);
}

// Without a name to load, the start-up shows the spiral picture; a missing
// start file is created empty, and one that cannot be created is reported
// once the picture stands.
TEST_F(LastDocumentTest, TheStartUpShowsThePictureWhenNothingIsNamed) {
  const TaonState spiral = Spiral();
  EXPECT_EQ(LoadAtStart(), LastDocument::NoStartFile);
  EXPECT_EQ(test::ReadText(startFile_), "");
  EXPECT_EQ(fileName_, kPictureName);
  EXPECT_TRUE(IdenticalBits(taons_, spiral));

  fileName_ = "other";
  EXPECT_EQ(LoadAtStart(), LastDocument::NoName);
  EXPECT_EQ(fileName_, kPictureName);
  EXPECT_TRUE(namedWith_.empty());

  startFile_ = folder_ / "missing/Start.ruda";
  fileName_ = "other";
  EXPECT_THROW(LoadAtStart(), IoError);
  EXPECT_EQ(fileName_, kPictureName);
}

TEST_F(LastDocumentTest, TheStartUpLoadsANamedDocumentAsTaonsDoes) {
  test::WriteRaw(startFile_, folder_ / "gone.velm");
  TaonState square = taons_;
  BuildSquareFigure(square);
  EXPECT_EQ(LoadAtStart(), LastDocument::EasySquare);
  EXPECT_EQ(fileName_, folder_ / "gone.velm");
  EXPECT_TRUE(IdenticalBits(taons_, square));
}

TEST_F(LastDocumentTest, TaonsWithoutANameShowTheEasySquareUnderItsOwnName) {
  TaonState square = taons_;
  BuildSquareFigure(square);
  BuildNamelessSquare(taons_, fileName_);
  EXPECT_EQ(fileName_, kEasySquareName);
  EXPECT_TRUE(IdenticalBits(taons_, square));
}

TEST_F(LastDocumentTest, AChosenDocumentIsTakenOnlyOnceTheStartFileNamesIt) {
  const std::string doc = folder_ / "cloud.velm";
  const TaonState saved = test::DistinctState(5);
  RecordBuffer scratch{};
  WriteDocument(doc, saved, scratch);

  // The start file cannot be written: the document is read, nothing taken.
  const TaonState before = taons_;
  const std::string blocked = folder_ / "missing/Start.ruda";
  EXPECT_THROW(OpenChosenDocument(doc, blocked, Target(), Asked()), IoError);
  EXPECT_EQ(startText_, "before");
  EXPECT_EQ(fileName_, "DazizeVudize");
  EXPECT_TRUE(IdenticalBits(taons_, before));

  EXPECT_TRUE(OpenChosenDocument(doc, startFile_, Target(), Asked()));
  EXPECT_EQ(test::ReadText(startFile_), doc);
  EXPECT_EQ(startText_, doc);
  EXPECT_EQ(fileName_, doc);
  EXPECT_EQ(std::memcmp(&taons_.CoordX[7], &saved.CoordX[7], 10), 0);

  EXPECT_THROW(OpenChosenDocument(folder_ / "absent.velm", startFile_, Target(), Asked()), IoError);
  EXPECT_EQ(fileName_, doc);
}

// A file that does not look like a taon document is opened only when the
// question says so; refused, it changes nothing, not even the record buffer
// whose gap bytes every later write carries.
TEST_F(LastDocumentTest, AChosenFileThatIsNoDocumentIsOpenedOnlyWhenTheUserSaysSo) {
  const std::string picture = WritePicture(folder_);
  test::WriteRaw(startFile_, std::string("previous.velm"));
  const TaonState before = taons_;
  const RecordBuffer bufferBefore = buffer_;
  openAnyway_ = false;
  EXPECT_FALSE(OpenChosenDocument(picture, startFile_, Target(), Asked()));
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(test::ReadText(startFile_), "previous.velm");
  EXPECT_EQ(startText_, "before");
  EXPECT_EQ(fileName_, "DazizeVudize");
  EXPECT_TRUE(IdenticalBits(taons_, before));
  EXPECT_EQ(std::memcmp(buffer_.data(), bufferBefore.data(), RecordBuffer::size()), 0);

  openAnyway_ = true;
  EXPECT_TRUE(OpenChosenDocument(picture, startFile_, Target(), Asked()));
  EXPECT_EQ(asked_, 2);
  EXPECT_EQ(test::ReadText(startFile_), picture);
  EXPECT_EQ(fileName_, picture);
  EXPECT_EQ(buffer_[0], 0x89);

  // A document as the system writes it is opened without a question.
  const std::string doc = folder_ / "plain.velm";
  TaonState plain;
  plain.Dt = 0.5L;
  RecordBuffer scratch{};
  WriteDocument(doc, plain, scratch);
  EXPECT_TRUE(OpenChosenDocument(doc, startFile_, Target(), Asked()));
  EXPECT_EQ(asked_, 2);
  EXPECT_EQ(taons_.Dt, 0.5L);
}

// The start file names a file that is not a document: the start-up asks
// nothing and shows the easy square, as for a missing document; the Taons
// command asks, and refused, also shows the easy square.
TEST_F(LastDocumentTest, ALastDocumentThatIsNoDocumentIsLeftUnreadUnlessTheUserSaysSo) {
  const std::string picture = WritePicture(folder_);
  test::WriteRaw(startFile_, picture);
  TaonState square = taons_;
  BuildSquareFigure(square);
  const RecordBuffer bufferBefore = buffer_;

  EXPECT_EQ(LoadAtStart(), LastDocument::NotADocument);
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(fileName_, picture);
  EXPECT_EQ(namedWith_, picture);
  EXPECT_TRUE(IdenticalBits(taons_, square));
  EXPECT_EQ(std::memcmp(buffer_.data(), bufferBefore.data(), RecordBuffer::size()), 0);
  EXPECT_EQ(test::ReadText(startFile_), picture);

  openAnyway_ = false;
  taons_ = test::DistinctState(4);
  square = taons_;
  BuildSquareFigure(square);
  EXPECT_EQ(Load(), LastDocument::NotADocument);
  EXPECT_EQ(asked_, 1);
  EXPECT_TRUE(IdenticalBits(taons_, square));

  openAnyway_ = true;
  EXPECT_EQ(Load(), LastDocument::Loaded);
  EXPECT_EQ(asked_, 2);
  EXPECT_EQ(buffer_[0], 0x89);
}

TEST_F(LastDocumentTest, SavingMakesTheDocumentCurrentAndItsWorkingCopiesFollow) {
  const std::string doc = folder_ / "edited.velm";
  taons_.Present[4] = 1;
  taons_.CoordX[4] = 2.5L;
  taons_.NextX[4] = -1;
  EXPECT_THROW(SaveAsCurrentDocument(folder_ / "missing/edited.velm", startFile_, Target()), IoError);
  EXPECT_EQ(fileName_, "DazizeVudize");
  EXPECT_EQ(taons_.NextX[4], -1.0L);

  SaveAsCurrentDocument(doc, startFile_, Target());
  EXPECT_EQ(fileName_, doc);
  EXPECT_EQ(startText_, doc);
  EXPECT_EQ(test::ReadText(startFile_), doc);
  EXPECT_EQ(taons_.NextX[4], 2.5L);
  RecordBuffer read{};
  ASSERT_TRUE(ReadDocument(doc, read, OpenStyle::Tested));
  EXPECT_EQ(std::memcmp(read.data(), buffer_.data(), RecordBuffer::size()), 0);
}

}  // namespace
}  // namespace velmora
