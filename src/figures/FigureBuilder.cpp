#include "FigureBuilder.h"

#include "SpiralChain.h"
#include "simulation/Checked.h"

namespace velmora {
namespace {

// pi/3 to the nearest extended value.
constexpr Extended kPiThird = 1.0471975511965977461L;

WorkPoint DisplayPoint(const TaonState& t, int n) {
  return {t.DisplayX[n], t.DisplayY[n], t.DisplayZ[n]};
}

void SetDisplayPoint(TaonState& t, int n, Extended x, Extended y, Extended z) {
  t.DisplayX[n] = x;
  t.DisplayY[n] = y;
  t.DisplayZ[n] = z;
}

Extended Divide(Extended a, Extended b, Extended lambda) { return (b * lambda + a) / (1.0L + lambda); }

void BuildSpiral(TaonState& t) {
  // Equilateral triangle of side 1: height, circumradius; the apex height
  // of the seed's two tetrahedra; the ratio that takes a median's midpoint
  // to the centroid (0.5 up to the last bits).
  const Extended h = Sqrt(1.0L - 0.5L * 0.5L);
  const Extended R = 0.5L / Sin(kPiThird);
  const Extended s = Sqrt(h * h - 0.5L * 0.5L);
  const Extended lambda = (h - R) / R;

  SetDisplayPoint(t, 1, 0, 0, 0);
  SetDisplayPoint(t, 2, 1, 0, 0);
  SetDisplayPoint(t, 3, 0.5L, 0, h);
  SetDisplayPoint(t, 4, 0.5L, s, h - R);
  SetDisplayPoint(t, 5, 0.5L, -s, h - R);

  WorkingPoints w;
  for (const GrowthStep& step : kSpiralGrowth) {
    w.A = DisplayPoint(t, step.A);
    w.B = DisplayPoint(t, step.B);
    SectionPoint(w, 1);
    const WorkPoint midpoint = w.S;
    w.A = midpoint;
    w.B = DisplayPoint(t, step.C);
    SectionPoint(w, static_cast<double>(lambda));
    const WorkPoint centroid = w.S;
    const WorkPoint d = DisplayPoint(t, step.D);
    SetDisplayPoint(t, step.N, centroid.X * 2.0L - d.X, centroid.Y * 2.0L - d.Y,
                    centroid.Z * 2.0L - d.Z);
  }
}

void BuildEasySquare(TaonState& t) {
  SetDisplayPoint(t, 1, 0.212L, 0.212L, -0.212L);
  SetDisplayPoint(t, 2, 0.212L, 0.212L, 0.212L);
  SetDisplayPoint(t, 3, -0.212L, 0.212L, 0.212L);
  SetDisplayPoint(t, 4, -0.212L, 0.212L, -0.212L);

  SetEasySquareParameters(t);

  for (int i = 1; i <= 4; ++i) {
    t.Present[i] = 1;
    t.VeloX[i] = 0;
    t.VeloY[i] = 0;
    t.VeloZ[i] = 0;
    // The corners were placed in the Display arrays; they become the
    // committed positions, and every working copy follows.
    t.CoordX[i] = t.DisplayX[i];
    t.CoordY[i] = t.DisplayY[i];
    t.CoordZ[i] = t.DisplayZ[i];
    t.SyncWorkingCopies(i);
  }
}

}  // namespace

void SetEasySquareParameters(TaonState& t) {
  t.A1 = 1.0L;
  t.B1 = 2.718L;
  t.A2 = 1.0L;
  t.B2 = 0.3L;
  t.C2 = 0.671L;
  t.D2 = 1.2L;
  t.A3 = 1.0L;
  t.B3 = 0.3L;
  t.C3 = 0.671L;
  t.D3 = 1.2L;
}

void SectionPoint(WorkingPoints& w, double lambda) {
  const Extended l = lambda;
  w.S.X = Divide(w.A.X, w.B.X, l);
  w.S.Y = Divide(w.A.Y, w.B.Y, l);
  w.S.Z = Divide(w.A.Z, w.B.Z, l);
}

void BuildFigure(TaonState& taons, bool PictureMode, std::int32_t FigureKind) {
  // A fixed count: the whole display array, whatever TaonCount says.
  for (int i = 1; i <= kMaxTaons; ++i) SetDisplayPoint(taons, i, 0, 0, 0);
  if (PictureMode) {
    if (FigureKind == kSpiralFigure) BuildSpiral(taons);
    return;
  }
  BuildEasySquare(taons);
}

void BuildSquareFigure(TaonState& taons) { BuildFigure(taons, /*PictureMode=*/false, kSpiralFigure); }

}  // namespace velmora
