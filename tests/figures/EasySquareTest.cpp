/*
 * Checks the square that the figure builder writes into a state: taons 1 to 4 at rest on fixed
 * corners, plus ten force parameters. The tests start from a filled 60-taon state, so a missed
 * write leaves a value that differs from the wanted one. One test pins the written values, the
 * next pins everything that must stay, and the last builds again on its own result.
 */
#include <gtest/gtest.h>

#include "FigureFixtures.h"
#include "figures/FigureBuilder.h"

namespace velmora {
namespace {

struct Corner {
  Extended X, Y, Z;
};
// Neighbouring corners differ by 0.424 in one coordinate, so taons 1 to 4 go round the square in
// order, in the plane Y = 0.212. Entry i - 1 belongs to taon i.
constexpr Corner kCorners[4] = {
    {0.212L, 0.212L, -0.212L},
    {0.212L, 0.212L, 0.212L},
    {-0.212L, 0.212L, 0.212L},
    {-0.212L, 0.212L, -0.212L},
};

TEST(EasySquare, TaonsOneToFourAtRestWithTheFixedParameters) {
  const TaonState before = fixtures::SixtyTaonState();
  TaonState t = before;
  for (int i = 1; i <= 4; ++i) t.Present[i] = 0;  // absent before: the square makes them present
  BuildSquareFigure(t);

  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const Corner& c = kCorners[i - 1];
    EXPECT_TRUE(t.IsPresent(i));
    EXPECT_TRUE(SameBits(t.DisplayX[i], c.X) && SameBits(t.DisplayY[i], c.Y) &&
                SameBits(t.DisplayZ[i], c.Z));
    EXPECT_TRUE(SameBits(t.CoordX[i], c.X) && SameBits(t.CoordY[i], c.Y) &&
                SameBits(t.CoordZ[i], c.Z));
    EXPECT_TRUE(SameBits(t.NextX[i], c.X) && SameBits(t.NextY[i], c.Y) &&
                SameBits(t.NextZ[i], c.Z));
    for (Extended v : {t.VeloX[i], t.VeloY[i], t.VeloZ[i], t.NextVeloX[i], t.NextVeloY[i],
                       t.NextVeloZ[i]})
      EXPECT_TRUE(SameBits(v, 0.0L));
  }
  // The fixture holds 11 to 34 in these fields, so none matches unless the build sets it. Both
  // lists must keep the same order.
  const Extended params[] = {t.A1, t.B1, t.A2, t.B2, t.C2, t.D2, t.A3, t.B3, t.C3, t.D3};
  const Extended wanted[] = {1, 2.718L, 1, 0.3L, 0.671L, 1.2L, 1, 0.3L, 0.671L, 1.2L};
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(SameBits(params[k], wanted[k])) << k;
  EXPECT_TRUE(SameBits(t.Dt, before.Dt));
}

TEST(EasySquare, LeavesTaonsFiveToSixtyButClearsTheirDisplayEntries) {
  const TaonState before = fixtures::SixtyTaonState();
  TaonState t = before;
  BuildSquareFigure(t);

  // Everything of taons 5..60 but the display entries, and the counters,
  // are as they were: rebuild the expectation from `before` with only the
  // square's own writes applied.
  TaonState expected = before;
  // Clear the whole arrays before the loop puts entries 1 to 4 back; the other order would wipe
  // the square.
  expected.DisplayX.Fill(0);
  expected.DisplayY.Fill(0);
  expected.DisplayZ.Fill(0);
  for (int i = 1; i <= 4; ++i) {
    // Copied from the result, so a wrong corner passes here; the test above is the one that pins
    // the values.
    expected.Present[i] = t.Present[i];
    expected.CoordX[i] = t.CoordX[i], expected.CoordY[i] = t.CoordY[i], expected.CoordZ[i] = t.CoordZ[i];
    expected.VeloX[i] = t.VeloX[i], expected.VeloY[i] = t.VeloY[i], expected.VeloZ[i] = t.VeloZ[i];
    expected.NextX[i] = t.NextX[i], expected.NextY[i] = t.NextY[i], expected.NextZ[i] = t.NextZ[i];
    expected.NextVeloX[i] = t.NextVeloX[i], expected.NextVeloY[i] = t.NextVeloY[i];
    expected.NextVeloZ[i] = t.NextVeloZ[i];
    expected.DisplayX[i] = t.DisplayX[i], expected.DisplayY[i] = t.DisplayY[i];
    expected.DisplayZ[i] = t.DisplayZ[i];
  }
  expected.A1 = t.A1, expected.B1 = t.B1, expected.A2 = t.A2, expected.B2 = t.B2;
  expected.C2 = t.C2, expected.D2 = t.D2, expected.A3 = t.A3, expected.B3 = t.B3;
  expected.C3 = t.C3, expected.D3 = t.D3;
  EXPECT_TRUE(IdenticalBits(t, expected));
  EXPECT_EQ(t.TaonCount, 60);
  EXPECT_EQ(t.StepCount, 1234);
}

TEST(EasySquare, IgnoresTheFigureKindAndASecondBuildChangesNothing) {
  TaonState once = fixtures::SixtyTaonState();
  BuildFigure(once, false, kSpiralFigure);
  TaonState twice = once;
  BuildFigure(twice, false, 0);
  EXPECT_TRUE(IdenticalBits(once, twice));
}

}  // namespace
}  // namespace velmora
