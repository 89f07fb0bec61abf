// The quantities of a state against values worked out by hand.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "StateBuilders.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/Observables.h"
#include "simulation/TrailStore.h"
#include "simulation/X87.h"

namespace velmora {
namespace {

constexpr Extended kTight = 1e-18L;

std::uint32_t SseFlags() {
  std::uint32_t csr;
  asm volatile("stmxcsr %0" : "=m"(csr) : : "memory");
  return csr & 0x3F;
}

// The corners (+-a, a, +-a), a = 0.212, at rest: the centroid (0, a, 0),
// every corner a * sqrt 2 from it, neighbours 2a apart.
TEST(Observables, TheEasySquareByHand) {
  TaonState st;
  st.TaonCount = 60;
  BuildSquareFigure(st);
  const Extended a = 0.212L;
  st.VeloX[1] = 1;      // K 1/2
  st.VeloY[2] = 2;      // K 2
  st.VeloZ[3] = -3;     // K 9/2
  st.VeloX[4] = st.VeloY[4] = st.VeloZ[4] = 1;  // K 3/2
  const Observables o = ObservablesOf(st);
  EXPECT_EQ(o.present, 4);
  EXPECT_EQ(o.kinetic, 8.5L);
  EXPECT_EQ(o.kineticOfGroup[0], 8.5L);
  EXPECT_EQ(o.kineticOfGroup[1], 0);
  EXPECT_EQ(o.kineticOfGroup[2], 0);
  EXPECT_EQ(o.momentum[0], 2);
  EXPECT_EQ(o.momentum[1], 3);
  EXPECT_EQ(o.momentum[2], -2);
  ASSERT_TRUE(o.centroid && o.radiusOfGyration && o.minDistance);
  EXPECT_NEAR((*o.centroid)[0], 0, kTight);
  EXPECT_NEAR((*o.centroid)[1], a, kTight);
  EXPECT_NEAR((*o.centroid)[2], 0, kTight);
  EXPECT_NEAR(*o.radiusOfGyration, a * std::sqrt(2.0L), kTight);
  EXPECT_NEAR(*o.minDistance, 2 * a, kTight);
}

// One taon in each group: (0,0,0), (3,0,0), (0,4,0), a 3-4-5 triangle.
TEST(Observables, EachGroupKeepsItsOwnKineticEnergy) {
  TaonState st = fixtures::EmptyState();
  fixtures::Place(st, 1, 0, 0, 0);
  fixtures::Place(st, 25, 3, 0, 0);
  fixtures::Place(st, 45, 0, 4, 0);
  st.VeloX[1] = 1;
  st.VeloY[25] = 2;
  st.VeloZ[45] = -2;
  const Observables o = ObservablesOf(st);
  EXPECT_EQ(o.present, 3);
  EXPECT_EQ(o.kinetic, 4.5L);
  EXPECT_EQ(o.kineticOfGroup[0], 0.5L);
  EXPECT_EQ(o.kineticOfGroup[1], 2);
  EXPECT_EQ(o.kineticOfGroup[2], 2);
  EXPECT_EQ(o.momentum[0], 1);
  EXPECT_EQ(o.momentum[1], 2);
  EXPECT_EQ(o.momentum[2], -2);
  EXPECT_NEAR((*o.centroid)[0], 1, kTight);
  EXPECT_NEAR((*o.centroid)[1], 4.0L / 3, kTight);
  // Squared distances from the centroid 25/9, 52/9, 73/9: mean 50/9.
  EXPECT_NEAR(*o.radiusOfGyration, std::sqrt(50.0L) / 3, kTight);
  EXPECT_EQ(*o.minDistance, 3);
}

TEST(Observables, FewTaonsLeaveTheirQuantitiesAbsent) {
  TaonState st = fixtures::EmptyState();
  const Observables none = ObservablesOf(st);
  EXPECT_EQ(none.present, 0);
  EXPECT_EQ(none.kinetic, 0);
  EXPECT_FALSE(none.centroid);
  EXPECT_FALSE(none.radiusOfGyration);
  EXPECT_FALSE(none.minDistance);

  fixtures::Place(st, 60, 1.5L, -2, 7);
  st.VeloY[60] = 4;
  const Observables one = ObservablesOf(st);
  EXPECT_EQ(one.present, 1);
  EXPECT_EQ(one.kineticOfGroup[2], 8);
  EXPECT_EQ(*one.centroid, (std::array<Extended, 3>{1.5L, -2, 7}));
  EXPECT_EQ(*one.radiusOfGyration, 0);
  EXPECT_FALSE(one.minDistance);
}

// An overflow is a value: INF, with no flag left for a later fault test,
// and the flags the caller had raised before are still there, each in its
// own unit.
TEST(Observables, AnOverflowIsAValueNotAFault) {
  TaonState st = fixtures::EmptyState();
  fixtures::Place(st, 1, 0, 0, 0);
  fixtures::Place(st, 2, 1e4000L, 0, 0);
  st.VeloX[1] = 1e3000L;
  InitFloatingPoint();
  std::feclearexcept(FE_ALL_EXCEPT);
  const Observables o = ObservablesOf(st);
  EXPECT_EQ(o.kinetic, std::numeric_limits<Extended>::infinity());
  EXPECT_EQ(*o.minDistance, std::numeric_limits<Extended>::infinity());
  EXPECT_EQ(x87::StatusWord() & 0x3F, 0);
  EXPECT_EQ(SseFlags(), 0u);
  EXPECT_NO_THROW(RaiseIfFaulted());

  volatile Extended zero = 0;
  (void)x87::Pin(zero / zero);  // the caller's own invalid operation
  const std::uint16_t before = x87::StatusWord() & 0x3F;
  ASSERT_NE(before & x87::kInvalid, 0);
  (void)ObservablesOf(st);
  EXPECT_EQ(x87::StatusWord() & 0x3F, before);
  EXPECT_EQ(SseFlags(), 0u);
  EXPECT_THROW(RaiseIfFaulted(), FloatingPointFault);
}

TEST(Observables, TheColumnsAreTheCsvHeadersAfterStep) {
  std::string names;
  for (const ObservableColumn& c : kObservableColumns) names += std::string(",") + c.name;
  EXPECT_EQ(names,
            ",present,kinetic_energy,kinetic_energy_1,kinetic_energy_2,kinetic_energy_3,momentum_x,momentum_y,"
            "momentum_z,centroid_x,centroid_y,centroid_z,radius_of_gyration,min_distance");
}

// A trail of three keeps the three newest points, newest first, and marks
// the points of a taon that was absent when they were taken.
TEST(TrailStore, KeepsTheLastPositionsNewestFirst) {
  TrailStore store(3);
  TaonState st = fixtures::EmptyState();
  fixtures::Place(st, 1, 0, 0, 0);
  for (int k = 1; k <= 5; ++k) {
    st.DisplayX[1] = k;
    st.Present[2] = k == 4 ? 1 : 0;
    store.Add(st);
    EXPECT_EQ(store.Count(), std::min(k, 3));
  }
  EXPECT_EQ(store.At(1, 0).x, 5);
  EXPECT_EQ(store.At(1, 1).x, 4);
  EXPECT_EQ(store.At(1, 2).x, 3);
  EXPECT_TRUE(store.At(1, 2).present);
  EXPECT_FALSE(store.At(2, 0).present);
  EXPECT_TRUE(store.At(2, 1).present);
  store.Clear();
  EXPECT_EQ(store.Count(), 0);
  TrailStore off;
  off.Add(st);
  EXPECT_EQ(off.Count(), 0);
}

}  // namespace
}  // namespace velmora
