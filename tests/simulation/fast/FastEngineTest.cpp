// The fast engine against the reference: random configurations, the edges
// of the terms it leaves out, and faults, with one and two threads.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "EngineComparison.h"
#include "RandomScenario.h"
#include "simulation/fast/FastEngine.h"
#include "simulation/fast/FastGroupTerm.h"
#include "figures/LatticeFixture.h"

namespace velmora {
namespace {

using fixtures::ExpectSameAsReference;
using fixtures::Scenario;

// The engines under test live as long as the program, as in the programs.
std::vector<FastStepEngine*> Engines() {
  // Both engines are built on the first call and shared from then on. Their counters therefore run
  // on from test to test, which is why PathWatch works with differences.
  static const std::unique_ptr<FastStepEngine> one = MakeFastEngine(1);
  static const std::unique_ptr<FastStepEngine> two = MakeFastEngine(2);
  return {one.get(), two.get()};
}

// Copies the pointers one by one because a vector of FastStepEngine pointers does not convert to a
// vector of StepEngine pointers.
std::vector<StepEngine*> FastEngines() {
  std::vector<StepEngine*> engines;
  for (FastStepEngine* e : Engines()) engines.push_back(e);
  return engines;
}

// The way the fast engines did their steps, summed over both.
FastEngineCounts Total() {
  FastEngineCounts total;
  for (FastStepEngine* e : Engines()) {
    total.fast += e->Counts().fast;
    total.replayed += e->Counts().replayed;
    total.referenceOnly += e->Counts().referenceOnly;
  }
  return total;
}

// One value for each counter that Total sums. Equal bits alone do not show that the fast code ran:
// an engine that left every step to the reference would match it too.
enum class Path { Fast, Replayed, ReferenceOnly };

// Counts the steps taken since construction on each path.
class PathWatch {
 public:
  // Has to be constructed before the steps it should count, since it stores the totals of that
  // moment.
  PathWatch() : start_(Total()) {}
  std::uint64_t On(Path path) const {
    const FastEngineCounts now = Total();
    switch (path) {
      case Path::Fast: return now.fast - start_.fast;
      case Path::Replayed: return now.replayed - start_.replayed;
      default: return now.referenceOnly - start_.referenceOnly;
    }
  }
  // Every step since construction went the given way (and there was one).
  void ExpectOnly(Path path, const std::string& label) const {
    EXPECT_GT(On(path), 0u) << label;
    // The totals cover both engines, so a single step on another path by either of them fails the
    // check.
    for (Path other : {Path::Fast, Path::Replayed, Path::ReferenceOnly}) {
      if (other == path) continue;
      EXPECT_EQ(On(other), 0u) << label;
    }
  }

 private:
  FastEngineCounts start_;
};

// Leaves the velocities as the state has them. A case that needs a moving taon sets Velo and
// NextVelo itself after this call.
void Place(TaonState& st, int i, Extended x, Extended y, Extended z) {
  st.Present[i] = 1;
  st.CoordX[i] = x;
  st.CoordY[i] = y;
  st.CoordZ[i] = z;
  st.SyncWorkingCopies(i);
}

// The lattice fixture without its taons.
Scenario Empty(Edition edition = Edition::Velmora2010B, bool blockade = false) {
  // Clearing Present leaves the lattice's coordinates and parameters in place. A case then places
  // the taons it needs and changes just the parameters it is about.
  Scenario sc;
  sc.state = MakeLatticeFixture();
  sc.state.Present.Fill(0);
  sc.state.Dt = 0.01L;
  sc.options.edition = edition;
  sc.options.Blockade = blockade;
  return sc;
}

TEST(FastEngine, LatticeFixtureInEveryMode) {
  // One watch spans the 8 combinations of edition, blockade and cooling. With 2 steps on each of 2
  // engines, that makes 32 steps that must be fast.
  const PathWatch watch;
  for (Edition edition : {Edition::Velmora2010B, Edition::Velmora2010})
    for (bool blockade : {false, true})
      for (bool cool : {false, true}) {
        Scenario sc{MakeLatticeFixture(), {}};
        sc.options.edition = edition;
        sc.options.Blockade = blockade;
        sc.options.Cool = cool;
        ExpectSameAsReference(sc, FastEngines(), 2, "lattice");
      }
  watch.ExpectOnly(Path::Fast, "lattice");
}

// The default engine's first probe takes windows of steps with the workers
// and alone in turn (80 steps cover both ways); a run of it equals a run on
// one thread bit for bit.
TEST(FastEngine, DefaultEngineGivesTheBitsOfOneThread) {
  // Uses engines of its own, so that the probe starts afresh and the final count is exactly these
  // 80 steps.
  const std::unique_ptr<FastStepEngine> chooser = MakeFastEngine(0);
  const std::unique_ptr<FastStepEngine> one = MakeFastEngine(1);
  StepOptions o;
  o.Blockade = true;
  TaonState a = MakeLatticeFixture(), b = a;
  for (int step = 1; step <= 80; ++step) {
    // Each engine continues from its own state, so a difference would carry on into later steps;
    // the assertion stops at the first one.
    chooser->Step(a, o);
    one->Step(b, o);
    ASSERT_TRUE(IdenticalBits(a, b)) << "step " << step;
  }
  EXPECT_EQ(chooser->Counts().fast, 80u);
}

// The configurations are meant to run: no fault, and the fast engines give
// the reference's bits without falling back on it.
void ExpectRandomRunsAgree(std::uint64_t firstSeed, std::uint64_t count, int steps) {
  for (std::uint64_t seed = firstSeed; seed < firstSeed + count; ++seed) {
    const Scenario sc = fixtures::RandomScenario(seed);
    const std::string label = "seed " + std::to_string(seed) + ": " + fixtures::Describe(sc);
    // A fresh watch for each seed ties a fallback to the configuration that caused it.
    const PathWatch watch;
    const fixtures::StepOutcome last = ExpectSameAsReference(sc, FastEngines(), steps, label);
    // The comparison ends at the reference's first fault and returns that outcome, so while the
    // engines agree, an empty text here means that no step faulted.
    EXPECT_EQ(last.fault, "") << label;
    watch.ExpectOnly(Path::Fast, label);
  }
}

TEST(FastEngine, RandomConfigurations) { ExpectRandomRunsAgree(1, 600, 3); }

// Two taons, one of group 2, at distances where the choices of the engine
// change: the edges of the silent zones, of the safe distances and of the
// tame parameters, and one step beside each.
TEST(FastEngine, EdgesOfTheLeftOutTerms) {
  struct Edge {
    Extended P;
    Extended r;
  };
  // At P = 1 the reduced distance is 1.029 * r, so this r puts it on the zone's edge. At P = 0.3
  // the same r gives a value 1 / 0.3 times as large, well past the edge.
  const Extended below = kSilentBelow / 1.029L;
  const Extended above = kSilentAbove / 1.029L;
  const Edge edges[] = {
      {1, below},           {1, above},           {0.3L, above},        {kTameLow, above},
      {kTameHigh, below},   {kTameHigh, above},   {kTameLow, kSafeDistanceLow},
      {1, kSafeDistanceLow}, {1, kSafeDistanceHigh}, {kTameHigh, kSafeDistanceHigh},
      {std::nextafter(kTameLow, 0.0L), 0.5L}, {std::nextafter(kTameHigh, 1e9L), 500},
  };
  for (const Edge& e : edges) {
    for (int ulps = -3; ulps <= 3; ++ulps) {
      Extended r = e.r;
      // Steps r by neighbouring representable values: -2 takes two steps towards 0, and 2 takes
      // two steps upwards. Each edge is thus tried at seven distances, which exposes a comparison
      // that is off by one unit.
      for (int u = 0; u < (ulps < 0 ? -ulps : ulps); ++u) r = std::nextafter(r, ulps < 0 ? 0.0L : 1e9L);
      Scenario sc = Empty();
      sc.state.D2 = e.P;
      sc.state.C3 = e.P;
      Place(sc.state, 3, 0, 0, 0);
      Place(sc.state, 22, r, 0, 0);
      // The second partner lies at the same distance on another axis, which adds a pair at r *
      // sqrt(2).
      Place(sc.state, 45, 0, r, 0);
      const PathWatch watch;
      ExpectSameAsReference(sc, FastEngines(), 1, "P " + std::to_string(static_cast<double>(e.P)) + ", r " +
                                                       std::to_string(static_cast<double>(r)));
      // Crossing an edge may change which terms are computed but not the path, so steps just
      // outside the safe or tame range must count as fast too.
      watch.ExpectOnly(Path::Fast, "edge");
    }
  }
}

struct FaultCase {
  const char* name;
  // Receives a fresh result of Empty and adds to it, so one case can be built for both editions.
  std::function<void(Scenario&)> build;
  const char* message;  // empty: the step completes
  Path path;            // how the fast engines come to the reference's result
};

const FaultCase kFaultCases[] = {
    {"coincident taons, one moving",
     [](Scenario& sc) {
       // Taon 1 stands apart and comes before the coincident pair, so it is integrated before the
       // zero distance is met, and that has to show in the state left behind.
       Place(sc.state, 1, 5, 5, 5);
       Place(sc.state, 3, 0.5L, 0, 0);
       Place(sc.state, 25, 0.5L, 0, 0);
     },
     kZeroDivideText, Path::Replayed},
    {"coincident taons of groups 2 and 3 with both groups out",
     [](Scenario& sc) {
       // Switching groups off does not spare the pair its distance: r = 0 still faults.
       sc.options.switches.group2Off = true;
       sc.options.switches.group3Off = true;
       Place(sc.state, 25, 1, 1, 1);
       Place(sc.state, 45, 1, 1, 1);
     },
     kZeroDivideText, Path::Replayed},
    {"zero B2 with group 1 taons only and PES1-out",
     [](Scenario& sc) {
       // The division by B2 happens for a pair even with group 2 switched off and none of its
       // taons present. The lone taon further down has no pair, so there the same zero does no
       // harm.
       sc.state.B2 = 0;
       sc.options.switches.group2Off = true;
       Place(sc.state, 1, 0, 0, 0);
       Place(sc.state, 2, 1, 0, 0);
     },
     kZeroDivideText, Path::Replayed},
    {"negative B1 overflows exp((-B1) / r) after a taon was integrated",
     [](Scenario& sc) {
       // At r = 0.1 the exponent is 2000 / 0.1 = 20000, beyond the limit of about 11356. Taon 2 is
       // some 17 away, where the exponent is near 116, so it is integrated first.
       sc.state.B1 = -2000;
       Place(sc.state, 2, 10, 10, 10);
       Place(sc.state, 5, 0, 0, 0);
       Place(sc.state, 6, 0.1L, 0, 0);
     },
     kOverflowText, Path::Replayed},
    {"overflow in the Z-blocked pass after the first commit",
     [](Scenario& sc) {
       // The close pair 13 and 14 waits for the second pass, so taons 1 and 41 are already
       // committed when the overflow comes.
       sc.options.Blockade = true;
       sc.state.B1 = -2000;
       Place(sc.state, 1, 10, 10, 10);
       Place(sc.state, 41, -10, 10, 10);
       Place(sc.state, 13, 0, 0, 0);
       Place(sc.state, 14, 0.1L, 0, 0);
     },
     kOverflowText, Path::Replayed},
    {"infinite A3 faults in the Z-blocked pass",
     [](Scenario& sc) {
       sc.options.Blockade = true;
       // This case and the NaN position start from an infinite or NaN input and expect
       // ReferenceOnly, while the faults that arise from finite inputs expect Replayed.
       sc.state.A3 = std::numeric_limits<Extended>::infinity();
       Place(sc.state, 13, 0, 0, 0);
       Place(sc.state, 41, 3, 0, 0);
     },
     kInvalidOperationText, Path::ReferenceOnly},
    {"overflow in Y after X was integrated",
     [](Scenario& sc) {
       sc.state.A1 = 1e4932L;
       sc.state.B1 = 2;
       Place(sc.state, 1, 0, 0, 0);
       Place(sc.state, 2, 0, 1, 0);
       // The force along X is 0 here, so this velocity is what makes the integrated NextX differ
       // from its start. Without it a lost X integration would go unnoticed.
       sc.state.VeloX[1] = sc.state.NextVeloX[1] = 1;
     },
     kOverflowText, Path::Replayed},
    {"negative C3 faults with PES2-out",
     [](Scenario& sc) {
       // A negative parameter makes the reduced distance negative, and its logarithm is an invalid
       // operation even with the group switched off.
       sc.state.C3 = -1;
       sc.options.switches.group3Off = true;
       Place(sc.state, 30, 0, 0, 0);
       Place(sc.state, 31, 1, 0, 0);
     },
     kInvalidOperationText, Path::Replayed},
    {"denormal D3 overflows 1.029 / D3",
     [](Scenario& sc) {
       sc.state.D3 = 1e-4940L;
       Place(sc.state, 30, 0, 0, 0);
       Place(sc.state, 50, 1, 1, 0);
     },
     kOverflowText, Path::Replayed},
    {"a parameter too small to leave out overflows s^20 with PES2-out",
     [](Scenario& sc) {
       // At r = 1 the reduced distance is about 1e250, and its 20th power would be near 1e5000.
       sc.state.B3 = 1e-250L;
       sc.options.switches.group3Off = true;
       Place(sc.state, 30, 0, 0, 0);
       Place(sc.state, 31, 1, 0, 0);
     },
     kOverflowText, Path::Replayed},
    {"taons too far apart to leave out overflow s^20 of switched-off groups",
     [](Scenario& sc) {
       sc.options.switches.group2Off = true;
       sc.options.switches.group3Off = true;
       Place(sc.state, 1, 0, 0, 0);
       // At this distance s is of the order of 1e300, so s^20 would reach about 1e6000.
       Place(sc.state, 2, 1e300L, 0, 0);
     },
     kOverflowText, Path::Replayed},
    {"coincident frozen taons are never paired",
     [](Scenario& sc) {
       // Taons 16, 17 and 20 are frozen in both editions. Forces are taken for taon 4 alone, so
       // the zero distances among the frozen ones never enter a term.
       sc.options.Blockade = true;
       Place(sc.state, 16, 1, 1, 1);
       Place(sc.state, 17, 1, 1, 1);
       Place(sc.state, 20, 1, 1, 1);
       Place(sc.state, 4, 0, 0, 0);
     },
     "", Path::Fast},
    {"coincident absent taons take no part",
     [](Scenario& sc) {
       Place(sc.state, 7, 1, 1, 1);
       Place(sc.state, 8, 1, 1, 1);
       // Place marks a taon present, so the mark is taken back afterwards; the coordinates still
       // coincide with those of taon 7.
       sc.state.Present[8] = 0;
       Place(sc.state, 9, 0, 0, 0);
     },
     "", Path::Fast},
    {"zero B2 and a lone taon",
     [](Scenario& sc) {
       sc.state.B2 = 0;
       Place(sc.state, 33, 1, 2, 3);
       sc.state.VeloX[33] = sc.state.NextVeloX[33] = 1;
     },
     "", Path::Fast},
    {"an unnormal D2 (its integer bit clear, as in a damaged document) is an invalid operand",
     [](Scenario& sc) {
       unsigned char bytes[sizeof(Extended)];
       std::memcpy(bytes, &sc.state.D2, sizeof bytes);
       // Byte 7 is the top byte of the little-endian 64-bit significand, and its high bit is the
       // explicit integer bit. The change is made on raw bytes because arithmetic does not produce
       // such a value.
       bytes[7] &= 0x7F;
       std::memcpy(&sc.state.D2, bytes, sizeof bytes);
       Place(sc.state, 30, 0, 0, 0);
       Place(sc.state, 31, 1, 0, 0);
     },
     kInvalidOperationText, Path::Replayed},
    {"a NaN position spreads without a fault",
     [](Scenario& sc) {
       Place(sc.state, 1, 0, 0, 0);
       // A quiet NaN passes through arithmetic without raising the invalid flag, so the step
       // completes, and the comparison then covers the NaN results as well.
       Place(sc.state, 22, std::numeric_limits<Extended>::quiet_NaN(), 0, 0);
     },
     "", Path::ReferenceOnly},
};

TEST(FastEngine, FaultsGiveTheReferenceMessageAndState) {
  for (Edition edition : {Edition::Velmora2010B, Edition::Velmora2010}) {
    for (const FaultCase& c : kFaultCases) {
      Scenario sc = Empty(edition);
      c.build(sc);
      // The Z-blocked pass exists in edition Velmora2010B only.
      const bool zBlocked = std::string(c.name).find("Z-blocked") != std::string::npos;
      // The case's name decides this: a new case that depends on the second pass needs "Z-blocked"
      // in its name, or it will also run in the edition without that pass.
      if (zBlocked && edition != Edition::Velmora2010B) continue;
      const PathWatch watch;
      // Two steps are asked for, but the comparison stops once the reference faults. A fault case
      // therefore takes one step per engine, and no later step can blur the path check.
      const fixtures::StepOutcome reference = ExpectSameAsReference(sc, FastEngines(), 2, c.name);
      EXPECT_EQ(reference.fault, c.message) << c.name;
      watch.ExpectOnly(c.path, c.name);
    }
  }
}

// After a fault replayed by the reference, the engine goes on as before.
TEST(FastEngine, RunsOnAfterAFault) {
  Scenario bad = Empty();
  Place(bad.state, 3, 0.5L, 0, 0);
  Place(bad.state, 25, 0.5L, 0, 0);
  // StepWith copies the state, so both engines start from the same coincident pair.
  for (StepEngine* engine : FastEngines()) EXPECT_EQ(fixtures::StepWith(*engine, bad.state, bad.options).fault, kZeroDivideText);
  // These are the same engine objects, so anything the faulting step left in them would spoil the
  // comparison.
  ExpectSameAsReference(Scenario{MakeLatticeFixture(), {}}, FastEngines(), 2, "after a fault");
}

// Seeds 1000 to 2999 do not overlap the 1 to 600 of the shorter test. The separate suite name lets
// a test filter leave this long run out.
TEST(FastEngineSoak, ManyRandomConfigurations) { ExpectRandomRunsAgree(1000, 2000, 5); }

}  // namespace
}  // namespace velmora
