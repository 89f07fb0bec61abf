#pragma once
// A persistent pool of worker threads for the fast step engine.
//
// Run(job) calls job(w) once on every worker w = 0 .. Size() - 1, the
// calling thread being worker 0, and returns when all have finished. Each
// worker clears the floating-point flags before its part and hands back the
// fault flags its part raised; Run returns them combined. Worker threads set
// the system's control word when they start.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace velmora {

class WorkerPool {
 public:
  // workers counts the calling thread: 1 runs everything on the caller.
  explicit WorkerPool(int workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int Size() const { return size_; }

  // Fault flags (x87::kFaultFlags bits) raised by any worker's part.
  std::uint16_t Run(const std::function<void(int)>& job);

 private:
  void Serve(int worker);
  void StopWorkers();
  static std::uint16_t RunPart(const std::function<void(int)>& job, int worker);

  int size_;
  std::vector<std::thread> threads_;
  std::vector<std::uint16_t> flags_;
  const std::function<void(int)>* job_ = nullptr;
  std::atomic<std::uint32_t> generation_{0};
  std::atomic<int> pending_{0};
  std::atomic<bool> quit_{false};
};

}  // namespace velmora
