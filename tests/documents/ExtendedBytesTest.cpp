/*
 * Checks the conversion between Extended values and their ten stored bytes, and the test for
 * ordinary numbers that works on those bytes. The first tests pin each direction against fixed
 * bytes, so that two matching mistakes in storing and loading cannot cancel out. The round trip
 * then covers encodings that have no plain literal, and the last table sorts encodings into
 * ordinary and not.
 */
#include <array>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "documents/ExtendedBytes.h"

namespace velmora {
namespace {

using Stored = std::array<std::uint8_t, kStoredExtendedBytes>;

// Gives the bytes as an array, so that a whole encoding is compared at once; comparing values
// would take -0 for +0 and never find a NaN equal to itself.
Stored StoredFormOf(Extended value) {
  Stored bytes{};
  StoreExtended(value, bytes.data());
  return bytes;
}

// The bytes run from the least significant up: 1.0L ends in 0xFF, 0x3F, the sign and exponent
// 0x3FFF, and the 0x80 before them holds the integer bit.
TEST(ExtendedBytesTest, StoresTheDocumentedExamples) {
  EXPECT_EQ(StoredFormOf(1.0L), (Stored{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F}));
  EXPECT_EQ(StoredFormOf(0.01L), (Stored{0x0A, 0xD7, 0xA3, 0x70, 0x3D, 0x0A, 0xD7, 0xA3, 0xF8, 0x3F}));
  EXPECT_EQ(StoredFormOf(-0.0L), (Stored{0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80}));
}

TEST(ExtendedBytesTest, LoadsTheDocumentedExamples) {
  const Stored one{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F};
  const Stored hundredth{0x0A, 0xD7, 0xA3, 0x70, 0x3D, 0x0A, 0xD7, 0xA3, 0xF8, 0x3F};
  // Starts at neither expected value, so a load that wrote nothing would fail the first check.
  Extended value = 5;
  LoadExtended(one.data(), value);
  EXPECT_TRUE(SameBits(value, 1.0L));
  LoadExtended(hundredth.data(), value);
  EXPECT_TRUE(SameBits(value, 0.01L));
}

// Every class of encoding passes unchanged, including those the processor
// would never produce itself.
TEST(ExtendedBytesTest, EveryEncodingPassesBitForBit) {
  const Stored cases[] = {
      {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F},           // quiet NaN
      {0x34, 0x12, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0xFF},     // negative quiet NaN with payload
      {0x01, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F},        // signalling NaN
      {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F},           // +infinity
      {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF},           // -infinity
      {0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80},              // -0
      {0x01, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00},           // smallest denormal
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80},  // largest negative denormal
      {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x00},           // pseudo-denormal
      {0x55, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F},        // unnormal (integer bit clear)
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F},  // largest finite
  };
  for (const Stored& bytes : cases) {
    Extended value;
    LoadExtended(bytes.data(), value);
    // Storing from the copy puts the assignment under test too. A detour through double would show
    // here: the smallest denormal would become 0.
    Extended copy = value;  // an ordinary assignment, as the working copies get
    EXPECT_EQ(StoredFormOf(copy), bytes);
  }
}

// Which encodings count as ordinary numbers, for the question whether a
// file looks like a taon document.
TEST(ExtendedBytesTest, OnlyFiniteCanonicalEncodingsAreOrdinary) {
  // The exponent and the integer bit must agree. With exponent 0x3FFF, a top significand byte of
  // 0x80 is the ordinary 1, while 0x40 leaves the integer bit clear and is refused; with exponent
  // 0 it is the set bit that is refused. An exponent of 0x7FFF is refused whatever the
  // significand, and the sign plays no part.
  const struct {
    Stored bytes;
    bool ordinary;
    const char* what;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}, true, "1"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}, true, "+0"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x80}, true, "-0"},
      {{0x01, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}, true, "smallest denormal"},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F}, true, "largest finite"},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF}, true, "most negative finite"},
      {{0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F}, false, "quiet NaN"},
      {{0x01, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}, false, "signalling NaN"},
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}, false, "+infinity"},
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}, false, "-infinity"},
      {{0, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F}, false, "pseudo-infinity"},
      {{0x01, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x7F}, false, "pseudo-NaN"},
      {{0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x00}, false, "pseudo-denormal"},
      {{0x55, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}, false, "unnormal"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00}, false, "unnormal zero"},
  };
  // The check gets the stored bytes themselves, with no load into an Extended first.
  for (const auto& c : cases) EXPECT_EQ(IsOrdinaryExtended(c.bytes.data()), c.ordinary) << c.what;
}

}  // namespace
}  // namespace velmora
