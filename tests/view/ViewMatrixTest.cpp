/*
 * Checks the two matrix builders, which write the same nine RotM members: BuildViewMatrix from the
 * view angles, BuildDeltaMatrix from the increments. Whichever ran last decides what the members
 * hold. The expected matrix is worked out independently, by multiplying three plain axis
 * rotations, and compared within a small tolerance. Further tests cover exact results at zero,
 * angles too large for the processor's sine and cosine, and infinite angles, which raise a fault.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "simulation/FloatingPointFault.h"
#include "view/ViewMatrix.h"

namespace velmora {
namespace {

using Matrix = std::array<std::array<Extended, 3>, 3>;

Matrix Elements(const ViewState& v) {
  return {{{v.RotM11, v.RotM12, v.RotM13},
           {v.RotM21, v.RotM22, v.RotM23},
           {v.RotM31, v.RotM32, v.RotM33}}};
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
  // The braces zero the result, which the innermost loop then adds to.
  Matrix r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
  return r;
}

// Rx(theta) * Ry(psi) * Rz(phi), from the three right-handed axis rotations.
Matrix AxisProduct(Extended theta, Extended psi, Extended phi) {
  // Here cp and sp belong to psi, while cf and sf belong to phi.
  const Extended ct = std::cos(theta), st = std::sin(theta);
  const Extended cp = std::cos(psi), sp = std::sin(psi);
  const Extended cf = std::cos(phi), sf = std::sin(phi);
  const Matrix rx = {{{1, 0, 0}, {0, ct, -st}, {0, st, ct}}};
  const Matrix ry = {{{cp, 0, sp}, {0, 1, 0}, {-sp, 0, cp}}};
  const Matrix rz = {{{cf, -sf, 0}, {sf, cf, 0}, {0, 0, 1}}};
  return Multiply(Multiply(rx, ry), rz);
}

// EXPECT_NEAR compares doubles, so the extended values are narrowed first. The message counts rows
// and columns from 1, as the RotM names do.
void ExpectNear(const Matrix& actual, const Matrix& expected, double tolerance) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(static_cast<double>(actual[i][j]), static_cast<double>(expected[i][j]), tolerance)
          << "RotM" << i + 1 << j + 1;
}

TEST(ViewMatrix, ZeroAnglesGiveTheIdentityExactly) {
  ViewState v;
  v.RotM12 = 7;  // stale values are overwritten
  BuildViewMatrix(v);
  const Matrix identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  // Exact equality works because the sine of 0 is exactly 0 and the cosine exactly 1. A negative
  // zero would also pass, since it compares equal to zero.
  EXPECT_EQ(Elements(v), identity);
  v.RotM33 = 7;
  BuildDeltaMatrix(v);
  EXPECT_EQ(Elements(v), identity);
}

struct Angles {
  Extended theta, psi, phi;
};

class ViewMatrixAngles : public ::testing::TestWithParam<Angles> {};

TEST_P(ViewMatrixAngles, IsTheProductOfTheThreeAxisRotations) {
  const Angles a = GetParam();
  ViewState v;
  v.ViewTheta = a.theta, v.ViewPsi = a.psi, v.ViewPhi = a.phi;
  BuildViewMatrix(v);
  ExpectNear(Elements(v), AxisProduct(a.theta, a.psi, a.phi), 1e-15);
}

TEST_P(ViewMatrixAngles, DeltaBuilderTakesTheIncrementsAndNothingElse) {
  const Angles a = GetParam();
  ViewState v;
  // The view angles differ from the increments in all cases, so a builder that read the wrong
  // triple would miss the expected product.
  v.ViewTheta = 0.3L, v.ViewPsi = -1.1L, v.ViewPhi = 2.2L;
  v.DeltaTheta = a.theta, v.DeltaPsi = a.psi, v.DeltaPhi = a.phi;
  BuildDeltaMatrix(v);
  ExpectNear(Elements(v), AxisProduct(a.theta, a.psi, a.phi), 1e-15);
  ViewState w = v;
  BuildViewMatrix(w);
  ExpectNear(Elements(w), AxisProduct(0.3L, -1.1L, 2.2L), 1e-15);
}

// The first three cases turn about one axis each and so test a single factor. The mixed ones
// depend on the order of multiplication, and the last goes beyond a full turn, in radians.
INSTANTIATE_TEST_SUITE_P(Triples, ViewMatrixAngles,
                         ::testing::Values(Angles{0.5L, 0, 0}, Angles{0, 0.5L, 0},
                                           Angles{0, 0, 0.5L}, Angles{0.3L, -0.7L, 1.9L},
                                           Angles{-2.5L, 3.0L, -0.01L}, Angles{10, 20, 30}));

TEST(ViewMatrix, QuarterTurnAboutY) {
  ViewState v;
  v.ViewPsi = std::numbers::pi_v<long double> / 2;
  BuildViewMatrix(v);
  // With only psi set, RotM13 is its sine and RotM31 the negated sine. RotM22 does not involve psi
  // at all here, so it stays exactly 1.
  EXPECT_NEAR(static_cast<double>(v.RotM13), 1.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(v.RotM31), -1.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(v.RotM11), 0.0, 1e-18);
  EXPECT_EQ(v.RotM22, 1.0L);
}

TEST(ViewMatrix, AngleBeyondTheProcessorsRangeCountsAsSineAndCosineZero) {
  ViewState v;
  // The x87 sine and cosine instructions accept only magnitudes below 2^63, so this is the first
  // value out of range. RotM33 is cos theta * cos psi and vanishes with the cosine.
  v.ViewPsi = 0x1p63L;
  BuildViewMatrix(v);
  EXPECT_EQ(v.RotM11, 0.0L);  // cos psi * cos phi
  EXPECT_EQ(v.RotM13, 0.0L);  // sin psi
  EXPECT_EQ(v.RotM22, 1.0L);  // -0 + cos theta * cos phi
  EXPECT_EQ(v.RotM33, 0.0L);
  v.ViewPsi = 0x1p62L;  // still in range: a real sine and cosine
  BuildViewMatrix(v);
  EXPECT_NE(v.RotM13, 0.0L);
}

TEST(ViewMatrix, InfiniteAngleIsAnInvalidOperation) {
  using Angle = Extended ViewState::*;
  // Going through member pointers puts the infinity into one angle at a time, so each of the three
  // has to raise the fault by itself. Unlike a finite angle out of range, it does not count as
  // zero.
  for (Angle angle : {&ViewState::ViewTheta, &ViewState::ViewPsi, &ViewState::ViewPhi}) {
    ViewState v;
    v.*angle = -std::numeric_limits<Extended>::infinity();
    try {
      BuildViewMatrix(v);
      ADD_FAILURE() << "no fault";
    } catch (const FloatingPointFault& fault) {
      EXPECT_STREQ(fault.what(), "Invalid floating point operation");
    }
  }
  ViewState v;
  v.DeltaPhi = std::numeric_limits<Extended>::infinity();
  BuildViewMatrix(v);  // the view triple is finite
  EXPECT_THROW(BuildDeltaMatrix(v), FloatingPointFault);
}

}  // namespace
}  // namespace velmora
