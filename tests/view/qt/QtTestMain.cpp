// Pixel tests run on Qt's offscreen platform; the application object is
// there for the fonts.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "simulation/FloatingPointFault.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  velmora::InitFloatingPoint();
  return RUN_ALL_TESTS();
}
