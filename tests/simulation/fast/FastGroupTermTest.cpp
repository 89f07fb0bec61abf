// The pieces of the fast engine's group term: the same bits as GroupTerm,
// and the two lemmas that let it leave terms out, checked at their edges.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "simulation/ForceLaw.h"
#include "simulation/X87.h"
#include "simulation/fast/ExtendedBits.h"
#include "simulation/fast/FastGroupTerm.h"

namespace velmora {
namespace {

Extended Fast(Extended P, Extended r) {
  const GroupConstants k = MakeGroupConstants(P);
  return FastGroupTerm(k, r, ReducedDistance(k, r), Power(r, Extended(-2)));
}

// The checked reference term, and whether any of its operations faulted.
struct CheckedTerm {
  Extended value;
  bool faulted;
};
CheckedTerm Reference(Extended P, Extended r) {
  x87::ClearFlags();
  try {
    return {Value(GroupTerm<Checked>(Checked(P), Checked(r))), false};
  } catch (const FloatingPointFault&) {
    return {0, true};
  }
}

TEST(ExtendedBits, RangeTestsNeverTouchTheFlags) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended snan = std::numeric_limits<Extended>::signaling_NaN();
  struct Case {
    Extended x;
    bool inside;
  } cases[] = {{1, true},     {0.5L, true},  {2, true},  {std::nextafter(0.5L, 0.0L), false},
               {std::nextafter(2.0L, 3.0L), false},      {-1, false},   {-0.0L, false},
               {0, false},    {inf, false},  {-inf, false}, {nan, false}, {snan, false}};
  x87::ClearFlags();
  for (const Case& c : cases) EXPECT_EQ(bits::InRange(c.x, 0.5L, 2), c.inside) << static_cast<double>(c.x);
  EXPECT_FALSE(bits::IsFinite(inf));
  EXPECT_FALSE(bits::IsFinite(nan));
  EXPECT_TRUE(bits::IsFinite(-0x1p-16445L));
  EXPECT_TRUE(bits::IsFinite(std::numeric_limits<Extended>::max()));
  EXPECT_EQ(x87::StatusWord() & x87::kFaultFlags, 0);
}

// Shared ln s, s^20 and per-parameter constants change no bit, tame or not.
TEST(FastGroupTerm, SameBitsAsTheReference) {
  const Extended params[] = {0.3L, 0.671L, 1.2L, 0.31L, 0.68L, 1.25L, 1e-3L, 3000, 0x1p-10L, 0x1p10L};
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> logR(-3, 1.5);
  for (Extended P : params) {
    for (int i = 0; i < 200; ++i) {
      const Extended r = P * std::exp(static_cast<Extended>(logR(random)));
      const CheckedTerm ref = Reference(P, r);
      ASSERT_FALSE(ref.faulted);
      ASSERT_TRUE(SameBits(Fast(P, r), ref.value)) << static_cast<double>(P) << " " << static_cast<double>(r);
    }
  }
}

// First lemma: no operation faults for a tame P at a safe r. The extremes of
// every quantity lie at the corners of the box; the interior is sampled.
TEST(FastGroupTerm, TameParameterAtSafeDistanceNeverFaults) {
  const Extended pEdges[] = {kTameLow, kTameHigh};
  const Extended rEdges[] = {kSafeDistanceLow, kSafeDistanceHigh};
  for (Extended P : pEdges)
    for (Extended r : rEdges) EXPECT_FALSE(Reference(P, r).faulted) << static_cast<double>(P) << " " << static_cast<double>(r);

  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> logP(-10, 10);
  std::uniform_real_distribution<double> logR(-12, 20);
  for (int i = 0; i < 3000; ++i) {
    const Extended P = std::exp2(static_cast<Extended>(logP(random)));
    const Extended r = std::exp2(static_cast<Extended>(logR(random)));
    ASSERT_FALSE(Reference(P, r).faulted) << static_cast<double>(P) << " " << static_cast<double>(r);
  }
  // Far outside the box the term does fault (s^20 overflows), and the
  // check above would see it.
  EXPECT_TRUE(Reference(1e-250L, 1).faulted);
}

// The r whose s lies exactly on the edge of a silent zone, walking r by
// single steps until s crosses the edge; returns the last r inside.
Extended LastSilentDistance(const GroupConstants& k, Extended edge, bool above) {
  Extended r = edge / k.scale;
  const Extended outward = above ? 1e9L : 0.0L;
  const Extended inward = above ? 0.0L : 1e9L;
  while (!IsSilent(ReducedDistance(k, r))) r = std::nextafter(r, outward);
  while (IsSilent(ReducedDistance(k, std::nextafter(r, inward)))) r = std::nextafter(r, inward);
  return r;
}

// Second lemma: in the silent zones the term is exactly zero, without a
// fault, from the zone's edge to the far end of the safe range.
TEST(FastGroupTerm, SilentZonesGiveZero) {
  const Extended params[] = {kTameLow, 0.3L, 1, 1.25L, kTameHigh};
  for (Extended P : params) {
    const GroupConstants k = MakeGroupConstants(P);
    ASSERT_TRUE(k.tame);
    for (bool above : {true, false}) {
      const Extended edge = LastSilentDistance(k, above ? kSilentAbove : kSilentBelow, above);
      const Extended farEnd = above ? kSafeDistanceHigh : kSafeDistanceLow;
      for (Extended r : {edge, farEnd}) {
        if (!IsSilent(ReducedDistance(k, r)) || !IsSafeDistance(r)) continue;
        const CheckedTerm ref = Reference(P, r);
        EXPECT_FALSE(ref.faulted);
        EXPECT_EQ(ref.value, 0.0L) << static_cast<double>(P) << " " << static_cast<double>(r);
      }
    }
  }
}

// The acting window holds exactly the safe distances whose s is not
// silent: its edges act, the distances just outside are silent.
TEST(FastGroupTerm, ActingWindowEdgesAreTheSilentZonesEdges) {
  const Extended params[] = {kTameLow, 0.3L, 0.671L, 1, 1.25L, kTameHigh};
  for (Extended P : params) {
    const GroupConstants k = MakeGroupConstants(P);
    const ActingWindow window = ActingDistances(k);
    for (bool above : {false, true}) {
      const Extended edge = LastSilentDistance(k, above ? kSilentAbove : kSilentBelow, above);
      const Extended acting = std::nextafter(edge, above ? 0.0L : 1e9L);
      EXPECT_FALSE(window.Contains(bits::OrderKey(edge))) << static_cast<double>(P);
      EXPECT_TRUE(window.Contains(bits::OrderKey(acting))) << static_cast<double>(P);
      EXPECT_FALSE(IsSilent(ReducedDistance(k, acting)));
    }
  }
}

// Where a term is computed, it is not zero: the zones are not drawn too wide
// for the law to act near s = 1.
TEST(FastGroupTerm, TermActsBetweenTheZones) {
  const GroupConstants k = MakeGroupConstants(1.2L);
  for (Extended s : {0.05L, 0.5L, 1.0L, 1.3L}) {
    const Extended r = s / k.scale;
    EXPECT_FALSE(IsSilent(ReducedDistance(k, r)));
    EXPECT_NE(Reference(1.2L, r).value, 0.0L) << static_cast<double>(s);
  }
}

TEST(FastGroupTerm, TameRangeIsClosedAndExcludesEverythingElse) {
  EXPECT_TRUE(MakeGroupConstants(kTameLow).tame);
  EXPECT_TRUE(MakeGroupConstants(kTameHigh).tame);
  EXPECT_FALSE(MakeGroupConstants(std::nextafter(kTameLow, 0.0L)).tame);
  EXPECT_FALSE(MakeGroupConstants(std::nextafter(kTameHigh, 1e9L)).tame);
  EXPECT_FALSE(MakeGroupConstants(-1).tame);
  x87::ClearFlags();
  EXPECT_FALSE(IsSafeDistance(std::numeric_limits<Extended>::quiet_NaN()));
  EXPECT_TRUE(IsSafeDistance(kSafeDistanceLow));
  EXPECT_FALSE(IsSafeDistance(std::nextafter(kSafeDistanceLow, 0.0L)));
  EXPECT_FALSE(IsSafeDistance(std::nextafter(kSafeDistanceHigh, 1e9L)));
  x87::ClearFlags();
}

}  // namespace
}  // namespace velmora
