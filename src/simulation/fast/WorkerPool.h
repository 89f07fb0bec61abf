#pragma once
// A persistent pool of worker threads for the fast step engine.
//
// Run(job) calls job(0) on the calling thread and job(w) on every worker w
// that arrives while the caller is still in its own part; a worker that the
// system has not yet scheduled when the caller is done is left out of that
// run, so the caller never waits for a thread that has not started. A job
// therefore claims its work from shared counters (in small chunks) and must
// give the same results whichever threads take part. Each part clears the
// floating-point flags before it starts; Run returns the fault flags of all
// parts combined. Worker threads set the system's control word when they
// start.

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

  // Fault flags (x87::kFaultFlags bits) raised by any part. With
  // useWorkers false the caller does the whole job alone.
  std::uint16_t Run(const std::function<void(int)>& job, bool useWorkers = true);

 private:
  void Serve(int worker);
  void StopWorkers();
  bool ClaimSeat(std::uint64_t& entry);
  static std::uint16_t RunPart(const std::function<void(int)>& job, int worker);

  int size_;
  std::vector<std::thread> threads_;
  const std::function<void(int)>* job_ = nullptr;
  // The run's number (high 32 bits) and the seats still open to workers
  // (low 32 bits). The caller closes the seats when its part is done.
  std::atomic<std::uint64_t> entry_{0};
  std::uint32_t runNumber_ = 0;
  std::atomic<int> finished_{0};
  std::atomic<std::uint16_t> flags_{0};
  std::atomic<bool> quit_{false};
};

}  // namespace velmora
