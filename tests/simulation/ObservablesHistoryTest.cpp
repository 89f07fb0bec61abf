// The quantities over a run: kept in step order, thinned under the cap,
// computed only while watched.

#include <gtest/gtest.h>

#include <vector>

#include "StateBuilders.h"
#include "simulation/ObservablesHistory.h"

namespace velmora {
namespace {

std::vector<long long> Steps(const ObservablesHistory& h) {
  std::vector<long long> steps;
  for (const ObservablesSample& s : h.Samples()) steps.push_back(s.step);
  return steps;
}

Observables WithPresent(int present) {
  Observables o;
  o.present = present;
  return o;
}

TEST(ObservablesHistory, OfferComputesOnlyWhileWatched) {
  TaonState st = fixtures::EmptyState();
  fixtures::Place(st, 1, 0, 0, 0);
  fixtures::Place(st, 2, 3, 4, 0);
  ObservablesHistory h;
  int changes = 0;
  h.SetListener([&] { ++changes; });
  h.Offer(0, st);
  EXPECT_TRUE(h.Samples().empty());
  EXPECT_EQ(changes, 0);
  h.SetWatched(true);
  h.Offer(1, st);
  ASSERT_EQ(h.Samples().size(), 1u);
  EXPECT_EQ(h.Samples()[0].step, 1);
  EXPECT_EQ(h.Samples()[0].values.present, 2);
  EXPECT_EQ(*h.Samples()[0].values.minDistance, 5);
  EXPECT_EQ(changes, 1);
}

// Past the cap every second sample goes and the spacing doubles; the newest
// sample stays, and later offers keep to the new spacing.
TEST(ObservablesHistory, ThinsToEverySecondSamplePastTheCap) {
  ObservablesHistory h(4);
  h.SetWatched(true);
  for (long long step = 0; step <= 4; ++step) h.Append(step, WithPresent(static_cast<int>(step)));
  EXPECT_EQ(Steps(h), (std::vector<long long>{0, 2, 4}));
  EXPECT_EQ(h.Spacing(), 2);
  EXPECT_EQ(h.Samples()[1].values.present, 2);
  EXPECT_FALSE(h.Wants(5));
  EXPECT_TRUE(h.Wants(6));
  const TaonState st = fixtures::EmptyState();
  for (long long step = 5; step <= 8; ++step) h.Offer(step, st);
  EXPECT_EQ(Steps(h), (std::vector<long long>{0, 4, 8}));
  EXPECT_EQ(h.Spacing(), 4);
}

// Memory stays bounded over a long run and the record spans all of it.
TEST(ObservablesHistory, StaysUnderTheCapOverALongRun) {
  ObservablesHistory h(1000);
  h.SetWatched(true);
  const TaonState st = fixtures::EmptyState();
  for (long long step = 0; step <= 100000; ++step) h.Offer(step, st);
  EXPECT_LE(h.Samples().size(), 1000u);
  EXPECT_GE(h.Samples().size(), 500u);
  EXPECT_EQ(h.Samples().front().step, 0);
  EXPECT_GE(h.Samples().back().step, 100000 - h.Spacing());
}

// A step at or before the last one: the run went on from an earlier step,
// and the samples after it no longer belong to it.
TEST(ObservablesHistory, AnEarlierStepDropsTheLaterSamples) {
  ObservablesHistory h;
  for (long long step : {0, 1, 2, 3, 4}) h.Append(step, WithPresent(1));
  h.Append(2, WithPresent(7));
  EXPECT_EQ(Steps(h), (std::vector<long long>{0, 1, 2}));
  EXPECT_EQ(h.Samples().back().values.present, 7);
}

TEST(ObservablesHistory, ClearForgetsTheSamplesAndTheSpacing) {
  ObservablesHistory h(2);
  for (long long step : {0, 1, 2}) h.Append(step, WithPresent(1));
  ASSERT_EQ(h.Spacing(), 2);
  int changes = 0;
  h.SetListener([&] { ++changes; });
  h.Clear();
  EXPECT_TRUE(h.Samples().empty());
  EXPECT_EQ(h.Spacing(), 1);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace velmora
