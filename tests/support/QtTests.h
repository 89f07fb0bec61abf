#pragma once
// Registers QtTest objects with the one test main: the program then runs
// under a QApplication, on Qt's offscreen platform unless another is asked
// for, and runs the objects after any GoogleTest tests. QtTest's own
// options apply, e.g. `program -v2` or `program testFunction`; with several
// suites in a program, its first argument may name the one to run.
//
//   VELMORA_QTEST("DialogsTest", velmora::DialogsTest);
//
// A GoogleTest program that draws with Qt asks for a QGuiApplication with
// VELMORA_GUI_APPLICATION().

#include <memory>

#include <QApplication>
#include <QGuiApplication>
#include <QtTest>

#include "TestMain.h"

namespace velmora::test {

inline void UseOffscreenUnlessAsked() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline std::shared_ptr<void> MakeWidgetApplication(int& argc, char** argv) {
  UseOffscreenUnlessAsked();
  return std::make_shared<QApplication>(argc, argv);
}

inline std::shared_ptr<void> MakeGuiApplication(int& argc, char** argv) {
  UseOffscreenUnlessAsked();
  return std::make_shared<QGuiApplication>(argc, argv);
}

template <class Object>
int RunQtTest(int argc, char** argv) {
  Object object;
  return QTest::qExec(&object, argc, argv);
}

// Runs each object in turn; the sum of their failures.
template <class... Objects>
int RunQtTests(int argc, char** argv) {
  int failures = 0;
  ((failures += RunQtTest<Objects>(argc, argv)), ...);
  return failures;
}

template <class... Objects>
bool RegisterQtTests(const char* name) {
  return RegisterApplication(&MakeWidgetApplication) && RegisterSuite(name, &RunQtTests<Objects...>);
}

}  // namespace velmora::test

#define VELMORA_TEST_JOIN2(a, b) a##b
#define VELMORA_TEST_JOIN(a, b) VELMORA_TEST_JOIN2(a, b)
#define VELMORA_QTEST(name, ...)                                                \
  [[maybe_unused]] static const bool VELMORA_TEST_JOIN(velmoraQtTest, __LINE__) = \
      ::velmora::test::RegisterQtTests<__VA_ARGS__>(name)
#define VELMORA_GUI_APPLICATION()                                                       \
  [[maybe_unused]] static const bool VELMORA_TEST_JOIN(velmoraGuiApplication, __LINE__) = \
      ::velmora::test::RegisterApplication(&::velmora::test::MakeGuiApplication)
