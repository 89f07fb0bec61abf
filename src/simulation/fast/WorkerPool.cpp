#include "simulation/fast/WorkerPool.h"

#include <algorithm>

#include "simulation/FloatingPointFault.h"
#include "simulation/X87.h"

namespace velmora {

namespace {

// A step hands work over a few times; a short spin catches a partner that is
// about to finish without the cost of sleeping, the wait then sleeps.
constexpr int kSpins = 4000;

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

}  // namespace

WorkerPool::WorkerPool(int workers) : size_(std::max(1, workers)), flags_(static_cast<std::size_t>(size_), 0) {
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
  generation_.fetch_add(1, std::memory_order_acq_rel);
  generation_.notify_all();
  for (std::thread& t : threads_) t.join();
  threads_.clear();
}

std::uint16_t WorkerPool::RunPart(const std::function<void(int)>& job, int worker) {
  x87::ClearFlags();
  job(worker);
  // The part's results are in memory by now: StatusWord clobbers memory.
  return x87::StatusWord() & x87::kFaultFlags;
}

void WorkerPool::Serve(int worker) {
  InitFloatingPoint();
  std::uint32_t seen = 0;
  for (;;) {
    AwaitChange(generation_, [seen](std::uint32_t g) { return g != seen; });
    seen = generation_.load(std::memory_order_acquire);
    if (quit_.load(std::memory_order_acquire)) return;
    flags_[static_cast<std::size_t>(worker)] = RunPart(*job_, worker);
    if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) pending_.notify_one();
  }
}

std::uint16_t WorkerPool::Run(const std::function<void(int)>& job) {
  if (size_ == 1) return RunPart(job, 0);
  job_ = &job;
  pending_.store(size_ - 1, std::memory_order_release);
  generation_.fetch_add(1, std::memory_order_acq_rel);
  generation_.notify_all();
  std::uint16_t flags = RunPart(job, 0);
  AwaitChange(pending_, [](int p) { return p == 0; });
  for (int w = 1; w < size_; ++w) flags |= flags_[static_cast<std::size_t>(w)];
  return flags;
}

}  // namespace velmora
