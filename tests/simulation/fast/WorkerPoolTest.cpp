// The worker pool: the caller always takes part, a worker at most once per
// run; work claimed from a counter is done exactly once whoever arrives; the
// workers run with the system's control word, and the fault flags of every
// part come back.

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "simulation/X87.h"
#include "simulation/fast/WorkerPool.h"

namespace velmora {
namespace {

// Hands out items 0 .. count-1 one at a time, as the engine's jobs do.
struct Items {
  explicit Items(int count) : done(static_cast<std::size_t>(count)) {}
  template <class F>
  void Claim(F f) {
    for (int i = next.fetch_add(1); i < static_cast<int>(done.size()); i = next.fetch_add(1)) {
      done[static_cast<std::size_t>(i)].fetch_add(1);
      f(i);
    }
  }
  std::atomic<int> next{0};
  std::vector<std::atomic<int>> done;
};

void DivideByZero() {
  volatile Extended zero = 0;
  volatile Extended result = 1.0L / zero;
  (void)result;
}

TEST(WorkerPool, CallerAlwaysRunsAndNoWorkerTwice) {
  for (int size : {1, 2, 3}) {
    WorkerPool pool(size);
    ASSERT_EQ(pool.Size(), size);
    for (bool useWorkers : {true, false}) {
      for (int round = 0; round < 50; ++round) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(size));
        pool.Run([&](int w) { runs[static_cast<std::size_t>(w)].fetch_add(1); }, useWorkers);
        EXPECT_EQ(runs[0].load(), 1);
        for (int w = 1; w < size; ++w) EXPECT_LE(runs[static_cast<std::size_t>(w)].load(), useWorkers ? 1 : 0);
      }
    }
  }
}

TEST(WorkerPool, ClaimedWorkIsDoneExactlyOnce) {
  for (int size : {1, 2, 3}) {
    WorkerPool pool(size);
    for (int round = 0; round < 200; ++round) {
      Items items(64);
      pool.Run([&](int) { items.Claim([](int) {}); });
      for (const std::atomic<int>& d : items.done) ASSERT_EQ(d.load(), 1) << size << " " << round;
    }
  }
}

// Whatever control word the creating thread has (here: 53-bit precision),
// the workers set the system's own.
TEST(WorkerPool, WorkersSetTheSystemsControlWord) {
  const std::uint16_t doublePrecision = 0x027F;
  asm volatile("fldcw %0" : : "m"(doublePrecision));
  WorkerPool pool(3);
  x87::SetControlWord();
  std::atomic<int> workers{0}, wrong{0};
  pool.Run([&](int w) {
    if (w == 0) {
      // Hold the seats open until a worker has taken one.
      while (workers.load() == 0) __builtin_ia32_pause();
      return;
    }
    workers.fetch_add(1);
    if (x87::ControlWord() != x87::kControlWord) wrong.fetch_add(1);
  });
  EXPECT_EQ(wrong.load(), 0);
}

// Whichever thread takes the faulting item, its flag comes back. With
// leaveToWorkers the caller holds back until a worker has taken it (the
// seats stay open while the caller is in its part, so one arrives).
TEST(WorkerPool, HandsBackTheFlagsOfEveryPart) {
  WorkerPool pool(3);
  for (bool leaveToWorkers : {false, true}) {
    for (int target : {0, 31, 63}) {
      Items items(64);
      auto job = [&](int w) {
        if (w == 0 && leaveToWorkers)
          while (items.done[static_cast<std::size_t>(target)].load() == 0) __builtin_ia32_pause();
        items.Claim([target](int i) {
          if (i == target) DivideByZero();
        });
      };
      EXPECT_EQ(pool.Run(job), x87::kZeroDivide) << target;
      // Each part starts with clear flags: the last run's do not stick.
      EXPECT_EQ(pool.Run([](int) {}), 0) << target;
    }
  }
}

TEST(WorkerPool, FlagsRaisedBeforeARunAreNotItsOwn) {
  WorkerPool pool(2);
  DivideByZero();
  EXPECT_EQ(pool.Run([](int) {}), 0);
}

}  // namespace
}  // namespace velmora
