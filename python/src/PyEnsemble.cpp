/*
 * Steps several simulations in parallel while other Python threads can go on running. A PyEnsemble
 * collects its members once; a step() call checks them, marks their states busy and hands them to
 * a StepWork, whose shared counter deals them out to the workers of a StepThreads. The calling
 * thread waits without the GIL and takes it back briefly to look for signals. One worker at most
 * handles a member during a call, so its engine and fault need no lock, and the caller reads them
 * after the workers are joined.
 */
#include "StepLimits.h"
#include "PyEnsemble.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FpEnvironment.h"
#include "PySimulation.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/fast/DefaultEngine.h"

namespace velmora::python {

namespace py = pybind11;

namespace {

// One simulation of the ensemble with an engine of one thread of its own:
// the fast engine gives the same bits on any number of threads.
struct Member {
  SimulationParts parts;
  std::unique_ptr<StepEngine> engine = MakeEngine(1);
  // Written by the worker that steps this member; a later step() call clears it once its checks
  // have passed, so a refused call keeps the old one.
  std::optional<StepFault> fault;
};

// The steps of one call, shared by its threads: each takes the next member
// not yet taken and does its n steps, or stops between two steps when
// asked to.
class StepWork {
 public:
  StepWork(std::vector<Member>& members, long long n) : members_(members), n_(n) {}

  void Run() {
    // The floating-point environment belongs to a thread, so each worker prepares its own before
    // its first step.
    InitFloatingPoint();
    // fetch_add gives each index to one worker. With 3 members and 2 workers, 0 and 1 go out
    // first, whoever is done sooner takes 2, and the next draws, 3 and 4, end both loops.
    for (std::size_t i; !stop_ && (i = next_.fetch_add(1)) < members_.size();) StepMember(members_[i]);
  }

  void Stop() { stop_ = true; }

 private:
  void StepMember(Member& m) {
    TaonState& taons = m.parts.state->taons;
    try {
      // stop_ is read between steps, never inside one, so an interrupted state has done whole
      // steps; members may then differ in how many.
      for (long long k = 0; k < n_ && !stop_; ++k) {
        m.engine->Step(taons, m.parts.options);
        taons.StepCount += 1;
      }
    } catch (const FloatingPointFault& e) {
      // StepCount grows only after a finished step, so the faulting step is one further: a state
      // at 41 reports step 42.
      m.fault = StepFault{e.what(), static_cast<long long>(taons.StepCount) + 1};
      // This worker may go on to another member, which must not start with what the fault left in
      // the environment.
      InitFloatingPoint();
    }
  }

  std::vector<Member>& members_;
  const long long n_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
};

// Threads that run a StepWork; the caller waits for them with the GIL
// released, a slice at a time.
class StepThreads {
 public:
  StepThreads(StepWork& work, std::size_t count) {
    for (std::size_t t = 0; t < count; ++t)
      threads_.emplace_back([this, &work] {
        work.Run();
        const std::lock_guard lock(mutex_);
        ++finished_;
        done_.notify_all();
      });
  }
  // The workers use this object and the StepWork, so both must outlive them; joining here holds on
  // every way out, Ctrl+C included.
  ~StepThreads() {
    for (std::thread& t : threads_) t.join();
  }
  StepThreads(const StepThreads&) = delete;
  StepThreads& operator=(const StepThreads&) = delete;

  // True once every thread is done, false after `period`.
  bool WaitFor(std::chrono::milliseconds period) {
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wakeups and also an empty ensemble: with no threads, 0 == 0 is
    // true at once.
    return done_.wait_for(lock, period, [this] { return finished_ == threads_.size(); });
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  // Guarded by mutex_; workers raise it, the waiting thread compares it with the number of
  // threads.
  std::size_t finished_ = 0;
  std::vector<std::thread> threads_;
};

class PyEnsemble {
 public:
  explicit PyEnsemble(const py::iterable& simulations) {
    std::set<const PyState*> states;
    for (const py::handle sim : simulations) {
      Member m{PartsOf(sim), MakeEngine(1), std::nullopt};
      // States are compared by address, so two simulations sharing a State are refused as well as
      // one simulation given twice; two workers would otherwise write the same taons.
      if (!states.insert(m.parts.state).second)
        throw py::value_error("simulations: two of them step the same velmora.State");
      members_.push_back(std::move(m));
    }
  }

  void Step(long long n, int threads) {
    if (n < 0) throw py::value_error("the number of steps must be 0 or more");
    if (threads < 0 || threads > kMaxThreads)
      throw py::value_error("threads: 0 (every core) to " + std::to_string(kMaxThreads));
    // Every member is checked before any is changed, so a refused call leaves all states and
    // faults as they were.
    for (const Member& m : members_) {
      m.parts.state->CheckIdle();
      // Subtracting keeps the test free of overflow for a huge n: at step 2147483640, n = 7 passes
      // and 8 is refused.
      if (n > kMaxStepCount - m.parts.state->taons.StepCount)
        throw py::value_error("the step count would pass 2147483647, the largest the programs count to");
    }
    // Declared ahead of the threads, so the guards are released only after the workers have ended,
    // on return and on exception alike.
    std::vector<std::unique_ptr<BusyGuard>> busy;
    for (Member& m : members_) {
      m.fault.reset();
      busy.push_back(std::make_unique<BusyGuard>(*m.parts.state));
    }
    // hardware_concurrency may return 0 when the number is unknown. More workers than members
    // would find nothing to do, so threads=8 with 3 members starts 3.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t count = std::min(threads > 0 ? static_cast<std::size_t>(threads) : cores, members_.size());
    StepWork work(members_, n);
    bool interrupted = false;
    {
      // The order matters: `running` is destroyed first and joins its workers without the GIL,
      // then `release` takes the GIL back, which the throw below needs.
      py::gil_scoped_release release;
      StepThreads running(work, count);
      while (!running.WaitFor(kSignalCheckPeriod)) {
        const py::gil_scoped_acquire acquire;
        // Nonzero means a signal handler raised; its exception stays pending in this thread until
        // error_already_set picks it up after the join.
        if (PyErr_CheckSignals() != 0) {
          interrupted = true;
          work.Stop();
          break;
        }
      }
    }
    if (interrupted) throw py::error_already_set();
  }

  py::list Faults() const {
    const py::object faultClass = py::module_::import("velmora._errors").attr("FloatingPointFault");
    py::list faults;
    for (const Member& m : members_)
      faults.append(m.fault ? faultClass(m.fault->message, m.fault->step, py::none()) : py::none());
    return faults;
  }

  py::tuple Simulations() const {
    py::tuple sims(members_.size());
    for (std::size_t i = 0; i < members_.size(); ++i) sims[i] = members_[i].parts.simulation;
    return sims;
  }

  std::string Repr() const { return "<velmora.Ensemble of " + std::to_string(members_.size()) + " simulations>"; }

 private:
  std::vector<Member> members_;
};

const char* const kEnsembleDoc = R"(Several simulations stepped together, each on a thread of its own.

    Ensemble(simulations)

ensemble.step(n, threads=K) does n whole steps of every simulation, K at
once (threads=0: one per core), with the GIL released; each state then holds
exactly the bits its own simulation.step(n) gives, whatever its engine. A
simulation whose step faults stops there alone; ensemble.faults then holds,
per simulation in order, None or its velmora.FloatingPointFault (message,
step). No two simulations may step the same state.
)";

}  // namespace

// Step releases the GIL itself, after its checks, because raising the ValueErrors needs the GIL
// held.
void BindEnsemble(py::module_& m) {
  py::class_<PyEnsemble>(m, "Ensemble", kEnsembleDoc)
      .def(py::init<py::iterable>(), py::arg("simulations"))
      .def("step", &PyEnsemble::Step, py::arg("n") = 1, py::kw_only(), py::arg("threads") = 0,
           "Does n whole steps of every simulation on `threads` threads (0: one per core) and returns; the "
           "GIL is released meanwhile. A fault stops its simulation only; see .faults. Ctrl+C stops every "
           "simulation between two steps with KeyboardInterrupt.")
      .def_property_readonly("faults", &PyEnsemble::Faults,
                             "Per simulation, None or the velmora.FloatingPointFault that stopped it in the "
                             "last step() call.")
      .def_property_readonly("simulations", &PyEnsemble::Simulations, "The simulations, in the order given.")
      .def("__len__", [](const PyEnsemble& e) { return e.Simulations().size(); })
      .def("__repr__", &PyEnsemble::Repr);
}

}  // namespace velmora::python
