// The fast engine against the reference: random configurations, the edges
// of the terms it leaves out, and faults, with one and two threads.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "EngineComparison.h"
#include "RandomScenario.h"
#include "simulation/fast/FastEngine.h"
#include "simulation/fast/FastGroupTerm.h"
#include "simulation/fast/LatticeFixture.h"

namespace velmora {
namespace {

using testing::ExpectSameAsReference;
using testing::Scenario;

// The engines under test live as long as the program, as in the programs.
std::vector<StepEngine*> FastEngines() {
  static const std::unique_ptr<StepEngine> one = MakeFastEngine(1);
  static const std::unique_ptr<StepEngine> two = MakeFastEngine(2);
  return {one.get(), two.get()};
}

void Place(TaonState& st, int i, Extended x, Extended y, Extended z) {
  st.Present[i] = 1;
  st.CoordX[i] = x;
  st.CoordY[i] = y;
  st.CoordZ[i] = z;
  st.SyncWorkingCopies(i);
}

// The lattice fixture without its taons.
Scenario Empty(Edition edition = Edition::Velmora2010B, bool blockade = false) {
  Scenario sc;
  sc.state = MakeLatticeFixture();
  sc.state.Present.Fill(0);
  sc.state.Dt = 0.01L;
  sc.options.edition = edition;
  sc.options.Blockade = blockade;
  return sc;
}

TEST(FastEngine, LatticeFixtureInEveryMode) {
  for (Edition edition : {Edition::Velmora2010B, Edition::Velmora2010})
    for (bool blockade : {false, true})
      for (bool cool : {false, true}) {
        Scenario sc{MakeLatticeFixture(), {}};
        sc.options.edition = edition;
        sc.options.Blockade = blockade;
        sc.options.Cool = cool;
        ExpectSameAsReference(sc, FastEngines(), 2, "lattice");
      }
}

TEST(FastEngine, RandomConfigurations) {
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    const Scenario sc = testing::RandomScenario(seed);
    const testing::StepOutcome last =
        ExpectSameAsReference(sc, FastEngines(), 3, "seed " + std::to_string(seed) + ": " + testing::Describe(sc));
    EXPECT_EQ(last.fault, "") << seed;  // the configurations are meant to run
  }
}

// Two taons, one of group 2, at distances where the choices of the engine
// change: the edges of the silent zones, of the safe distances and of the
// tame parameters, and one step beside each.
TEST(FastEngine, EdgesOfTheLeftOutTerms) {
  struct Edge {
    Extended P;
    Extended r;
  };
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
      for (int u = 0; u < (ulps < 0 ? -ulps : ulps); ++u) r = std::nextafter(r, ulps < 0 ? 0.0L : 1e9L);
      Scenario sc = Empty();
      sc.state.D2 = e.P;
      sc.state.C3 = e.P;
      Place(sc.state, 3, 0, 0, 0);
      Place(sc.state, 22, r, 0, 0);
      Place(sc.state, 45, 0, r, 0);
      ExpectSameAsReference(sc, FastEngines(), 1, "P " + std::to_string(static_cast<double>(e.P)) + ", r " +
                                                       std::to_string(static_cast<double>(r)));
    }
  }
}

struct FaultCase {
  const char* name;
  std::function<void(Scenario&)> build;
  const char* message;  // empty: the step completes
};

const FaultCase kFaultCases[] = {
    {"coincident taons, one moving",
     [](Scenario& sc) {
       Place(sc.state, 1, 5, 5, 5);
       Place(sc.state, 3, 0.5L, 0, 0);
       Place(sc.state, 25, 0.5L, 0, 0);
     },
     kZeroDivideText},
    {"zero B2 with group 1 taons only and PES1-out",
     [](Scenario& sc) {
       sc.state.B2 = 0;
       sc.options.switches.CheckBox2 = true;
       Place(sc.state, 1, 0, 0, 0);
       Place(sc.state, 2, 1, 0, 0);
     },
     kZeroDivideText},
    {"negative B1 overflows exp((-B1) / r) after a taon was integrated",
     [](Scenario& sc) {
       sc.state.B1 = -2000;
       Place(sc.state, 2, 10, 10, 10);
       Place(sc.state, 5, 0, 0, 0);
       Place(sc.state, 6, 0.1L, 0, 0);
     },
     kOverflowText},
    {"overflow in the Z-blocked pass after the first commit",
     [](Scenario& sc) {
       sc.options.Blockade = true;
       sc.state.B1 = -2000;
       Place(sc.state, 1, 10, 10, 10);
       Place(sc.state, 41, -10, 10, 10);
       Place(sc.state, 13, 0, 0, 0);
       Place(sc.state, 14, 0.1L, 0, 0);
     },
     kOverflowText},
    {"infinite A3 faults in the Z-blocked pass",
     [](Scenario& sc) {
       sc.options.Blockade = true;
       sc.state.A3 = std::numeric_limits<Extended>::infinity();
       Place(sc.state, 13, 0, 0, 0);
       Place(sc.state, 41, 3, 0, 0);
     },
     kInvalidOperationText},
    {"overflow in Y after X was integrated",
     [](Scenario& sc) {
       sc.state.A1 = 1e4932L;
       sc.state.B1 = 2;
       Place(sc.state, 1, 0, 0, 0);
       Place(sc.state, 2, 0, 1, 0);
       sc.state.VeloX[1] = sc.state.NextVeloX[1] = 1;
     },
     kOverflowText},
    {"negative C3 faults with PES2-out",
     [](Scenario& sc) {
       sc.state.C3 = -1;
       sc.options.switches.CheckBox3 = true;
       Place(sc.state, 30, 0, 0, 0);
       Place(sc.state, 31, 1, 0, 0);
     },
     kInvalidOperationText},
    {"denormal D3 overflows 1.029 / D3",
     [](Scenario& sc) {
       sc.state.D3 = 1e-4940L;
       Place(sc.state, 30, 0, 0, 0);
       Place(sc.state, 50, 1, 1, 0);
     },
     kOverflowText},
    {"coincident frozen taons are never paired",
     [](Scenario& sc) {
       sc.options.Blockade = true;
       Place(sc.state, 16, 1, 1, 1);
       Place(sc.state, 17, 1, 1, 1);
       Place(sc.state, 20, 1, 1, 1);
       Place(sc.state, 4, 0, 0, 0);
     },
     ""},
    {"coincident absent taons take no part",
     [](Scenario& sc) {
       Place(sc.state, 7, 1, 1, 1);
       Place(sc.state, 8, 1, 1, 1);
       sc.state.Present[8] = 0;
       Place(sc.state, 9, 0, 0, 0);
     },
     ""},
    {"zero B2 and a lone taon",
     [](Scenario& sc) {
       sc.state.B2 = 0;
       Place(sc.state, 33, 1, 2, 3);
       sc.state.VeloX[33] = sc.state.NextVeloX[33] = 1;
     },
     ""},
    {"a NaN position spreads without a fault",
     [](Scenario& sc) {
       Place(sc.state, 1, 0, 0, 0);
       Place(sc.state, 22, std::numeric_limits<Extended>::quiet_NaN(), 0, 0);
     },
     ""},
};

TEST(FastEngine, FaultsGiveTheReferenceMessageAndState) {
  for (Edition edition : {Edition::Velmora2010B, Edition::Velmora2010}) {
    for (const FaultCase& c : kFaultCases) {
      Scenario sc = Empty(edition);
      c.build(sc);
      // The Z-blocked pass exists in edition Velmora2010B only.
      const bool zBlocked = std::string(c.name).find("Z-blocked") != std::string::npos;
      if (zBlocked && edition != Edition::Velmora2010B) continue;
      const testing::StepOutcome reference = ExpectSameAsReference(sc, FastEngines(), 2, c.name);
      EXPECT_EQ(reference.fault, c.message) << c.name;
    }
  }
}

// After a fault replayed by the reference, the engine goes on as before.
TEST(FastEngine, RunsOnAfterAFault) {
  Scenario bad = Empty();
  Place(bad.state, 3, 0.5L, 0, 0);
  Place(bad.state, 25, 0.5L, 0, 0);
  for (StepEngine* engine : FastEngines()) EXPECT_EQ(testing::StepWith(*engine, bad.state, bad.options).fault, kZeroDivideText);
  ExpectSameAsReference(Scenario{MakeLatticeFixture(), {}}, FastEngines(), 2, "after a fault");
}

TEST(FastEngineSoak, ManyRandomConfigurations) {
  for (std::uint64_t seed = 1000; seed < 4000; ++seed) {
    const Scenario sc = testing::RandomScenario(seed);
    ExpectSameAsReference(sc, FastEngines(), 6, "seed " + std::to_string(seed) + ": " + testing::Describe(sc));
  }
}

}  // namespace
}  // namespace velmora
