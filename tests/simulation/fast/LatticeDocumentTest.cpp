// bench/lattice.velm is the lattice fixture, bit for bit.

#include <gtest/gtest.h>

#include "documents/Document.h"
#include "documents/RecordPacking.h"
#include "figures/LatticeFixture.h"

namespace velmora {
namespace {

TEST(LatticeFixture, DocumentHoldsTheFixture) {
  RecordBuffer buffer;
  ASSERT_TRUE(ReadDocument(VELMORA_LATTICE_DOCUMENT, buffer, OpenStyle::Strict));
  TaonState loaded;
  loaded.TaonCount = 60;
  UnpackRecord(buffer, loaded);
  EXPECT_TRUE(IdenticalBits(loaded, MakeLatticeFixture()));
}

// The checked indices fix the numbering: x runs fastest, then y, then z, four to a row, 0.6 apart.
// Taon 60 has offset 59 = 3 + 4 * 2 + 16 * 3, hence y step 2 and z step 3.
TEST(LatticeFixture, TaonsOnTheLattice) {
  const TaonState st = MakeLatticeFixture();
  EXPECT_EQ(st.CoordX[1], 0.0L);
  // The comparison is exact, so the product is spelled out; 1.8L need not round to the same bits.
  EXPECT_EQ(st.CoordX[4], 0.6L * 3);
  EXPECT_EQ(st.CoordY[5], 0.6L);
  EXPECT_EQ(st.CoordZ[17], 0.6L);
  EXPECT_EQ(st.CoordY[60], 0.6L * 2);
  EXPECT_EQ(st.CoordZ[60], 0.6L * 3);
  for (int i = 1; i <= 60; ++i) EXPECT_TRUE(st.IsPresent(i) && st.VeloX[i] == 0 && st.NextZ[i] == st.CoordZ[i]);
}

}  // namespace
}  // namespace velmora
