// Whether a file looks like a taon document: a record written by the
// system does; a file of another length, a value that is no ordinary
// number anywhere in the record, or a presence byte other than 0 and 1
// does not. The gap bytes do not count.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "TestFiles.h"
#include "documents/Document.h"
#include "documents/DocumentLook.h"
#include "documents/ExtendedBytes.h"
#include "documents/TaonFileRecord.h"
#include "simulation/DocumentValues.h"

namespace velmora {
namespace {

using test::Bytes;

// The bytes of a document of sixty present taons at distinct finite places.
Bytes OrdinaryDocument(const test::ScratchFolder& folder) {
  TaonState s;
  s.Dt = 0.01L;
  for (int i = 1; i <= kMaxTaons; ++i) {
    s.Present[i] = i % 7 == 0 ? 0 : 1;
    s.CoordX[i] = i;
    s.CoordY[i] = -0.5L * i;
    s.VeloZ[i] = 1e-4000L;  // a denormal is an ordinary number
  }
  RecordBuffer buffer{};
  WriteDocument(folder / "ordinary.velm", s, buffer);
  return test::ReadRaw(folder / "ordinary.velm");
}

void PutExtended(Bytes& bytes, std::size_t offset, Extended value) { StoreExtended(value, &bytes[offset]); }

// 0.5 written with the integer bit clear: an encoding the x87 refuses.
void PutUnnormal(Bytes& bytes, std::size_t offset) {
  const std::uint8_t unnormal[kStoredExtendedBytes] = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};
  std::copy(std::begin(unnormal), std::end(unnormal), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

TEST(DocumentLookTest, ARecordAsTheSystemWritesItLooksLikeADocument) {
  test::ScratchFolder folder;
  const Bytes bytes = OrdinaryDocument(folder);
  ASSERT_EQ(bytes.size(), TaonFileRecord::Size);
  EXPECT_TRUE(LooksLikeTaonDocument(folder / "ordinary.velm"));
}

TEST(DocumentLookTest, EachFlawMakesAFileNotLookLikeADocument) {
  test::ScratchFolder folder;
  const Bytes ordinary = OrdinaryDocument(folder);
  const Extended inf = std::numeric_limits<Extended>::infinity();
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const struct {
    const char* what;
    std::function<void(Bytes&)> change;
    bool looks;
  } cases[] = {
      {"gap bytes set", [](Bytes& b) { b[10] = b[117] = b[3783] = 0xAB; }, true},
      {"one byte short", [](Bytes& b) { b.pop_back(); }, false},
      {"one byte more", [](Bytes& b) { b.push_back(0); }, false},
      {"a picture of 46 KB", [](Bytes& b) { b.assign(46 * 1024, 0x5A); b[0] = 0x89; b[1] = 'P'; }, false},
      {"an empty file", [](Bytes& b) { b.clear(); }, false},
      {"Dt infinite", [&](Bytes& b) { PutExtended(b, kDocumentValues[0].recordOffset, inf); }, false},
      {"D3 not a number", [&](Bytes& b) { PutExtended(b, kDocumentValues[10].recordOffset, nan); }, false},
      {"X of taon 1 -infinite", [&](Bytes& b) { PutExtended(b, TaonFileRecord::Slot(TaonFileRecord::CoordX, 1), -inf); }, false},
      {"u(z) of taon 60 not a number", [&](Bytes& b) { PutExtended(b, TaonFileRecord::Slot(TaonFileRecord::VeloZ, 60), nan); }, false},
      {"an absent taon's Y not a number", [&](Bytes& b) { PutExtended(b, TaonFileRecord::Slot(TaonFileRecord::CoordY, 7), nan); }, false},
      {"an unnormal Z", [](Bytes& b) { PutUnnormal(b, TaonFileRecord::Slot(TaonFileRecord::CoordZ, 30)); }, false},
      {"a presence byte of 2", [](Bytes& b) { b[TaonFileRecord::PresentSlot(12)] = 2; }, false},
      {"a presence byte of 255", [](Bytes& b) { b[TaonFileRecord::PresentSlot(60)] = 255; }, false},
  };
  for (const auto& c : cases) {
    Bytes bytes = ordinary;
    c.change(bytes);
    test::WriteRaw(folder / "case.velm", bytes);
    EXPECT_EQ(LooksLikeTaonDocument(folder / "case.velm"), c.looks) << c.what;
  }
}

TEST(DocumentLookTest, AFileThatDoesNotOpenDoesNotLookLikeADocument) {
  test::ScratchFolder folder;
  EXPECT_FALSE(LooksLikeTaonDocument(folder / "absent.velm"));
  EXPECT_FALSE(LooksLikeTaonDocument(folder.Path()));
}

}  // namespace
}  // namespace velmora
