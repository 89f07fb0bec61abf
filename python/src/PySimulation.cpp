/*
 * Steps a taon state on behalf of Python and hands back recorded frames. A PySimulation holds the
 * Python state object, options fixed at construction and one step engine. Step and Run check the
 * count and then go through Steps, which works with the GIL released and returns a fault as a
 * plain value. Once the GIL is back they raise that value as a Python exception, to which Run adds
 * the frames recorded so far. PartsOf gives another stepper the same state and a copy of the
 * options.
 */
#include "StepLimits.h"
#include "PySimulation.h"

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <pybind11/numpy.h>

#include "Errors.h"
#include "FpEnvironment.h"
#include "LongDouble.h"
#include "PyState.h"
#include "simulation/FloatingPointFault.h"
#include "simulation/fast/DefaultEngine.h"

namespace velmora::python {

namespace py = pybind11;

namespace {

PyState& StateOf(const py::object& state) {
  if (!py::isinstance<PyState>(state)) throw py::type_error("state: a velmora.State, from velmora.load or velmora.square");
  return state.cast<PyState&>();
}

class PySimulation {
 public:
  PySimulation(py::object state, const std::string& edition, bool blockade, bool cool, bool taoscope,
               bool peEOut, bool pes1Out, bool pes2Out, bool vForm, const std::string& engine, int threads)
      : stateObject_(std::move(state)), state_(StateOf(stateObject_)) {
    if (edition == "2010B") options_.edition = Edition::Velmora2010B;
    else if (edition == "2010") options_.edition = Edition::Velmora2010;
    else throw py::value_error("edition: \"2010B\" or \"2010\", not \"" + edition + "\"");
    // Tested after the edition is chosen, because the rule is looked up from it.
    if (cool && !RulesOf(options_.edition).hasCool) throw py::value_error("cool: edition 2010 has no cooling");
    if (threads < 0 || threads > kMaxThreads)
      throw py::value_error("threads: 0 (every core) to " + std::to_string(kMaxThreads));
    options_.Blockade = blockade;
    options_.Cool = cool;
    // Five bools given by position: taoscope comes last here but third among the constructor's
    // switches, and a swapped pair would still compile.
    options_.switches = ForceSwitches{peEOut, pes1Out, pes2Out, vForm, taoscope};
    // The reference engine takes no thread count, so threads is then range-checked and shown by
    // Repr but changes nothing else.
    if (engine == "reference") engine_ = MakeReferenceEngine();
    else if (engine == "fast") engine_ = MakeEngine(threads);
    else throw py::value_error("engine: \"reference\" or \"fast\", not \"" + engine + "\"");
    engineName_ = engine;
    threads_ = threads;
  }

  const py::object& State() const { return stateObject_; }
  PyState& StateData() const { return state_; }
  const StepOptions& Options() const { return options_; }

  void Step(long long n) {
    CheckCount(n);
    // The null pointer stands for "no callback"; Steps drops the call at compile time.
    const std::optional<StepFault> fault = Steps(n, nullptr);
    if (fault) ThrowFault(fault->message, py::int_(fault->step));
  }

  py::object Run(long long steps, long long every) {
    CheckCount(steps);
    if (every < 1) throw py::value_error("every: 1 or more");
    // The start counts as a frame and a remainder adds none: 10 steps with every = 3 give 10 / 3 +
    // 1 = 4 frames, after 0, 3, 6 and 9 steps.
    const long long frames = steps / every + 1;
    auto values = NewArray({frames, static_cast<py::ssize_t>(kMaxTaons), 6});
    py::array_t<long long> stepNumbers(frames);
    // Attribute reads need the GIL, so both are fetched before the steps begin and not inside
    // record.
    const py::object presentBytes = State().attr("present");
    const py::object timeStep = State().attr("dt");
    // Raw pointers let record fill the arrays without touching Python while the GIL is released;
    // values and stepNumbers own the memory until Run ends.
    Extended* out = values.mutable_data();
    long long* numbers = stepNumbers.mutable_data();
    long long done = 0;
    const auto record = [&] {
      // The state's own counter, not the count within this call: a run from step 100 with every =
      // 3 is numbered 100, 103, 106.
      numbers[done] = state_.taons.StepCount;
      Snapshot(out + done * kMaxTaons * 6);
      ++done;
    };
    record();
    const auto afterStep = [&](long long k) {
      // k starts at 1 in each call, so the spacing is measured from where this run began.
      if (k % every == 0) record();
    };
    // The frames recorded so far, as a Trajectory.
    const auto recorded = [&] {
      ZeroPadding(out, done * kMaxTaons * 6);
      const py::object trajectoryClass = py::module_::import("velmora._trajectory").attr("Trajectory");
      // The slices drop rows never filled. A fault in the 8th step with every = 3 leaves done = 3,
      // the frames after 0, 3 and 6 steps.
      return trajectoryClass(values[py::slice(0, done, 1)], stepNumbers[py::slice(0, done, 1)], presentBytes,
                             timeStep);
    };
    std::optional<StepFault> fault;
    try {
      fault = Steps(steps, afterStep);
    } catch (py::error_already_set& e) {
      // Ctrl+C (or whatever a signal handler raised) between two steps: the
      // exception carries the frames, as a fault's does.
      AttachTrajectory(e, recorded());
      // Rethrows the same Python exception, now carrying the trajectory if it accepted the
      // attribute.
      throw;
    }
    if (fault) ThrowFault(fault->message, py::int_(fault->step), recorded());
    return recorded();
  }

  std::string Repr() const {
    return "<velmora.Simulation: edition " + std::string(options_.edition == Edition::Velmora2010B ? "2010B" : "2010") +
           ", engine " + engineName_ + ", threads " + std::to_string(threads_) + ">";
  }

 private:
  void CheckCount(long long n) const {
    // Comes first, so that StepCount is not read while another run is still changing it.
    state_.CheckIdle();
    if (n < 0) throw py::value_error("the number of steps must be 0 or more");
    // Written as a subtraction so that a huge n cannot overflow a sum. With StepCount at
    // 2147483640, n may be at most 7.
    if (n > kMaxStepCount - state_.taons.StepCount)
      throw py::value_error("the step count would pass 2147483647, the largest the programs count to");
  }

  static void AttachTrajectory(py::error_already_set& e, const py::object& trajectory) {
    try {
      py::setattr(e.value(), "trajectory", trajectory);
    } catch (const py::error_already_set&) {
      // An exception object that takes no attributes goes on without them.
    }
  }

  // Row i - 1 of a frame: x, y, z, vx, vy, vz of taon i, committed values.
  void Snapshot(Extended* frame) const {
    const TaonState& t = state_.taons;
    // The taon arrays count from 1. Absent taons get a row too; the presence bytes given to the
    // Trajectory tell them apart.
    for (int i = 1; i <= kMaxTaons; ++i) {
      Extended* row = frame + (i - 1) * 6;
      row[0] = t.CoordX[i];
      row[1] = t.CoordY[i];
      row[2] = t.CoordZ[i];
      row[3] = t.VeloX[i];
      row[4] = t.VeloY[i];
      row[5] = t.VeloZ[i];
    }
  }

  // Does n whole steps with the GIL released, calling afterStep(k) after
  // step k of this call (with the GIL released too). Returns the fault that
  // ended them, if any. Ctrl+C is noticed between steps.
  template <class AfterStep>
  std::optional<StepFault> Steps(long long n, AfterStep afterStep) {
    // Declared first, so it is released last: the state stays marked busy until the GIL has been
    // taken back, also when an exception leaves the function.
    BusyGuard busy(state_);
    std::optional<StepFault> fault;
    long long k = 0;
    while (k < n && !fault) {
      {
        py::gil_scoped_release release;
        const auto until = std::chrono::steady_clock::now() + kSignalCheckPeriod;
        // Declared after release and so destroyed before it: the core's floating-point environment
        // has ended by the time the GIL returns and Python code can run.
        CoreFpEnvironment environment;
        try {
          // Tests the clock after a step, so a pass makes progress even when one step outlasts the
          // whole signal period.
          do {
            engine_->Step(state_.taons, options_);
            ++k;
            // Counted before the callback, so a recorded frame carries the number of the step just
            // completed.
            state_.taons.StepCount += 1;
            // A null pointer cannot be called, so without if constexpr the instantiation for Step
            // would not compile.
            if constexpr (!std::is_same_v<AfterStep, std::nullptr_t>) afterStep(k);
          } while (k < n && std::chrono::steady_clock::now() < until);
        } catch (const FloatingPointFault& e) {
          // The faulting step was not counted, hence the + 1: a fault after 41 completed steps is
          // reported as step 42. The text is copied because the exception ends with this handler,
          // and nothing is raised here since the GIL is still released.
          fault = StepFault{e.what(), static_cast<long long>(state_.taons.StepCount) + 1};
        }
      }
      // A nonzero result means a signal handler has set a Python error, which error_already_set
      // picks up. The steps already done stay in the state. The check also follows the last pass,
      // so Ctrl+C can still raise when all n steps are complete.
      if (!fault && PyErr_CheckSignals() != 0) throw py::error_already_set();
    }
    return fault;
  }

  // Keeps alive the Python object that state_ refers into. It must stay declared before state_,
  // because members are initialised in declaration order and state_ is bound from it.
  py::object stateObject_;
  PyState& state_;
  StepOptions options_;
  std::unique_ptr<StepEngine> engine_;
  std::string engineName_;
  int threads_ = 0;
};

// The signature and defaults are written out by hand; they have to agree with the py::arg values
// in BindSimulation.
const char* const kSimulationDoc = R"(A run of a taon state with the switches of the main window.

    Simulation(state, edition="2010B", blockade=True, cool=False,
               taoscope=False, pe_e_out=False, pes1_out=False,
               pes2_out=False, v_form=False, engine="fast", threads=0)

The defaults are the main window's at start (and velmora-batch's): edition
2010B, Blockade on, Cool off, Gravoscope, the four force switches off.
edition: "2010B" or "2010" (which has no cooling); taoscope=False is
Gravoscope; pe_e_out, pes1_out, pes2_out and v_form are the switches
"PE, E-out", "PES1-out", "PES2-out" and "v"-PE or E. engine: "fast" (worker
threads, threads=0 for every core) or "reference" (one thread); both give
the same bits. The simulation steps `state` itself: its values change with
every step, and step_count counts on from where the state stands.
)";

}  // namespace

SimulationParts PartsOf(const py::handle& simulation) {
  if (!py::isinstance<PySimulation>(simulation)) throw py::type_error("simulations: velmora.Simulation objects");
  const PySimulation& sim = simulation.cast<const PySimulation&>();
  // The borrowed reference adds a count of its own, so the state pointer stays valid while the
  // caller keeps the simulation member.
  return {py::reinterpret_borrow<py::object>(simulation), &sim.StateData(), sim.Options()};
}

void BindSimulation(py::module_& m) {
  // The init types and the py::arg names are matched to the constructor by position, so a
  // reordered switch has to move in all three places.
  py::class_<PySimulation>(m, "Simulation", kSimulationDoc)
      .def(py::init<py::object, std::string, bool, bool, bool, bool, bool, bool, bool, std::string, int>(),
           py::arg("state"), py::kw_only(), py::arg("edition") = "2010B", py::arg("blockade") = true,
           py::arg("cool") = false, py::arg("taoscope") = false, py::arg("pe_e_out") = false,
           py::arg("pes1_out") = false, py::arg("pes2_out") = false, py::arg("v_form") = false,
           py::arg("engine") = "fast", py::arg("threads") = 0)
      .def_property_readonly("state", &PySimulation::State, "The velmora.State this simulation steps.")
      .def("step", &PySimulation::Step, py::arg("n") = 1,
           "Does n whole steps and returns; the GIL is released meanwhile. A floating-point fault raises "
           "velmora.FloatingPointFault (message, step) and leaves the state as the programs leave it. "
           "Ctrl+C stops between two steps with KeyboardInterrupt.")
      .def("run", &PySimulation::Run, py::arg("steps"), py::arg("every") = 1,
           "Does `steps` steps and records the committed state every `every` steps, the start included "
           "(as velmora-batch --trajectory): a velmora.Trajectory, a numpy.longdouble array of shape "
           "(steps // every + 1, 60, 6) with x, y, z, vx, vy, vz of every taon, its step numbers in "
           ".steps and .to_dataframe() for pandas. A fault raises velmora.FloatingPointFault whose "
           ".trajectory holds the frames recorded before it; so does the KeyboardInterrupt of Ctrl+C, which "
           "stops the run between two steps.")
      .def("__repr__", &PySimulation::Repr);
}

}  // namespace velmora::python
