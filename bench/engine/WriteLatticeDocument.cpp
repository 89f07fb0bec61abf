// Writes the lattice fixture as a taon document, so the runner can load it:
//   velmora-lattice-document bench/lattice.velm
// (gap bytes zero, as a document written by a fresh program).

#include <iostream>

#include "documents/Document.h"
#include "documents/IoError.h"
#include "simulation/FloatingPointFault.h"
#include "figures/LatticeFixture.h"

int main(int argc, char** argv) {
  velmora::InitFloatingPoint();
  if (argc != 2) {
    std::cerr << "usage: velmora-lattice-document FILE.velm\n";
    return 2;
  }
  velmora::RecordBuffer buffer;
  try {
    velmora::WriteDocument(argv[1], velmora::MakeLatticeFixture(), buffer);
  } catch (const velmora::IoError& e) {
    std::cerr << e.what() << "\n";
    return 4;
  }
  return 0;
}
