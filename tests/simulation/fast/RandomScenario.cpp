#include "RandomScenario.h"

#include <cmath>
#include <random>
#include <sstream>

namespace velmora::fixtures {

namespace {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}
  Extended Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(engine_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }

 private:
  std::mt19937_64 engine_;
};

// Taons at least `gap` apart in a cube of side `side`.
void PlaceTaons(Dice& dice, TaonState& st, double presence, double side, double gap) {
  for (int i = 1; i <= 60; ++i) {
    if (!dice.Chance(presence)) continue;
    for (int attempt = 0; attempt < 1000; ++attempt) {
      const Extended x = dice.Uniform(0, side), y = dice.Uniform(0, side), z = dice.Uniform(0, side);
      bool clear = true;
      for (int j = 1; j < i && clear; ++j) {
        if (!st.IsPresent(j)) continue;
        const Extended dx = x - st.CoordX[j], dy = y - st.CoordY[j], dz = z - st.CoordZ[j];
        clear = std::sqrt(dx * dx + dy * dy + dz * dz) >= gap;
      }
      if (!clear) continue;
      st.Present[i] = 1;
      st.CoordX[i] = x;
      st.CoordY[i] = y;
      st.CoordZ[i] = z;
      break;
    }
  }
}

void SetMotion(Dice& dice, TaonState& st) {
  for (int i = 1; i <= 60; ++i) {
    st.VeloX[i] = dice.Uniform(-0.3, 0.3);
    st.VeloY[i] = dice.Uniform(-0.3, 0.3);
    st.VeloZ[i] = dice.Uniform(-0.3, 0.3);
    st.SyncWorkingCopies(i);
    // Now and then a taon whose working copies differ from its committed
    // values: a step continues from the Next arrays.
    if (dice.Chance(0.1)) {
      st.NextX[i] += dice.Uniform(-0.05, 0.05);
      st.NextVeloZ[i] += dice.Uniform(-0.05, 0.05);
    }
  }
}

Extended GroupParameter(Dice& dice) {
  // Mostly where the law acts on the configurations above; now and then one
  // outside the range where the engine may leave terms out.
  if (dice.Chance(0.04)) return dice.Chance(0.5) ? 2500.0L : 4e-4L;
  return dice.Uniform(0.2, 1.6);
}

void SetParameters(Dice& dice, TaonState& st) {
  st.A1 = dice.Uniform(-2, 2);
  st.B1 = dice.Uniform(0.5, 4);
  st.A2 = dice.Uniform(-2, 2);
  st.A3 = dice.Uniform(-2, 2);
  Extended* group[] = {&st.B2, &st.C2, &st.D2, &st.B3, &st.C3, &st.D3};
  for (Extended* p : group) *p = GroupParameter(dice);
  if (dice.Chance(0.25)) {  // equal parameters, as in the easy square
    st.B3 = st.B2;
    st.C3 = st.C2;
    st.D3 = st.D2;
  }
  if (dice.Chance(0.1)) st.D2 = st.B2;
  st.Dt = std::exp(dice.Uniform(std::log(1e-4), std::log(2e-2)));
}

void SetOptions(Dice& dice, StepOptions& o) {
  o.edition = dice.Chance(0.5) ? Edition::Velmora2010B : Edition::Velmora2010;
  o.Blockade = dice.Chance(0.6);
  o.Cool = dice.Chance(0.4);
  o.switches.group1Off = dice.Chance(0.2);
  o.switches.group2Off = dice.Chance(0.2);
  o.switches.group3Off = dice.Chance(0.2);
  o.switches.vForm = dice.Chance(0.4);
  o.switches.taoscope = dice.Chance(0.5);
}

}  // namespace

Scenario RandomScenario(std::uint64_t seed) {
  Dice dice(seed);
  Scenario sc;
  sc.state.TaonCount = 60;
  const double presences[] = {0.25, 0.6, 1.0};
  const double presence = presences[dice.Pick(3)];
  // Mostly a dense cloud; sometimes a wide one, where most terms are silent.
  const bool wide = dice.Chance(0.15);
  PlaceTaons(dice, sc.state, presence, wide ? 40.0 : 2.8, wide ? 0.3 : 0.32);
  SetMotion(dice, sc.state);
  SetParameters(dice, sc.state);
  SetOptions(dice, sc.options);
  return sc;
}

std::string Describe(const Scenario& sc) {
  const StepOptions& o = sc.options;
  int present = 0;
  for (int i = 1; i <= 60; ++i) present += sc.state.IsPresent(i) ? 1 : 0;
  std::ostringstream out;
  out << (o.edition == Edition::Velmora2010B ? "2010B" : "2010") << (o.Blockade ? " blockade" : "")
      << (o.Cool ? " cool" : "") << (o.switches.group1Off ? " cb1" : "") << (o.switches.group2Off ? " cb2" : "")
      << (o.switches.group3Off ? " cb3" : "") << (o.switches.vForm ? " cb4" : "")
      << (o.switches.taoscope ? " taoscope" : " gravoscope") << ", " << present << " taons";
  return out.str();
}

}  // namespace velmora::fixtures
