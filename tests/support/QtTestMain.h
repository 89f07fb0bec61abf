#pragma once
// The main of a QtTest program: the offscreen platform unless another is
// asked for, and the floating-point control word of the system.

#include <QApplication>
#include <QtTest>

#include "simulation/FloatingPointFault.h"

#define VELMORA_QTEST_MAIN(TestClass)                                       \
  int main(int argc, char** argv) {                                         \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                     \
      qputenv("QT_QPA_PLATFORM", "offscreen");                              \
    velmora::InitFloatingPoint();                                           \
    QApplication application(argc, argv);                                   \
    velmora::InitFloatingPoint();                                           \
    TestClass test;                                                         \
    return QTest::qExec(&test, argc, argv);                                 \
  }
