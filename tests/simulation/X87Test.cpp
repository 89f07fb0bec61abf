// The processor's primitives and the fault rules of checked arithmetic.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "simulation/Checked.h"
#include "simulation/X87.h"

namespace velmora {
namespace {

// Distance in units of the last place between two finite values.
long double UlpDistance(Extended a, Extended b) {
  // Aiming at 2 * a makes nextafter step away from zero for either sign of a. For a = 1 the unit
  // is 2^-63. The first argument must not be 0, since the unit would then be 0 as well.
  return std::fabs(a - b) / std::fabs(std::nextafter(a, 2 * a) - a);
}

TEST(X87, ControlWordIsExtendedPrecisionNearestAllMasked) {
  // The mask keeps the rounding, precision and exception mask fields. 0x3F masks the six
  // exceptions, 0x0300 selects a 64-bit significand, and clear rounding bits mean nearest.
  EXPECT_EQ(x87::ControlWord() & 0x0F3F, 0x033F);
}

TEST(X87, PrimitivesAgreeWithTheLibraryToTheLastBits) {
  for (Extended x : {0.001L, 0.5L, 2.718L, 10.0L, 1e300L}) {
    EXPECT_LE(UlpDistance(x87::Ln(x), std::log(x)), 2) << x;
    // Square root is correctly rounded on both sides, so no difference is allowed, unlike the
    // logarithm with its 2 units.
    EXPECT_LE(UlpDistance(x87::Sqrt(x), std::sqrt(x)), 0) << x;
  }
  for (Extended x : {-1.0L, 0.3L, 1.0L})
    EXPECT_LE(UlpDistance(x87::Exp(x), std::exp(x)), 4) << x;
  // x log2(e) is rounded to 64 bits, so far from 0 the error grows with |x|.
  for (Extended x : {-11000.0L, 700.0L, 11000.0L})
    EXPECT_LE(std::fabs(x87::Exp(x) / std::exp(x) - 1), 1e-15L) << x;
  for (Extended x : {0.1L, 1.0L, 3.0L})
    EXPECT_LE(UlpDistance(x87::Sin(x), std::sin(x)), 2) << x;
  // These results are exact, so they are compared without a tolerance.
  EXPECT_EQ(x87::Ln(1.0L), 0.0L);
  EXPECT_EQ(x87::Exp(0.0L), 1.0L);
  EXPECT_EQ(x87::Cos(0.0L), 1.0L);
}

TEST(X87, SineAndCosineOfHugeArgumentsAreZero) {
  // FSIN and FCOS take arguments below 2^63 in magnitude. From there on the answer is 0 for the
  // cosine too, while 2^62 is still evaluated.
  const Extended two63 = std::ldexp(1.0L, 63);
  EXPECT_EQ(x87::Sin(two63), 0.0L);
  EXPECT_EQ(x87::Cos(-two63), 0.0L);
  EXPECT_EQ(x87::Sin(1e30L), 0.0L);
  EXPECT_NE(x87::Sin(std::ldexp(1.0L, 62)), 0.0L);
}

TEST(X87, RoundingHalvesToEven) {
  // Rounding halves away from zero would give 101 for the first value and -3 for the third.
  EXPECT_EQ(x87::RoundToInt64(100.5L), 100);
  EXPECT_EQ(x87::RoundToInt64(101.5L), 102);
  EXPECT_EQ(x87::RoundToInt64(-2.5L), -2);
  EXPECT_EQ(x87::RoundToInt64(2.6L), 3);
}

// Turns a fault into its text so that a table can compare it. Any other exception passes through
// and fails the test.
std::string FaultOf(const std::function<void()>& f) {
  x87::ClearFlags();  // a unit of work starts with clear flags
  try {
    f();
  } catch (const FloatingPointFault& e) {
    return e.what();
  }
  return "no fault";
}

TEST(Checked, FaultsNameTheFirstFaultingOperation) {
  // big * big would be 1e8000, far past the largest Extended. In the exp case with 12000, the
  // product with log2(e) is about 17312, harmless in itself but above the exponent limit of 16384,
  // so the overflow waits for the scaling.
  const Checked zero = 0.0L, one = 1.0L, big = 1e4000L;
  const Extended inf = std::numeric_limits<Extended>::infinity();
  struct Case {
    const char* what;
    std::function<void()> run;
    std::string message;
  } cases[] = {
      {"ln 0", [&] { Ln(zero); }, kZeroDivideText},
      {"ln of a negative", [&] { Ln(-one); }, kInvalidOperationText},
      {"x / 0", [&] { (void)(one / zero); }, kZeroDivideText},
      {"0 / 0", [&] { (void)(zero / zero); }, kInvalidOperationText},
      {"product overflow", [&] { (void)(big * big); }, kOverflowText},
      // exp overflows in its first multiply before meeting inf - inf
      {"exp of a huge argument", [&] { Exp(Checked(1e4930L)); }, kOverflowText},
      {"exp overflowing in its scaling", [&] { Exp(Checked(12000.0L)); }, kOverflowText},
      {"exp of infinity", [&] { Exp(Checked(inf)); }, kInvalidOperationText},
      {"power of zero", [&] { Power(zero, Checked(-2.0L)); }, kZeroDivideText},
      {"inf * 0", [&] { (void)(Checked(inf) * zero); }, kInvalidOperationText},
      {"rounding out of range", [&] { RoundToInt64(Checked(1e19L)); }, kInvalidOperationText},
      {"sqrt of a negative", [&] { Sqrt(-one); }, kInvalidOperationText},
  };
  for (const Case& c : cases) EXPECT_EQ(FaultOf(c.run), c.message) << c.what;
}

TEST(Checked, UnderflowDenormalsAndInexactAreNoFaults) {
  EXPECT_EQ(FaultOf([] {
              // e^-20000 is about 1e-8686 and becomes 0. Half of the smallest denormal is a tie
              // that rounds to the even neighbour, 0, whereas twice that denormal can be
              // represented.
              EXPECT_EQ(Value(Exp(Checked(-20000.0L))), 0.0L);
              const Checked tiny = std::numeric_limits<Extended>::denorm_min();
              EXPECT_EQ(Value(tiny * Checked(0.5L)), 0.0L);
              EXPECT_GT(Value(tiny + tiny), 0.0L);
              (void)(Checked(1.0L) / Checked(3.0L));
            }),
            "no fault");
}

TEST(Checked, AgreesBitForBitWithUncheckedArithmetic) {
  for (Extended base : {0.03L, 0.97L, 1.0L, 1.3L, 17.5L}) {
    for (Extended e : {-2.0L, -1.0L, 18.0L, 20.0L, 0.37L}) {
      // Checking may watch the flags but must not change how a result is rounded, hence a
      // comparison of bits.
      EXPECT_TRUE(SameBits(Power(base, e), Value(Power(Checked(base), Checked(e)))));
    }
  }
}

TEST(Checked, AFaultLeavesTheFlagsClear) {
  EXPECT_THROW(Ln(Checked(0.0L)), FloatingPointFault);
  // The processor's exception flags stay set until cleared, so a leftover one could be charged to
  // the next checked operation.
  EXPECT_EQ(x87::StatusWord() & x87::kFaultFlags, 0);
}

}  // namespace
}  // namespace velmora
