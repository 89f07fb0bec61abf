// The file number text computed by integer arithmetic against the plain
// search (print with ever fewer digits, read back with strtold): byte for
// byte over a large table of values where the two methods could part: the
// edges of the range the integer arithmetic covers, powers of two and ten,
// values whose rounding interval ends exactly on a short decimal, ties of
// the digit rounding, random bit patterns of many exponents, and every
// number of a lattice run.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "figures/LatticeFixture.h"
#include "simulation/NumberText.h"
#include "simulation/StepRules.h"
#include "simulation/fast/FastEngine.h"

namespace velmora {
namespace {

using Limits = std::numeric_limits<Extended>;
using u128 = unsigned __int128;

// significand x 2^exponent, the significand's top bit set.
Extended FromBits(std::uint64_t significand, int exponent) {
  return std::ldexp(static_cast<Extended>(significand), exponent);
}

// Reports the first few values where the two methods part, by their bits.
class Comparison {
 public:
  void Check(Extended value) {
    for (Extended v : {value, -value}) {
      const std::string fast = FileNumberText(v), searched = FileNumberTextBySearch(v);
      ++checked_;
      if (fast == searched || ++mismatches_ > 20) continue;
      std::uint64_t significand;
      std::memcpy(&significand, &v, 8);
      ADD_FAILURE() << fast << " != " << searched << " for significand " << std::hex << significand
                    << " exponent " << std::dec << std::ilogb(v);
    }
  }
  void CheckNeighbours(Extended value, int steps) {
    Extended below = value, above = value;
    Check(value);
    for (int i = 0; i < steps; ++i) {
      below = std::nextafter(below, Extended(0));
      above = std::nextafter(above, Limits::infinity());
      Check(below);
      Check(above);
    }
  }
  int checked() const { return checked_; }
  int mismatches() const { return mismatches_; }

 private:
  int checked_ = 0;
  int mismatches_ = 0;
};

TEST(FileNumberTextEquivalence, EdgesPowersAndNeighbours) {
  Comparison c;
  for (Extended v : {Limits::denorm_min(), Limits::min(), Limits::max(), Limits::epsilon(), 0.1L, 1.0L / 3})
    c.CheckNeighbours(v, 3);
  for (int n = -16445; n <= 16383; n += n < -200 || n > 200 ? 97 : 1) c.CheckNeighbours(std::ldexp(1.0L, n), 3);
  for (int n = -40; n <= 45; ++n) c.CheckNeighbours(std::strtold(("1e" + std::to_string(n)).c_str(), nullptr), 3);
  // Integers and dyadic fractions with short decimals: the digit rounding
  // meets exact ties.
  for (int n = 1; n <= 5000; ++n)
    for (int shift : {-12, -3, -1, 0, 1, 7, 30, 60, 64, 70}) c.Check(std::ldexp(static_cast<Extended>(n), shift));
  std::mt19937_64 random(20270104);
  for (int i = 0; i < 20000; ++i) c.Check(static_cast<Extended>(random()) + 0.5L);
  EXPECT_EQ(c.mismatches(), 0) << "of " << c.checked();
}

// Values whose gap to a neighbour ends exactly on a short decimal D:
// x = D +- 2^(e-1) with D = o 5^j 2^(e-1), o odd, so that x = 2^e M.
TEST(FileNumberTextEquivalence, RoundingIntervalsEndingOnShortDecimals) {
  Comparison c;
  std::mt19937_64 random(20270105);
  u128 five = 1;
  for (int j = 0; j <= 27; ++j, five *= 5) {
    const u128 low = ((static_cast<u128>(1) << 64) + five - 1) / five, high = (static_cast<u128>(1) << 65) / five;
    for (int i = 0; i < 400; ++i) {
      u128 o = low + static_cast<u128>(random()) % (high - low + 1);
      if (o % 2 == 0) o = o + 1 <= high ? o + 1 : o - 1;
      if (o < low) continue;
      const u128 scaled = o * five;
      const int e = -4 + static_cast<int>(random() % 69);
      for (u128 edge : {scaled - 1, scaled + 1})
        if (edge >= static_cast<u128>(1) << 64 && edge < static_cast<u128>(1) << 65)
          c.Check(FromBits(static_cast<std::uint64_t>(edge / 2), e));
    }
  }
  EXPECT_GT(c.checked(), 10000);
  EXPECT_EQ(c.mismatches(), 0) << "of " << c.checked();
}

TEST(FileNumberTextEquivalence, RandomBitPatterns) {
  Comparison c;
  std::mt19937_64 random(20270106);
  // Densely around the range the integer arithmetic covers (about 1e-18 to
  // 2^128), sparsely over the whole exponent range.
  for (int i = 0; i < 150000; ++i) {
    const int exponent = -130 + static_cast<int>(random() % 265);
    c.Check(FromBits(random() | (1ULL << 63), exponent));
  }
  for (int i = 0; i < 3000; ++i) {
    const int exponent = -16445 - 63 + static_cast<int>(random() % (16383 + 16445 + 1));
    c.Check(FromBits(random() | (1ULL << 63), exponent));
  }
  // Few significant bits: short decimals near ties.
  for (int i = 0; i < 20000; ++i) {
    const int exponent = -80 + static_cast<int>(random() % 200);
    c.Check(FromBits((random() | (1ULL << 63)) & ~((1ULL << (random() % 60)) - 1), exponent));
  }
  EXPECT_EQ(c.mismatches(), 0) << "of " << c.checked();
}

TEST(FileNumberTextEquivalence, EveryNumberOfALatticeRun) {
  Comparison c;
  TaonState st = MakeLatticeFixture();
  const std::unique_ptr<StepEngine> engine = MakeFastEngine(1);
  StepOptions o;
  o.Blockade = false;
  for (int step = 0; step < 300; ++step) {
    engine->Step(st, o);
    for (int i = 1; i <= 60; ++i)
      if (st.IsPresent(i))
        for (Extended v : {st.CoordX[i], st.CoordY[i], st.CoordZ[i], st.VeloX[i], st.VeloY[i], st.VeloZ[i]}) c.Check(v);
  }
  EXPECT_GT(c.checked(), 100000);
  EXPECT_EQ(c.mismatches(), 0) << "of " << c.checked();
}

}  // namespace
}  // namespace velmora
