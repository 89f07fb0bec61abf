/*
 * Calls InitFloatingPoint before the tests run, so they all share its settings.
 */
#include <gtest/gtest.h>

#include "simulation/FloatingPointFault.h"

int main(int argc, char** argv) {
  velmora::InitFloatingPoint();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
