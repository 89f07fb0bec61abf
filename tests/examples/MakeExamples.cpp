// Writes the example documents of examples/ with the documents library:
//   velmora-make-examples OUTDIR
// The documents are committed; the examples test runs this again and
// compares the bytes, so the folder always matches what is made here.

#include <cmath>
#include <cstdio>
#include <string>

#include "documents/Document.h"
#include "documents/RecordBuffer.h"
#include "figures/FigureBuilder.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/TaonState.h"

namespace velmora {
namespace {

TaonState EmptyState(Extended dt) {
  TaonState s;
  s.TaonCount = kMaxTaons;
  s.Dt = dt;
  SetEasySquareParameters(s);
  return s;
}

void Place(TaonState& s, int i, Extended x, Extended y, Extended z, Extended vx = 0, Extended vy = 0,
           Extended vz = 0) {
  s.Present[i] = 1;
  s.CoordX[i] = x;
  s.CoordY[i] = y;
  s.CoordZ[i] = z;
  s.VeloX[i] = vx;
  s.VeloY[i] = vy;
  s.VeloZ[i] = vz;
  s.SyncWorkingCopies(i);
}

// The easy square, with a time step that moves it.
TaonState Square() {
  TaonState s = EmptyState(0.001L);
  Place(s, 1, 0.212L, 0.212L, -0.212L);
  Place(s, 2, 0.212L, 0.212L, 0.212L);
  Place(s, 3, -0.212L, 0.212L, 0.212L);
  Place(s, 4, -0.212L, 0.212L, -0.212L);
  return s;
}

// Eight taons of the second group on the corners of a cube whose edge sits
// in the well of the C2 shell: each holds its neighbours at that distance.
TaonState Stable(Extended edge) {
  TaonState s = EmptyState(0.001L);
  const Extended h = edge / 2;
  int i = 21;
  for (int cx = -1; cx <= 1; cx += 2)
    for (int cy = -1; cy <= 1; cy += 2)
      for (int cz = -1; cz <= 1; cz += 2) Place(s, i++, cx * h, cy * h, cz * h);
  return s;
}

// Twelve taons of the first group at rest on a sphere: their mutual pull
// draws them into the centre.
TaonState Collapse(Extended radius) {
  TaonState s = EmptyState(0.001L);
  const Extended g = (1 + std::sqrt(5.0L)) / 2;
  const Extended norm = radius / std::sqrt(1 + g * g);
  const Extended v[12][3] = {{0, 1, g},  {0, -1, g},  {0, 1, -g}, {0, -1, -g}, {1, g, 0},  {-1, g, 0},
                             {1, -g, 0}, {-1, -g, 0}, {g, 0, 1},  {-g, 0, 1},  {g, 0, -1}, {-g, 0, -1}};
  for (int k = 0; k < 12; ++k) Place(s, k + 1, v[k][0] * norm, v[k][1] * norm, v[k][2] * norm);
  return s;
}

// Two groups side by side: a block of first-group taons and a block of
// second-group taons, interleaved on one grid.
TaonState Mixture(Extended spacing) {
  TaonState s = EmptyState(0.001L);
  int first = 1, second = 21;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 2; ++z) {
        const Extended px = (x - 1.5L) * spacing, py = (y - 1) * spacing, pz = (z - 0.5L) * spacing;
        const bool firstGroup = (x + y + z) % 2 == 0;
        Place(s, firstGroup ? first++ : second++, px, py, pz);
      }
  return s;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTDIR [KIND VALUE]\n", argv[0]);
    return 2;
  }
  velmora::InitFloatingPoint();
  const std::string dir = argv[1];
  velmora::RecordBuffer buffer;
  auto write = [&](const char* name, const velmora::TaonState& s) {
    velmora::WriteDocument(dir + "/" + name + ".velm", s, buffer);
  };
  if (argc == 4) {  // exploring: one kind with one value
    const std::string kind = argv[2];
    const velmora::Extended value = std::strtold(argv[3], nullptr);
    if (kind == "stable") write("stable", velmora::Stable(value));
    if (kind == "collapse") write("collapse", velmora::Collapse(value));
    if (kind == "mixture") write("mixture", velmora::Mixture(value));
    return 0;
  }
  write("square", velmora::Square());
  write("stable", velmora::Stable(0.66L));
  write("collapse", velmora::Collapse(1.5L));
  write("mixture", velmora::Mixture(0.66L));
  return 0;
}
