#pragma once
// The one main of every test program (TestMain.cpp) runs the program's
// GoogleTest tests, then every suite registered here: the QtTest objects
// (QtTests.h). A program whose tests need a Qt application registers its
// maker, and the main makes the application before any test runs.

#include <memory>

namespace velmora::test {

// Runs one suite with the program's remaining arguments; the number of its
// failures (0: it passed).
using SuiteRunner = int (*)(int argc, char** argv);
// Makes the application object the program's tests run under; it lives
// until the main ends.
using ApplicationMaker = std::shared_ptr<void> (*)(int& argc, char** argv);

// Registers a suite under a name: a program's first argument may name one
// suite to run alone (ctest runs the editor's suites one by one). Made for
// a static initialiser, hence the result, always true.
bool RegisterSuite(const char* name, SuiteRunner run);
// The program's application maker; the first registered is used.
bool RegisterApplication(ApplicationMaker make);

}  // namespace velmora::test
