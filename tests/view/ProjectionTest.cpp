/*
 * Checks the way from a point in space to a stored pixel: the view matrix rotates it, the rotated
 * x and z are scaled, and pan and centre are added before rounding. Rounding sends halves to the
 * even neighbour, and the low 32 bits are stored. Values that overflow or cannot be rounded must
 * raise a fault and leave the stored pixel alone. The last tests cover the rule that derives the
 * centre from the size of the area.
 */
#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <string>

#include "ViewFixtures.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/X87.h"
#include "view/Projection.h"

namespace velmora {
namespace {

struct Screen {
  std::int32_t X, Y;
  bool operator==(const Screen&) const = default;
};

// Uses the matrix already in the view, so a test that changes the view angles must call
// BuildViewMatrix first.
Screen Project(ViewState& v, Extended x, Extended y, Extended z, int i = 1) {
  ProjectPoint(v, i, RotatePoint(v, x, y, z));
  return {v.ScreenX[i], v.ScreenY[i]};
}

std::string FaultOf(ViewState& v, Extended x, Extended y, Extended z) {
  try {
    Project(v, x, y, z);
  } catch (const FloatingPointFault& fault) {
    return fault.what();
  }
  // A text no fault carries, so a missing fault fails the comparison with a readable message.
  return "no fault";
}

TEST(Projection, IdentityViewPutsTheAxesOnScreen) {
  ViewState v = fixtures::StartView(352, 92);
  EXPECT_EQ(Project(v, 1, 0, 0), (Screen{412, 92}));  // x to the right
  EXPECT_EQ(Project(v, 0, 0, 1), (Screen{352, 152}));  // z downwards
  EXPECT_EQ(Project(v, 0, 5, 0), (Screen{352, 92}));  // y is the viewing direction
  // One unit is 60 pixels here: 352 - 30 = 322 and 92 - 60 = 32, while y = 3 has no effect.
  EXPECT_EQ(Project(v, -0.5L, 3, -1), (Screen{322, 32}));
}

TEST(Projection, ScaleAndPanApplyAfterTheRotation) {
  ViewState v = fixtures::StartView(100, 50);
  v.Scale = 30;
  v.PanX = -5;
  v.PanY = 10;
  // Half of Scale is 15 pixels per unit: x is 100 + 2 * 15 - 5 = 125, y is 50 - 15 + 10 = 45. The
  // pan is in pixels and is not scaled.
  EXPECT_EQ(Project(v, 2, 0, -1), (Screen{125, 45}));
}

TEST(Projection, QuarterTurnAboutYMovesZRightAndXUp) {
  ViewState v = fixtures::StartView(352, 92);
  v.ViewPsi = std::numbers::pi_v<long double> / 2;
  BuildViewMatrix(v);
  EXPECT_EQ(Project(v, 0, 0, 1), (Screen{412, 92}));
  EXPECT_EQ(Project(v, 1, 0, 0), (Screen{352, 32}));
}

TEST(Projection, RotationUsesTheUnrotatedValuesForAllThreeResults) {
  ViewState v = fixtures::StartView();
  v.ViewTheta = std::numbers::pi_v<long double> / 2;  // y -> z, z -> -y
  BuildViewMatrix(v);
  // Three different inputs expose a rotation that overwrites y before z is computed from it: z
  // would then come out as -3 instead of 2.
  const RotatedPoint p = RotatePoint(v, 1, 2, 3);
  EXPECT_EQ(p.X, 1.0L);
  EXPECT_NEAR(static_cast<double>(p.Y), -3.0, 1e-17);
  EXPECT_NEAR(static_cast<double>(p.Z), 2.0, 1e-17);
}

struct Tie {
  std::int32_t center;
  Extended pan;
  std::int32_t expected;
};

class ProjectionTies : public ::testing::TestWithParam<Tie> {};

TEST_P(ProjectionTies, HalvesGoToTheEvenNeighbour) {
  const Tie t = GetParam();
  ViewState v = fixtures::StartView(t.center, t.center);
  v.PanX = t.pan;
  v.PanY = t.pan;
  EXPECT_EQ(Project(v, 0, 0, 0), (Screen{t.expected, t.expected}));
}

// Centre and pan are summed before rounding: 100 - 0.5 = 99.5 goes up to 100, and -101 - 0.5 =
// -101.5 goes down to -102.
INSTANTIATE_TEST_SUITE_P(Rounding, ProjectionTies,
                         ::testing::Values(Tie{100, 0.5L, 100}, Tie{101, 0.5L, 102},
                                           Tie{100, -0.5L, 100}, Tie{-100, -0.5L, -100},
                                           Tie{-101, -0.5L, -102}, Tie{0, 0.4999L, 0},
                                           Tie{0, 0.5001L, 1}));

TEST(Projection, TieReachedThroughTheScaledOffset) {
  ViewState v = fixtures::StartView(100, 101);
  v.Scale = 1;  // x' = 1 gives half a pixel
  EXPECT_EQ(Project(v, 1, 0, 1), (Screen{100, 102}));
}

TEST(Projection, StoresTheLowThirtyTwoBitsOfTheRoundedPosition) {
  ViewState v = fixtures::StartView(0, 5);
  v.PanX = 4294967296.0L + 7;  // 2^32 + 7
  v.PanY = 3000000000.0L;
  // 3000000005 does not fit a signed 32-bit value, so its low bits read as 3000000005 - 2^32 =
  // -1294967291.
  EXPECT_EQ(Project(v, 0, 0, 0), (Screen{7, static_cast<std::int32_t>(3000000005LL - 4294967296LL)}));
  // Needs the 64-bit mantissa of the extended type: a double would lose the 1 and the low 32 bits
  // would be 0, not -1.
  v.PanX = -0x1p62L - 1;
  EXPECT_EQ(Project(v, 0, 0, 0).X, -1);
}

TEST(Projection, FaultsNameTheFirstFaultingOperation) {
  ViewState v = fixtures::StartView();
  v.PanX = 0x1p63L;  // rounds outside the 64-bit range
  EXPECT_EQ(FaultOf(v, 0, 0, 0), "Invalid floating point operation");

  v = fixtures::StartView();
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  EXPECT_EQ(FaultOf(v, 0, 0, nan), "Invalid floating point operation");

  v = fixtures::StartView();
  v.Scale = 1e4000L;
  EXPECT_EQ(FaultOf(v, 1e4000L, 0, 0), "Floating point overflow");
  // The x offset overflows before the NaN in y's pan reaches the rounding.
  v.PanY = nan;
  // Shows the order of work: x is scaled before y is rounded, so its overflow is the fault
  // reported.
  EXPECT_EQ(FaultOf(v, 1e4000L, 0, 0), "Floating point overflow");

  v = fixtures::StartView();
  v.RotM12 = 1e4000L;  // the rotation itself overflows
  EXPECT_EQ(FaultOf(v, 0, 1e4000L, 0), "Floating point overflow");
}

TEST(Projection, FaultLeavesTheScreenEntryAsItWas) {
  ViewState v = fixtures::StartView();
  v.ScreenX[1] = 11;
  v.ScreenY[1] = 22;
  v.PanY = std::numeric_limits<Extended>::infinity();
  // Only y is at fault here, yet the x entry must stay too: both coordinates have to be rounded
  // before either is stored.
  EXPECT_THROW(Project(v, 1, 0, 0), FloatingPointFault);
  EXPECT_EQ(v.ScreenX[1], 11);
  EXPECT_EQ(v.ScreenY[1], 22);
}

struct Centre {
  int width, top;
  std::int32_t x, y;
};

class CentreRule : public ::testing::TestWithParam<Centre> {};

TEST_P(CentreRule, HalvesTheAreaRoundingToEven) {
  const Centre c = GetParam();
  ViewState v;
  ApplyCentreRule(v, c.width, c.top);
  EXPECT_EQ(v.CenterX, c.x);
  EXPECT_EQ(v.CenterY, c.y);
}

// 703 / 2 = 351.5 gives 352 and 185 / 2 = 92.5 gives 92, both even. The same holds below zero: -3
// / 2 = -1.5 gives -2.
INSTANTIATE_TEST_SUITE_P(Sizes, CentreRule,
                         ::testing::Values(Centre{703, 185, 352, 92}, Centre{702, 184, 351, 92},
                                           Centre{701, 187, 350, 94}, Centre{0, 1, 0, 0},
                                           Centre{1, -3, 0, -2}));

TEST(CentreRule, IgnoresFlagsLeftRaisedByEarlierCode) {
  // Volatile keeps the division at run time; folded by the compiler, it would raise no flag.
  volatile Extended zero = 0;
  volatile Extended nan = zero / zero;  // leaves the invalid flag raised
  (void)nan;
  ASSERT_NE(x87::StatusWord() & x87::kInvalid, 0);
  ViewState v;
  EXPECT_NO_THROW(ApplyCentreRule(v, 703, 185));
  EXPECT_EQ(v.CenterX, 352);
  // Clears the flag raised above, so that it does not reach the tests that run after this one.
  x87::ClearFlags();
}

}  // namespace
}  // namespace velmora
