// Writes a document of sixty taons at rest, for the end-to-end tests: a
// grid of seven columns and nine rows facing the viewer, so every taon has
// a square of its own on the screen: velmora-e2e-document PATH [faulty]
// With "faulty", taon 1 sits at x = 1e30, which no drawing of the scene
// survives.

#include <cstdio>
#include <cstring>

#include "AppFixture.h"
#include "documents/Document.h"
#include "documents/RecordBuffer.h"
#include "simulation/FloatingPointFault.h"

int main(int argc, char** argv) {
  const bool faulty = argc == 3 && std::strcmp(argv[2], "faulty") == 0;
  if (argc != 2 && !faulty) {
    std::fprintf(stderr, "usage: %s PATH [faulty]\n", argv[0]);
    return 2;
  }
  velmora::InitFloatingPoint();
  velmora::RecordBuffer buffer;
  velmora::TaonState cloud = velmora::test::RestingTaons(60, 0.001L);
  for (int i = 1; i <= 60; ++i) {
    cloud.CoordX[i] = -0.75L + 0.25L * ((i - 1) % 7);
    cloud.CoordY[i] = 0;
    cloud.CoordZ[i] = -1.0L + 0.25L * ((i - 1) / 7);
    cloud.SyncWorkingCopies(i);
  }
  if (faulty) {
    cloud.CoordX[1] = 1e30L;
    cloud.SyncWorkingCopies(1);
  }
  velmora::WriteDocument(argv[1], cloud, buffer);
  return 0;
}
