// The view commands on the view state alone: the start values, zoom,
// slider, pans, the mouse-drag arithmetic and a fault that leaves the member
// as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "simulation/FloatingPointFault.h"
#include "view/ViewCommands.h"

namespace velmora {
namespace {

// All three arguments have the same type, so a swapped pair compiles unnoticed: the order is
// angle, scale, pan. The other members keep their defaults.
ViewState Steps(Extended angle, Extended scale, Extended pan) {
  ViewState v;
  v.AngleStep = angle;
  v.ScaleStep = scale;
  v.PanStep = pan;
  return v;
}

TEST(ViewCommands, ZoomOutSubtractsAboveNineStepsAndDividesBelow) {
  struct Case {
    Extended scale, expected;
  };
  // With a step of 10 the limit is 90, and 90 itself still subtracts. Subtracting takes three
  // steps, 120 to 90, while below the limit the scale is divided by ten, 89 to 8.9, so it does not
  // reach zero or turn negative.
  for (const Case c : {Case{120, 90}, Case{90, 60}, Case{89, 8.9L}, Case{5, 0.5L}}) {
    ViewState v = Steps(0.01L, 10, 1);
    v.Scale = c.scale;
    ZoomOut(v);
    EXPECT_EQ(v.Scale, c.expected) << static_cast<double>(c.scale);
  }
  ViewState v = Steps(0.01L, 10, 1);
  // A NaN passes through without a fault.
  v.Scale = std::numeric_limits<Extended>::quiet_NaN();
  ZoomOut(v);
  EXPECT_TRUE(std::isnan(v.Scale));
}

TEST(ViewCommands, SliderSetsBothStepsAndIgnoresPositionsOffTheScale) {
  ViewState v = Steps(0, 0, 0);
  SetAmplitude(v, 10);
  EXPECT_EQ(v.AngleStep, 2.0L);
  EXPECT_EQ(v.ScaleStep, 50.0L);
  SetAmplitude(v, 0);
  EXPECT_EQ(v.AngleStep, 0.0005L);
  SetAmplitude(v, 11);
  SetAmplitude(v, -1);
  // Still the value of position 0: neither 11 nor -1 was clamped to an end of the slider.
  EXPECT_EQ(v.ScaleStep, 0.5L);
}

TEST(ViewCommands, PansAndMoveToCentre) {
  ViewState v = Steps(0, 0, 7);
  PanBy(v, -1, 0);
  PanBy(v, 0, 1);
  EXPECT_EQ(v.PanX, -7);
  EXPECT_EQ(v.PanY, 7);
  // Moved off 120 first, so the reset of the scale can be seen.
  v.Scale = 3;
  MoveToCentre(v);
  EXPECT_EQ(v.Scale, 120);
  EXPECT_EQ(v.PanX, 0);
  EXPECT_EQ(v.PanY, 0);
}

TEST(ViewCommands, LeftDragTurnsPhiAgainstXAndThetaWithY) {
  ViewState v = Steps(0.5L, 2, 1);
  PressAt(v, /*right=*/false, 10, 10);
  DragTo(v, false, 7, 14);
  // Three pixels left give (10 - 7) * 0.5 and four down give (14 - 10) * 0.5. DragTo only fills
  // the increments; the view angles move when TurnByDrag adds them.
  EXPECT_EQ(v.DeltaPhi, 1.5L);
  EXPECT_EQ(v.DeltaTheta, 2.0L);
  EXPECT_EQ(v.DeltaPsi, 0);
  TurnByDrag(v, false);
  EXPECT_EQ(v.ViewPhi, 1.5L);
  EXPECT_EQ(v.ViewTheta, 2.0L);
}

TEST(ViewCommands, RightDragTurnsPsiAndZooms) {
  ViewState v = Steps(0.5L, 2, 1);
  v.Scale = 100;
  PressAt(v, /*right=*/true, 10, 10);
  PressAt(v, false, 50, 50);  // the left press does not move the right one
  DragTo(v, true, 12, 7);
  // Measured from the right press at (10, 10): (10 - 12) * 0.5 = -1 for psi, and 100 + (10 - 7) *
  // 2 = 106 for the scale. The zoom takes effect in DragTo, without waiting for TurnByDrag.
  EXPECT_EQ(v.DeltaPsi, -1.0L);
  EXPECT_EQ(v.Scale, 106);
  TurnByDrag(v, true);
  EXPECT_EQ(v.ViewPsi, -1.0L);
  EXPECT_EQ(v.ViewPhi, 0);
}

TEST(ViewCommands, RotationPadStepsOneIncrement) {
  ViewState v = Steps(0.25L, 1, 1);
  // StepIncrement only sets up the increment, here -1 * 0.25; TurnByIncrement then applies it to
  // the view angle.
  StepIncrement(v, Rotation::Psi, -1);
  TurnByIncrement(v, Rotation::Psi);
  EXPECT_EQ(v.ViewPsi, -0.25L);
  EXPECT_EQ(v.DeltaTheta, 0);
  ClearIncrements(v);
  EXPECT_EQ(v.DeltaPsi, 0);
}

TEST(ViewCommands, StartValuesLeaveNoTurnPending) {
  ViewState v = Steps(0.5L, 7, 2);
  v.Scale = 9;
  v.DeltaTheta = 0.1L;
  v.DeltaPhi = -0.3L;
  StartView(v);
  EXPECT_EQ(v.Scale, 120.0L);
  EXPECT_EQ(v.DeltaTheta, 0);
  EXPECT_EQ(v.DeltaPhi, 0);
  // The matrix of no turn.
  EXPECT_EQ(v.RotM11, 1.0L);
  EXPECT_EQ(v.RotM22, 1.0L);
  EXPECT_EQ(v.RotM33, 1.0L);
  EXPECT_EQ(v.RotM12, 0);
  EXPECT_EQ(v.AngleStep, 0.5L);  // the steps wait for SetStartSteps
  SetStartSteps(v);
  EXPECT_EQ(v.PanStep, 5.0L);
  EXPECT_EQ(v.ScaleStep, 3.0L);
  EXPECT_EQ(v.AngleStep, 0.01L);
}

TEST(ViewCommands, AnOverflowThrowsAndKeepsTheValue) {
  // The step has to be huge as well: a small one added to the largest value would be rounded away
  // and raise no overflow.
  ViewState v = Steps(0, std::numeric_limits<Extended>::max(), 1);
  v.Scale = std::numeric_limits<Extended>::max();
  EXPECT_THROW(ZoomIn(v), FloatingPointFault);
  EXPECT_EQ(v.Scale, std::numeric_limits<Extended>::max());
}

}  // namespace
}  // namespace velmora
