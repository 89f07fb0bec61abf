// The main of every test program: the floating-point control word of the
// system; a start file location in a scratch folder so that no test can
// reach the user's own start file or home; the program's Qt application, if
// it registered one; then its GoogleTest tests and its registered suites.

#include "TestMain.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulation/FloatingPointFault.h"

namespace velmora::test {

namespace {

struct Suite {
  const char* name;
  SuiteRunner run;
};

std::vector<Suite>& Suites() {
  static std::vector<Suite> suites;
  return suites;
}

ApplicationMaker& Maker() {
  static ApplicationMaker maker = nullptr;
  return maker;
}

const Suite* SuiteNamed(const char* name) {
  for (const Suite& s : Suites())
    if (std::strcmp(s.name, name) == 0) return &s;
  return nullptr;
}

// The registered suites, or only the one the first argument names (taken
// out of the arguments the suites see). The number of failures.
int RunSuites(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  const Suite* only = argc > 1 ? SuiteNamed(argv[1]) : nullptr;
  if (only) args.erase(args.begin() + 1);
  int failures = 0;
  for (const Suite& s : Suites())
    if (!only || &s == only) failures += s.run(static_cast<int>(args.size()), args.data());
  return failures;
}

}  // namespace

bool RegisterSuite(const char* name, SuiteRunner run) {
  Suites().push_back({name, run});
  return true;
}

bool RegisterApplication(ApplicationMaker make) {
  if (!Maker()) Maker() = make;
  return true;
}

}  // namespace velmora::test

int main(int argc, char** argv) {
  using namespace velmora::test;
  velmora::InitFloatingPoint();
  char home[] = "/tmp/velmora-home-XXXXXX";
  if (::mkdtemp(home) == nullptr) return 1;
  ::setenv("HOME", home, 1);
  ::unsetenv("XDG_STATE_HOME");
  const std::string startFile = std::string(home) + "/Start.ruda";
  ::setenv("VELMORA_START_FILE", startFile.c_str(), 1);

  int failures = 0;
  {
    const std::shared_ptr<void> application = Maker() ? Maker()(argc, argv) : nullptr;
    // The application's start may have set a control word of its own.
    velmora::InitFloatingPoint();
    ::testing::InitGoogleTest(&argc, argv);
    // A program of suites only runs no GoogleTest, so prints nothing of it.
    const bool suiteNamed = argc > 1 && SuiteNamed(argv[1]);
    if (!suiteNamed && (::testing::UnitTest::GetInstance()->total_test_count() > 0 || Suites().empty()))
      failures += RUN_ALL_TESTS();
    if (!GTEST_FLAG_GET(list_tests)) failures += RunSuites(argc, argv);
  }
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return failures == 0 ? 0 : 1;
}
