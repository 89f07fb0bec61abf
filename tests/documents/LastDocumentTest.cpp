// Loading the last document: each of the four outcomes, what it changes and
// when the name hook runs.

#include <gtest/gtest.h>

#include <cstring>

#include "TestFiles.h"
#include "TestStates.h"
#include "documents/Document.h"
#include "documents/LastDocument.h"
#include "figures/FigureBuilder.h"

namespace velmora {
namespace {

class LastDocumentTest : public ::testing::Test {
 protected:
  LastDocument Load() {
    return LoadLastDocument(startFile_, LastDocumentTarget{startText_, fileName_, buffer_, taons_},
                            [this] { namedWith_ = fileName_; });
  }

  test::ScratchFolder folder_;
  std::string startFile_ = folder_ / "Start.ruda";
  std::string startText_ = "before", fileName_ = "DazizeVudize", namedWith_;
  RecordBuffer buffer_{};
  TaonState taons_ = test::DistinctState(3);
};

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

}  // namespace
}  // namespace velmora
