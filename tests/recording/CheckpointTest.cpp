// A checkpoint and a change keep the bytes of the state and the gap bytes
// exactly; a state between steps costs only its committed part.

#include <gtest/gtest.h>

#include <limits>

#include "figures/LatticeFixture.h"
#include "recording/Checkpoints.h"
#include "recording/StateDiff.h"

namespace velmora {
namespace {

constexpr GapBytes kGaps = {0xDE, 0xAD, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0xBE};

// Working copies out of line with the committed values, and values whose
// bits only a byte copy keeps.
TaonState OddState() {
  TaonState st = MakeLatticeFixture();
  st.NextX[1] += 0.25L;
  st.NextVeloZ[60] = -0.0L;
  st.DisplayY[30] = std::numeric_limits<Extended>::quiet_NaN();
  st.CoordZ[12] = std::numeric_limits<Extended>::denorm_min();
  st.Present[5] = 7;
  st.Present[6] = 0;
  st.A2 = -std::numeric_limits<Extended>::infinity();
  return st;
}

TEST(Checkpoint, GivesBackTheStateAndTheGapBytes) {
  for (const TaonState& state : {MakeLatticeFixture(), OddState()}) {
    const Checkpoint c = Checkpoint::Take(3, state, kGaps, StepOptions{});
    TaonState back;
    GapBytes gaps{};
    c.Restore(back, gaps);
    EXPECT_TRUE(IdenticalBits(back, state));
    EXPECT_EQ(gaps, kGaps);
  }
}

TEST(Checkpoint, KeepsOnlyTheWorkingArraysThatDiffer) {
  EXPECT_EQ(Checkpoint::Take(0, MakeLatticeFixture(), kGaps, {}).bytes.size(), kCommittedImageBytes);
  const std::size_t odd = Checkpoint::Take(0, OddState(), kGaps, {}).bytes.size();
  EXPECT_GT(odd, kCommittedImageBytes);
  EXPECT_LT(odd, kCommittedImageBytes + 100);
}

TEST(StateDiff, TurnsOneImageIntoTheOther) {
  const StateImage from = ImageOf(MakeLatticeFixture(), GapBytes{}), to = ImageOf(OddState(), kGaps);
  StateImage image = from;
  StateDiff::Between(from, to).ApplyTo(image);
  EXPECT_EQ(image, to);
  EXPECT_TRUE(StateDiff::Between(to, to).empty());
  EXPECT_LT(StateDiff::Between(from, to).Encoded().size(), 200u);
}

}  // namespace
}  // namespace velmora
