// velmora-batch: runs taon documents without a window, for scripted
// experiments and for checking results.

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "BatchRun.h"
#ifdef VELMORA_BATCH_PICTURES
#include "ScenePictures.h"
#endif

int main(int argc, char** argv) {
  // A reader that leaves early (| head -1) makes the next write fail with
  // EPIPE, reported as an I/O error, instead of ending the process silently.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef VELMORA_BATCH_PICTURES
  const velmora::PictureWriterMaker pictures = velmora::MakeScenePictures;
#else
  const velmora::PictureWriterMaker pictures = nullptr;
#endif
  return velmora::RunBatch(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0, pictures);
}
