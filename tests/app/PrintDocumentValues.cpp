// Prints what the end-to-end tests check of a document the window wrote:
// velmora-e2e-values PATH  ->  "dt=... a1=... b1=... x1=..." (full stops).

#include <cstdio>

#include "documents/Document.h"
#include "documents/RecordBuffer.h"
#include "documents/RecordPacking.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/NumberText.h"
#include "simulation/TaonState.h"

// Reads the one document named on the command line strictly into a record buffer, unpacks that
// into a state and prints four of its numbers on one line. A wrong argument count exits with 2 and
// a document that cannot be read with 1, each with a message on stderr.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PATH\n", argv[0]);
    return 2;
  }
  velmora::InitFloatingPoint();
  velmora::RecordBuffer buffer;
  velmora::TaonState state;
  state.TaonCount = velmora::kMaxTaons;
  try {
    velmora::ReadDocument(argv[1], buffer, velmora::OpenStyle::Strict);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  velmora::UnpackRecord(buffer, state);
  auto text = [](velmora::Extended v) { return velmora::FloatToText(v, '.'); };
  // The temporary strings live until the printf call ends, so their c_str() pointers hold.
  std::printf("dt=%s a1=%s b1=%s x1=%s\n", text(state.Dt).c_str(), text(state.A1).c_str(), text(state.B1).c_str(),
              text(state.CoordX[1]).c_str());
  return 0;
}
