// The main of every GoogleTest program: the floating-point control word of
// the system, and a start file location in a scratch folder so that no test
// can reach the user's own start file or home.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "simulation/FloatingPointFault.h"

int main(int argc, char** argv) {
  velmora::InitFloatingPoint();
  char home[] = "/tmp/velmora-home-XXXXXX";
  if (::mkdtemp(home) == nullptr) return 1;
  ::setenv("HOME", home, 1);
  ::unsetenv("XDG_STATE_HOME");
  const std::string startFile = std::string(home) + "/Start.ruda";
  ::setenv("VELMORA_START_FILE", startFile.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return result;
}
