// The worker pool: every worker runs each job once, with the system's
// control word, and hands back the fault flags of its own part.

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "simulation/X87.h"
#include "simulation/fast/WorkerPool.h"

namespace velmora {
namespace {

// Divides by zero on the worker given; the result is kept so the division
// happens.
void DivideByZeroOn(int worker, int target) {
  if (worker != target) return;
  volatile Extended zero = 0;
  volatile Extended result = 1.0L / zero;
  (void)result;
}

TEST(WorkerPool, EveryWorkerRunsEachJobOnce) {
  for (int size : {1, 2, 3}) {
    WorkerPool pool(size);
    ASSERT_EQ(pool.Size(), size);
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(size));
    for (int round = 0; round < 50; ++round)
      pool.Run([&](int w) { runs[static_cast<std::size_t>(w)].fetch_add(1); });
    for (const std::atomic<int>& r : runs) EXPECT_EQ(r.load(), 50);
  }
}

// Whatever control word the creating thread has (here: 53-bit precision),
// the workers set the system's own.
TEST(WorkerPool, WorkersSetTheSystemsControlWord) {
  const std::uint16_t doublePrecision = 0x027F;
  asm volatile("fldcw %0" : : "m"(doublePrecision));
  WorkerPool pool(3);
  x87::SetControlWord();
  std::atomic<int> wrong{0};
  pool.Run([&](int w) {
    if (w != 0 && x87::ControlWord() != x87::kControlWord) wrong.fetch_add(1);
  });
  EXPECT_EQ(wrong.load(), 0);
}

TEST(WorkerPool, HandsBackTheFlagsOfEachPart) {
  WorkerPool pool(3);
  for (int target : {0, 1, 2}) {
    EXPECT_EQ(pool.Run([target](int w) { DivideByZeroOn(w, target); }), x87::kZeroDivide) << target;
    // Each part starts with clear flags: the last run's do not stick.
    EXPECT_EQ(pool.Run([](int) {}), 0) << target;
  }
}

TEST(WorkerPool, FlagsRaisedBeforeARunAreNotItsOwn) {
  WorkerPool pool(2);
  volatile Extended zero = 0;
  volatile Extended result = 1.0L / zero;
  (void)result;
  EXPECT_EQ(pool.Run([](int) {}), 0);
}

}  // namespace
}  // namespace velmora
