/*
 * Checks a packed record byte by byte against offsets given as plain numbers, and checks that
 * unpacking restores the same bits. DistinctState gives the fields differing bit patterns, so a
 * value written to a neighbour's place shows up. Packing over two different fills reveals the
 * bytes the packing leaves alone. Loading is judged against WithWorkingCopies, because a load also
 * sets copies that the record itself does not hold.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "TestStates.h"
#include "documents/RecordPacking.h"

namespace velmora {
namespace {

using test::DistinctState;
using test::WithWorkingCopies;

// Compares the 10 value bytes of an x87 extended; the padding after them in memory carries no
// value. Comparing bits lets a NaN match itself and tells -0 from +0, which == would not. The
// caller keeps offset + 10 within the buffer.
bool HoldsAt(const RecordBuffer& buffer, std::size_t offset, const Extended& value) {
  return std::memcmp(buffer.data() + offset, &value, 10) == 0;
}

// Dt ends at 10 and the next scalar starts at 16; the last scalar ends at 116 and CoordX starts at
// 120; the 60 Present bytes from 3720 end at 3780, four short of the record's end.
bool IsGapByte(std::size_t offset) {
  return (offset >= 10 && offset < 16) || (offset >= 116 && offset < 120) || offset >= 3780;
}

TEST(RecordLayoutTest, IsOneRecordOf3784Bytes) {
  EXPECT_EQ(TaonFileRecord::Size, 3784u);
  EXPECT_EQ(RecordBuffer::size(), 3784u);
}

// The offsets as the document format lists them, written out independently
// of the layout constants.
TEST(RecordPackingTest, PutsEveryFieldAtItsOffset) {
  const TaonState state = DistinctState(1);
  RecordBuffer buffer;
  PackRecord(state, buffer);

  const struct {
    const char* name;
    std::size_t offset;
    const Extended& value;
  } scalars[] = {{"Dt", 0, state.Dt},    {"A1", 16, state.A1},  {"B1", 26, state.B1},
                 {"A2", 36, state.A2},   {"B2", 46, state.B2},  {"C2", 56, state.C2},
                 {"D2", 66, state.D2},   {"A3", 76, state.A3},  {"B3", 86, state.B3},
                 {"C3", 96, state.C3},   {"D3", 106, state.D3}};
  for (const auto& field : scalars) EXPECT_TRUE(HoldsAt(buffer, field.offset, field.value)) << field.name;

  const struct {
    const char* name;
    std::size_t offset;
    const TaonArray<Extended>& values;
  } arrays[] = {{"CoordX", 120, state.CoordX},  {"CoordY", 720, state.CoordY},
                {"CoordZ", 1320, state.CoordZ}, {"VeloX", 1920, state.VeloX},
                {"VeloY", 2520, state.VeloY},   {"VeloZ", 3120, state.VeloZ}};
  // Taons count from 1, so taon 60 of CoordX sits at 120 + 590 = 710 and ends where CoordY begins,
  // at 720.
  for (const auto& field : arrays)
    for (int i = 1; i <= 60; ++i)
      EXPECT_TRUE(HoldsAt(buffer, field.offset + 10 * (i - 1), field.values[i])) << field.name << i;

  for (int i = 1; i <= 60; ++i) EXPECT_EQ(buffer[3720 + (i - 1)], state.Present[i]) << i;
}

// Packing into two buffers of different fill: every byte outside the gaps is
// the state's (equal in both), every gap byte keeps the fill.
TEST(RecordPackingTest, WritesEveryByteButTheGaps) {
  RecordBuffer first, second;
  // The fills are bitwise complements, so a byte the packing skips differs between the two
  // buffers.
  for (std::size_t k = 0; k < RecordBuffer::size(); ++k) {
    first[k] = 0xA5;
    second[k] = 0x5A;
  }
  PackRecord(DistinctState(1), first);
  PackRecord(DistinctState(1), second);
  for (std::size_t k = 0; k < RecordBuffer::size(); ++k) {
    if (IsGapByte(k)) {
      EXPECT_EQ(first[k], 0xA5) << "gap byte " << k;
      EXPECT_EQ(second[k], 0x5A) << "gap byte " << k;
    } else {
      EXPECT_EQ(first[k], second[k]) << "byte " << k;
    }
  }
}

TEST(RecordPackingTest, RoundTripIsBitForBitWithWorkingCopies) {
  const TaonState saved = DistinctState(1);
  RecordBuffer buffer;
  PackRecord(saved, buffer);
  TaonState loaded = DistinctState(7);  // every field different before the load
  UnpackRecord(buffer, loaded);
  EXPECT_TRUE(IdenticalBits(loaded, WithWorkingCopies(saved)));
  // Absent taons get their working copies too.
  ASSERT_EQ(loaded.Present[1], 0);
  EXPECT_TRUE(SameBits(loaded.DisplayX[1], saved.CoordX[1]));
  EXPECT_TRUE(SameBits(loaded.NextVeloZ[1], saved.VeloZ[1]));
}

TEST(RecordPackingTest, PresentBytesPassAsTheyAre) {
  RecordBuffer buffer;
  buffer[3720 + 4] = 2;  // taon 5
  TaonState state;
  state.TaonCount = 60;
  UnpackRecord(buffer, state);
  EXPECT_TRUE(state.IsPresent(5));
  // A load that reduced the byte to a plain yes or no would give 1 here and change the document on
  // the next save.
  EXPECT_EQ(state.Present[5], 2);
  EXPECT_FALSE(state.IsPresent(6));
  RecordBuffer written;
  PackRecord(state, written);
  EXPECT_EQ(written[3720 + 4], 2);
}

}  // namespace
}  // namespace velmora
