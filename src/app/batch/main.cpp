// velmora-batch: runs taon documents without a window, for scripted
// experiments and for checking results.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "BatchRun.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return velmora::RunBatch(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
