// The time t of a run: the sum of Dt over the steps done, through changes
// of Dt, a run again from a past step, and a new state.

#include <gtest/gtest.h>

#include "simulation/RunClock.h"

namespace velmora {
namespace {

TEST(RunClock, SumsDtOverTheStepsDoneThroughItsChanges) {
  RunClock clock;
  clock.Reset(0.5L);
  EXPECT_EQ(clock.TimeAt(0), 0);
  for (std::int32_t n = 1; n <= 4; ++n) clock.Stepped(n, 0.5L);
  for (std::int32_t n = 5; n <= 6; ++n) clock.Stepped(n, 2.0L);
  clock.Stepped(7, 0.5L);
  EXPECT_EQ(clock.TimeAt(3), 1.5L);
  EXPECT_EQ(clock.TimeAt(4), 2.0L);
  EXPECT_EQ(clock.TimeAt(6), 6.0L);
  EXPECT_EQ(clock.TimeAt(7), 6.5L);
  // Steps not yet heard of are taken at the last Dt.
  EXPECT_EQ(clock.TimeAt(9), 7.5L);
}

TEST(RunClock, ARunFromAPastStepReplacesTheStepsAfterIt) {
  RunClock clock;
  clock.Reset(1.0L);
  for (std::int32_t n = 1; n <= 10; ++n) clock.Stepped(n, n <= 5 ? 1.0L : 3.0L);
  EXPECT_EQ(clock.TimeAt(10), 5 + 15);
  // Back at step 2, the run goes on at 0.25.
  for (std::int32_t n = 3; n <= 4; ++n) clock.Stepped(n, 0.25L);
  EXPECT_EQ(clock.TimeAt(4), 2.5L);
  clock.Stepped(1, 4.0L);
  EXPECT_EQ(clock.TimeAt(2), 8.0L);
  clock.Reset(0.125L);
  EXPECT_EQ(clock.TimeAt(8), 1.0L);
}

}  // namespace
}  // namespace velmora
