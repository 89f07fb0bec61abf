#include "simulation/fast/WorkerPool.h"

#include <algorithm>

#include "simulation/FloatingPointFault.h"
#include "simulation/X87.h"

namespace velmora {

namespace {

// A step hands work over once or twice; a worker's short spin catches the
// next run without the cost of sleeping, its wait then sleeps.
constexpr int kSpins = 4000;
constexpr std::uint64_t kSeatMask = 0xFFFFFFFFu;

inline void Relax() { __builtin_ia32_pause(); }

template <class T, class Pred>
void AwaitChange(const std::atomic<T>& value, Pred done) {
  for (int i = 0; i < kSpins; ++i) {
    if (done(value.load(std::memory_order_acquire))) return;
    Relax();
  }
  for (;;) {
    const T seen = value.load(std::memory_order_acquire);
    if (done(seen)) return;
    value.wait(seen, std::memory_order_acquire);
  }
}

// The caller's wait for the seated workers: they are at work, so a short
// spin usually meets them; past it a worker may have been descheduled, and
// yielding lets it have the core instead of spinning on.
template <class Pred>
void AwaitWorkers(const std::atomic<int>& finished, Pred done) {
  for (int spins = 0; !done(finished.load(std::memory_order_acquire)); ++spins) {
    if (spins < 256)
      Relax();
    else
      std::this_thread::yield();
  }
}

inline std::uint32_t RunNumberOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry >> 32); }

}  // namespace

WorkerPool::WorkerPool(int workers) : size_(std::max(1, workers)) {
  try {
    for (int w = 1; w < size_; ++w) threads_.emplace_back([this, w] { Serve(w); });
  } catch (...) {
    // A thread that cannot start: end the ones already running, so the
    // error reaches the caller instead of terminating the program.
    StopWorkers();
    throw;
  }
}

WorkerPool::~WorkerPool() { StopWorkers(); }

void WorkerPool::StopWorkers() {
  quit_.store(true, std::memory_order_release);
  entry_.store(static_cast<std::uint64_t>(++runNumber_) << 32, std::memory_order_release);
  entry_.notify_all();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
}

std::uint16_t WorkerPool::RunPart(const std::function<void(int)>& job, int worker) {
  x87::ClearFlags();
  job(worker);
  // The part's results are in memory by now: StatusWord clobbers memory.
  return x87::StatusWord() & x87::kFaultFlags;
}

// Takes one open seat of the run `entry` names; false once the run is
// closed or over.
bool WorkerPool::ClaimSeat(std::uint64_t& entry) {
  const std::uint32_t run = RunNumberOf(entry);
  while (RunNumberOf(entry) == run && (entry & kSeatMask) != 0)
    if (entry_.compare_exchange_weak(entry, entry - 1, std::memory_order_acq_rel, std::memory_order_acquire))
      return true;
  return false;
}

void WorkerPool::Serve(int worker) {
  InitFloatingPoint();
  std::uint32_t seen = 0;
  for (;;) {
    AwaitChange(entry_, [seen](std::uint64_t e) { return RunNumberOf(e) != seen; });
    std::uint64_t entry = entry_.load(std::memory_order_acquire);
    seen = RunNumberOf(entry);
    if (quit_.load(std::memory_order_acquire)) return;
    if (!ClaimSeat(entry)) continue;
    flags_.fetch_or(RunPart(*job_, worker), std::memory_order_relaxed);
    finished_.fetch_add(1, std::memory_order_acq_rel);
  }
}

std::uint16_t WorkerPool::Run(const std::function<void(int)>& job, bool useWorkers) {
  if (size_ == 1 || !useWorkers) return RunPart(job, 0);
  job_ = &job;
  finished_.store(0, std::memory_order_relaxed);
  flags_.store(0, std::memory_order_relaxed);
  const std::uint64_t run = static_cast<std::uint64_t>(++runNumber_) << 32;
  entry_.store(run | static_cast<std::uint64_t>(size_ - 1), std::memory_order_release);
  entry_.notify_all();
  std::uint16_t flags = RunPart(job, 0);
  // Close the seats: the workers that took one are the ones to wait for.
  const std::uint64_t left = entry_.exchange(run, std::memory_order_acq_rel) & kSeatMask;
  const int seated = size_ - 1 - static_cast<int>(left);
  AwaitWorkers(finished_, [seated](int f) { return f == seated; });
  return flags | flags_.load(std::memory_order_relaxed);
}

}  // namespace velmora
