// Runs the editor's QtTest classes on the offscreen platform. With a class
// name as first argument only that class runs (ctest registers each class as
// a test of its own); the remaining arguments go to QtTest.

#include <QApplication>
#include <QTest>

#include <cstring>
#include <functional>
#include <vector>

#include "simulation/FloatingPointFault.h"

namespace velmora::test {
int RunEditorDialogTest(int argc, char** argv);
int RunDistanceCalculatorTest(int argc, char** argv);
int RunForceChartTest(int argc, char** argv);
int RunEditorHookTest(int argc, char** argv);
}  // namespace velmora::test

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  velmora::InitFloatingPoint();

  using Runner = int (*)(int, char**);
  const std::pair<const char*, Runner> classes[] = {
      {"EditorDialogTest", velmora::test::RunEditorDialogTest},
      {"DistanceCalculatorTest", velmora::test::RunDistanceCalculatorTest},
      {"ForceChartTest", velmora::test::RunForceChartTest},
      {"EditorHookTest", velmora::test::RunEditorHookTest}};

  std::vector<char*> rest(argv, argv + argc);
  const char* only = nullptr;
  if (argc > 1 && argv[1][0] != '-') {
    only = argv[1];
    rest.erase(rest.begin() + 1);
  }
  int failures = 0;
  bool ran = false;
  for (const auto& [name, run] : classes) {
    if (only && std::strcmp(only, name) != 0) continue;
    ran = true;
    failures += run(static_cast<int>(rest.size()), rest.data());
  }
  return ran ? failures : 2;
}
