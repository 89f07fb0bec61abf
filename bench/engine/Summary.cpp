// velmora-bench --summary
//
// One run on the lattice fixture (restored before each step), with the
// machine's load average at the start:
//  1. steps per second of the reference and of the fast engine with one
//     thread, two threads and the default (every core, its thread count
//     chosen by timing);
//  2. the same with a competing load of one busy process per core, which
//     the benchmark starts and ends itself;
//  3. the floor: the ln, exp, sqrt and divisions one fast step executes,
//     each timed by throughput over many independent inputs, their sum, and
//     the efficiency floor / measured time of one thread (both in the
//     thread's own processor time, timed in turns), with the cost of one
//     group term as a single chain and with 2 to 4 computed side by side;
//  4. whether the cores share their x87 unit: ln by throughput on one core,
//     and on every core at once;
//  5. the figures of 1 to 3 side by side, one line per lattice;
//  6. a sweep of eight points against the same points on one thread, and
//     interleaving runs on one thread (SweepFigures.cpp); the window's run
//     with the listing on against its engine, where the window is built
//     (bench/gui); then every figure that has a target beside it.
// Every figure is the median of three timings (five on the quiet machine,
// whose speed still changes from second to second).

#include "Summary.h"

#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "CompetingLoad.h"
#include "LoadAverage.h"
#include "SummarySections.h"
#include "SweepFigures.h"
#include "figures/LatticeFixture.h"
#include "simulation/StepRules.h"
#include "simulation/X87.h"
#include "simulation/fast/FastEngine.h"
#include "simulation/fast/Interleaved.h"

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Processor time of the calling thread: on a shared machine the floor and
// the step it is compared with are both measured by it, so time spent in
// other programs counts in neither.
double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double MedianOf3(const std::function<double()>& measure) {
  double t[3] = {measure(), measure(), measure()};
  std::sort(t, t + 3);
  return t[1];
}

struct Lattice {
  const char* name;
  Edition edition;
  bool blockade;
};
const Lattice kLattices[] = {{"2010B free", Edition::Velmora2010B, false},
                             {"2010B Blockade", Edition::Velmora2010B, true},
                             {"2010 free", Edition::Velmora2010, false},
                             {"2010 Blockade", Edition::Velmora2010, true}};

// The figures of one lattice, gathered for the last table.
struct Figures {
  double reference = 0, one = 0, two = 0, quietDefault = 0, loadedOne = 0, loadedDefault = 0;
  double floorUs = 0, stepUs = 0, efficiency = 0;
};
Figures gFigures[4];

StepOptions OptionsOf(const Lattice& l) {
  StepOptions o;
  o.edition = l.edition;
  o.Blockade = l.blockade;
  return o;
}

// Seconds per step over `steps` steps, each from the fixture.
double SecondsPerStep(StepEngine& engine, const Lattice& l, int steps) {
  const TaonState fixture = MakeLatticeFixture();
  const StepOptions o = OptionsOf(l);
  TaonState st;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < steps; ++i) {
    st = fixture;
    engine.Step(st, o);
  }
  return Seconds(start) / steps;
}

// Steps of the fast engines per timing: about a tenth of a second; under
// the competing load, where the scheduler's time slices make single
// timings uneven, about half a second.
constexpr int kFastSteps = 200;
constexpr int kLoadedSteps = 600;
constexpr int kReferenceSteps = 4;

// Steps per second of each engine, the engines taking turns timing by
// timing so a change of load meets them alike. Each engine first runs one
// untimed timing on the lattice, so the default engine's timing starts
// from its settled choice, not from its first probe.
std::vector<double> StepsPerSecond(const std::vector<StepEngine*>& engines, const std::vector<int>& steps,
                                   const Lattice& l, int rounds) {
  for (std::size_t e = 0; e < engines.size(); ++e) SecondsPerStep(*engines[e], l, steps[e]);
  std::vector<std::vector<double>> t(engines.size());
  for (int round = 0; round < rounds; ++round)
    for (std::size_t e = 0; e < engines.size(); ++e) t[e].push_back(SecondsPerStep(*engines[e], l, steps[e]));
  std::vector<double> rates;
  for (std::vector<double>& v : t) {
    std::sort(v.begin(), v.end());
    rates.push_back(1 / v[v.size() / 2]);
  }
  return rates;
}

int Cores() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

void PrintQuiet() {
  std::printf("Steps per second, lattice fixture, medians of 5\n");
  std::printf("%-16s %10s %10s %10s %10s %8s %10s\n", "lattice", "reference", "fast 1", "fast 2", "default", "2 / 1",
              "default/1");
  const std::unique_ptr<StepEngine> reference = MakeReferenceEngine();
  const std::unique_ptr<StepEngine> one = MakeFastEngine(1), two = MakeFastEngine(2), all = MakeFastEngine(0);
  for (int i = 0; i < 4; ++i) {
    const Lattice& l = kLattices[i];
    const std::vector<double> r = StepsPerSecond({reference.get(), one.get(), two.get(), all.get()},
                                                 {kReferenceSteps, kFastSteps, kFastSteps, kFastSteps}, l, 5);
    gFigures[i].reference = r[0], gFigures[i].one = r[1], gFigures[i].two = r[2], gFigures[i].quietDefault = r[3];
    std::printf("%-16s %10.1f %10.0f %10.0f %10.0f %8.2f %10.2f\n", l.name, r[0], r[1], r[2], r[3], r[2] / r[1],
                r[3] / r[1]);
  }
}

void PrintLoaded() {
  const int cores = Cores();
  std::printf("\nWith a competing load of %d busy process%s (one per core), medians of 3\n", cores,
              cores == 1 ? "" : "es");
  std::printf("%-16s %10s %10s %10s %10s %10s\n", "lattice", "fast 1", "fast 2", "default", "2 / 1", "default/1");
  const std::unique_ptr<StepEngine> one = MakeFastEngine(1), two = MakeFastEngine(2);
  const std::unique_ptr<FastStepEngine> all = MakeFastEngine(0);
  CompetingLoad load(cores);
  for (int i = 0; i < 4; ++i) {
    const Lattice& l = kLattices[i];
    const std::vector<double> r =
        StepsPerSecond({one.get(), two.get(), all.get()}, {kLoadedSteps, kLoadedSteps, kLoadedSteps}, l, 3);
    gFigures[i].loadedOne = r[0], gFigures[i].loadedDefault = r[2];
    std::printf("%-16s %10.0f %10.0f %10.0f %10.2f %10.2f\n", l.name, r[0], r[1], r[2], r[1] / r[0], r[2] / r[0]);
  }
  // What the thread choice cost, whatever the noise of the timings: the
  // steps it gave the workers (probes and wrong choices).
  const FastEngineCounts c = all->Counts();
  std::printf("the default engine used its workers in %llu of its %llu steps (%.1f%%)\n",
              static_cast<unsigned long long>(c.withWorkers), static_cast<unsigned long long>(c.fast),
              c.fast > 0 ? 100.0 * static_cast<double>(c.withWorkers) / static_cast<double>(c.fast) : 0.0);
}

// Nanoseconds per operation by throughput (thread time): kInputs
// independent operations per round, so the processor may overlap them.
constexpr int kInputs = 64;
constexpr int kRounds = 2000;

template <class Op>
double ThroughputOnceNs(Op op, Extended first, Extended last) {
  Extended in[kInputs], out[kInputs];
  for (int i = 0; i < kInputs; ++i) in[i] = first + (last - first) * i / (kInputs - 1);
  const double start = ThreadSeconds();
  for (int round = 0; round < kRounds; ++round) {
    for (int i = 0; i < kInputs; ++i) out[i] = op(in[i]);
    asm volatile("" : : "m"(out) : "memory");
  }
  return (ThreadSeconds() - start) * 1e9 / (static_cast<double>(kRounds) * kInputs);
}

template <class Op>
double ThroughputNs(Op op, Extended first, Extended last) {
  return MedianOf3([&] { return ThroughputOnceNs(op, first, last); });
}

// ns per ln, exp, sqrt and division by throughput, with arguments as the
// step meets them: ln of distances and reduced distances near 1, exp of
// moderate negative values.
struct OperationNs {
  double ln = 0, exp = 0, sqrt = 0, div = 0;
};
OperationNs OperationsOnce() {
  return {ThroughputOnceNs([](Extended x) { return x87::Ln(x); }, 0.3L, 3.0L),
          ThroughputOnceNs([](Extended x) { return x87::Exp(x); }, -30.0L, 2.0L),
          ThroughputOnceNs([](Extended x) { return x87::Sqrt(x); }, 0.3L, 30.0L),
          ThroughputOnceNs([](Extended x) { return Extended(1.7L) / x; }, 0.3L, 3.0L)};
}

// Nanoseconds per acting group term (thread time), L terms side by side.
template <int L>
double GroupTermNs() {
  constexpr int kTerms = 60;  // a multiple of 1 to 4
  const GroupConstants k = MakeGroupConstants(1.2L);
  interleaved::TermInput in[kTerms];
  Extended r[kTerms], rPow2[kTerms], out[kTerms];
  for (int i = 0; i < kTerms; ++i) {
    r[i] = 0.9L + 0.005L * i;
    rPow2[i] = x87::Exp(Extended(-2) * x87::Ln(r[i]));
    in[i] = {&k, &r[i], &rPow2[i], &out[i]};
  }
  return MedianOf3([&] {
    const double start = ThreadSeconds();
    for (int round = 0; round < kRounds / 4; ++round) {
      for (int i = 0; i + L <= kTerms; i += L) interleaved::GroupTerms<L>(&in[i]);
      asm volatile("" : : "m"(out) : "memory");
    }
    return (ThreadSeconds() - start) * 1e9 / (static_cast<double>(kRounds / 4) * kTerms);
  });
}

// Thread seconds per step of a one-thread engine.
double ThreadSecondsPerStep(StepEngine& engine, const Lattice& l, int steps) {
  const TaonState fixture = MakeLatticeFixture();
  const StepOptions o = OptionsOf(l);
  TaonState st;
  const double start = ThreadSeconds();
  for (int i = 0; i < steps; ++i) {
    st = fixture;
    engine.Step(st, o);
  }
  return (ThreadSeconds() - start) / steps;
}

// The floor and the step are timed in turns, three rounds, and the
// efficiency is the median of the rounds' floor / step: the speed of this
// shared machine changes from second to second, and a floor timed at
// another moment than the step would be compared with another machine.
void PrintFloor() {
  std::vector<OperationNs> rounds = {OperationsOnce(), OperationsOnce(), OperationsOnce()};
  auto median = [&](double OperationNs::*field) {
    std::vector<double> v;
    for (const OperationNs& r : rounds) v.push_back(r.*field);
    std::sort(v.begin(), v.end());
    return v[1];
  };
  std::printf("\nFloor: one thread, thread time, medians of 3\n");
  std::printf("ns per operation by throughput: ln %.1f, exp %.1f, sqrt %.1f, div %.1f\n", median(&OperationNs::ln),
              median(&OperationNs::exp), median(&OperationNs::sqrt), median(&OperationNs::div));
  std::printf("ns per acting group term: one chain %.0f, 2 side by side %.0f, 3 %.0f, 4 %.0f\n", GroupTermNs<1>(),
              GroupTermNs<2>(), GroupTermNs<3>(), GroupTermNs<4>());
  std::printf("%-16s %7s %7s %7s %7s %10s %10s %10s\n", "lattice", "ln", "exp", "sqrt", "div", "floor us",
              "step us", "efficiency");
  for (int i = 0; i < 4; ++i) {
    const Lattice& l = kLattices[i];
    const std::unique_ptr<FastStepEngine> engine = MakeFastEngine(1);
    TaonState st = MakeLatticeFixture();
    engine->Step(st, OptionsOf(l));
    const ExecutedOperations ops = engine->Operations();
    if (engine->Counts().fast != 1) {
      std::printf("%-16s (the step was not a fast step)\n", l.name);
      continue;
    }
    std::vector<double> floors, steps, ratios;
    for (int round = 0; round < 3; ++round) {
      const OperationNs ns = OperationsOnce();
      const double floorUs = (ops.ln * ns.ln + ops.exp * ns.exp + ops.sqrt * ns.sqrt + ops.div * ns.div) * 1e-3;
      const double stepUs = ThreadSecondsPerStep(*engine, l, kFastSteps) * 1e6;
      floors.push_back(floorUs);
      steps.push_back(stepUs);
      ratios.push_back(floorUs / stepUs);
    }
    for (std::vector<double>* v : {&floors, &steps, &ratios}) std::sort(v->begin(), v->end());
    gFigures[i].floorUs = floors[1], gFigures[i].stepUs = steps[1], gFigures[i].efficiency = ratios[1];
    std::printf("%-16s %7llu %7llu %7llu %7llu %10.0f %10.0f %10.2f\n", l.name,
                static_cast<unsigned long long>(ops.ln), static_cast<unsigned long long>(ops.exp),
                static_cast<unsigned long long>(ops.sqrt), static_cast<unsigned long long>(ops.div), floors[1],
                steps[1], ratios[1]);
  }
}

// ns per ln by throughput on each of `threads` threads running at once, each
// pinned to a core of its own: the median over the threads of their thread
// time and of their wall time (equal when the threads really ran at once).
struct LnTiming {
  double threadNs = 0, wallNs = 0;
};
LnTiming LnNsOnThreadsAtOnce(int threads) {
  std::vector<LnTiming> t(static_cast<std::size_t>(threads));
  std::vector<std::thread> running;
  for (int i = 0; i < threads; ++i)
    running.emplace_back([&t, i] {
      cpu_set_t set;
      CPU_ZERO(&set);
      CPU_SET(i, &set);
      pthread_setaffinity_np(pthread_self(), sizeof set, &set);
      const Clock::time_point start = Clock::now();
      LnTiming& mine = t[static_cast<std::size_t>(i)];
      mine.threadNs = ThroughputNs([](Extended x) { return x87::Ln(x); }, 0.3L, 3.0L);
      mine.wallNs = Seconds(start) * 1e9 / (3.0 * kRounds * kInputs);
    });
  for (std::thread& r : running) r.join();
  std::sort(t.begin(), t.end(), [](const LnTiming& a, const LnTiming& b) { return a.threadNs < b.threadNs; });
  return t[t.size() / 2];
}

// "core id" of each processor in /proc/cpuinfo, as "0 1" (empty if unknown).
std::string CoreIds() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line, ids;
  while (std::getline(cpuinfo, line))
    if (line.rfind("core id", 0) == 0) ids += (ids.empty() ? "" : " ") + line.substr(line.find(':') + 2);
  return ids;
}

void PrintSharedUnit() {
  const int cores = Cores();
  std::printf("\nShared x87 unit? ln by throughput, thread time, core ids: %s\n", CoreIds().c_str());
  const LnTiming one = LnNsOnThreadsAtOnce(1), all = LnNsOnThreadsAtOnce(cores);
  std::printf("one thread %.1f ns (wall %.1f); %d threads at once %.1f ns per thread (wall %.1f)\n", one.threadNs,
              one.wallNs, cores, all.threadNs, all.wallNs);
}

void PrintSideBySide() {
  std::printf("\nSide by side: steps per second, ratios, floor and one thread's step in us\n");
  std::printf("%-16s %9s %7s %7s %6s %9s %9s %6s %6s %6s\n", "lattice", "reference", "fast 1", "fast 2", "2 / 1",
              "default/1", "loaded", "floor", "step", "effic.");
  for (int i = 0; i < 4; ++i) {
    const Figures& f = gFigures[i];
    std::printf("%-16s %9.1f %7.0f %7.0f %6.2f %9.2f %9.2f %6.0f %6.0f %6.2f\n", kLattices[i].name, f.reference,
                f.one, f.two, f.two / f.one, f.quietDefault / f.one, f.loadedDefault / f.loadedOne, f.floorUs,
                f.stepUs, f.efficiency);
  }
}

// The lowest of the four lattices' loaded default / one thread, and the
// single run's efficiency beside the interleaving figure.
std::vector<TargetFigure> EngineTargets() {
  double loaded = gFigures[0].loadedDefault / gFigures[0].loadedOne, efficiency = 1;
  for (const Figures& f : gFigures) {
    loaded = std::min(loaded, f.loadedDefault / f.loadedOne);
    efficiency = std::min(efficiency, f.efficiency);
  }
  return {{"loaded: default / one thread, lowest lattice", loaded, 0.95},
          {"one run's efficiency (floor / step), lowest lattice", efficiency, 0}};
}

void PrintTargets(const std::vector<TargetFigure>& figures) {
  std::printf("\nTargets, this run (load average now %s)\n", LoadAverage().c_str());
  std::printf("%-56s %7s %7s\n", "figure", "value", "target");
  for (const TargetFigure& f : figures) {
    if (f.target > 0)
      std::printf("%-56s %7.2f %7.2f %s\n", f.name.c_str(), f.value, f.target,
                  f.value >= f.target ? "met" : "NOT met");
    else
      std::printf("%-56s %7.2f %7s\n", f.name.c_str(), f.value, "-");
  }
}

}  // namespace

int PrintSummary() {
  std::printf("Load average at the start: %s\n\n", LoadAverage().c_str());
  PrintQuiet();
  PrintLoaded();
  PrintFloor();
  PrintSharedUnit();
  PrintSideBySide();
  std::vector<TargetFigure> targets = PrintSweepFigures();
  for (const TargetFigure& f : PrintInterleavingFigures()) targets.push_back(f);
  for (const TargetFigure& f : EngineTargets()) targets.push_back(f);
  for (SummarySection section : SummarySections())
    for (const TargetFigure& f : section()) targets.push_back(f);
  PrintTargets(targets);
  std::fflush(stdout);
  return 0;
}

}  // namespace velmora::bench
