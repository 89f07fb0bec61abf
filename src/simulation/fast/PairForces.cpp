#include "simulation/fast/PairForces.h"

#include "simulation/X87.h"

namespace velmora {

namespace {

constexpr std::size_t kChunk = 8;

// Keeps a value that is computed only for the faults it may raise: the
// compiler must not remove its operations.
inline void Keep(Extended x) { asm volatile("" : : "f"(x)); }

}  // namespace

// ln r and Power(r, -2) = exp(-2 ln r), computed at their first use. For a
// safe r (see FastGroupTerm.h) neither can fault, so a pair that uses
// neither (no group 1 source acts, every term silent) leaves them out; for
// any other r every term is computed, and with it both.
class RadialPowers {
 public:
  explicit RadialPowers(Extended r) : r_(r) {}
  Extended LnR() {
    Compute();
    return lnR_;
  }
  Extended RPow2() {
    Compute();
    return rPow2_;
  }

 private:
  void Compute() {
    if (done_) return;
    lnR_ = x87::Ln(r_);
    rPow2_ = x87::Exp(Extended(-2) * lnR_);
    done_ = true;
  }
  Extended r_;
  Extended lnR_ = 0;
  Extended rPow2_ = 0;
  bool done_ = false;
};

PairForces::PairForces()
    : contributions_(static_cast<std::size_t>((kMaxTaons + 1) * (kMaxTaons + 1))) {}

std::uint16_t PairForces::Prepare(const TaonState& st, const ForceSwitches& sw, const bool* receives,
                                  int axes) {
  st_ = &st;
  sw_ = sw;
  n_ = st.TaonCount;
  axes_ = axes;
  for (int i = 1; i <= n_; ++i) {
    receives_[i] = receives[i];
    switch (GroupOf(i, n_)) {
      case 1: rule_[i] = sw.group1Off ? Rule::None : (sw.vForm ? Rule::Subtract : Rule::Add); break;
      case 2: rule_[i] = sw.group2Off ? Rule::None : Rule::Add; break;
      default: rule_[i] = sw.group3Off ? Rule::None : Rule::Add; break;
    }
  }

  pairs_.clear();
  for (int a = 1; a <= n_; ++a) {
    if (!st.IsPresent(a)) continue;
    for (int b = a + 1; b <= n_; ++b)
      if (st.IsPresent(b) && (receives_[a] || receives_[b])) pairs_.push_back({a, b});
  }
  nextPair_.store(0, std::memory_order_relaxed);
  if (pairs_.empty()) return 0;  // the reference computes no term either

  x87::ClearFlags();
  const Extended params[6] = {st.B2, st.C2, st.D2, st.B3, st.C3, st.D3};
  for (int i = 0; i < 6; ++i) {
    slot_[i] = i;
    for (int j = 0; j < i; ++j)
      if (SameBits(params[j], params[i])) {
        slot_[i] = j;
        break;
      }
    usedByGroup2_[i] = usedByGroup3_[i] = false;
  }
  for (int i = 0; i < 6; ++i) {
    (i < 3 ? usedByGroup2_ : usedByGroup3_)[slot_[i]] = true;
    if (slot_[i] == i) constants_[i] = MakeGroupConstants(params[i]);
  }
  negB1_ = -st.B1;
  return x87::StatusWord() & x87::kFaultFlags;
}

void PairForces::ComputePairs() {
  const std::size_t count = pairs_.size();
  for (;;) {
    const std::size_t first = nextPair_.fetch_add(kChunk, std::memory_order_relaxed);
    if (first >= count) return;
    const std::size_t last = first + kChunk < count ? first + kChunk : count;
    for (std::size_t i = first; i < last; ++i) ComputePair(pairs_[i]);
  }
}

// Every distinct group term of the pair whose value is used, or whose
// operations may fault (see the lemmas in FastGroupTerm.h).
void PairForces::ComputeTerms(Extended r, RadialPowers& powers, bool use2, bool use3, Extended value[6]) const {
  const bool safe = IsSafeDistance(r);
  for (int i = 0; i < 6; ++i) {
    if (slot_[i] != i) continue;
    const GroupConstants& k = constants_[i];
    const bool used = (use2 && usedByGroup2_[i]) || (use3 && usedByGroup3_[i]);
    const Extended s = ReducedDistance(k, r);
    if (k.tame && safe) {
      value[i] = (!used || IsSilent(s)) ? Extended(0) : FastGroupTerm(k, r, s, powers.RPow2());
    } else {
      value[i] = FastGroupTerm(k, r, s, powers.RPow2());
      if (!used) Keep(value[i]);
    }
  }
}

void PairForces::ComputePair(const Pair& p) const {
  const TaonState& st = *st_;
  const int a = p.a;
  const int b = p.b;
  const bool toA = receives_[a];
  const bool toB = receives_[b];

  // Differences from a to b; the reference's differences from b to a are
  // their exact negatives (rounding to nearest is symmetric), with the same
  // squares, so r is the same both ways.
  const Extended d[3] = {st.CoordX[a] - st.CoordX[b], st.CoordY[a] - st.CoordY[b],
                         st.CoordZ[a] - st.CoordZ[b]};
  const Extended r = x87::Sqrt((d[0] * d[0] + d[1] * d[1]) + d[2] * d[2]);
  RadialPowers powers(r);

  // Does the source a act on b, and b on a?
  const Rule fromA = toB ? rule_[a] : Rule::None;
  const Rule fromB = toA ? rule_[b] : Rule::None;
  const int groupA = GroupOf(a, n_);
  const int groupB = GroupOf(b, n_);
  auto uses = [&](int group) {
    return (fromA != Rule::None && groupA == group) || (fromB != Rule::None && groupB == group);
  };

  Extended value[6];
  ComputeTerms(r, powers, uses(2), uses(3), value);

  // What a source of each group puts in front of w: the group 1 factors, or
  // the bracket of the three terms of groups 2 and 3.
  Extended bracket[4] = {0, 0, 0, 0};
  if (uses(2)) bracket[2] = ((Extended(0) + value[slot_[0]]) + value[slot_[1]]) + value[slot_[2]];
  if (uses(3)) bracket[3] = ((Extended(0) + value[slot_[3]]) + value[slot_[4]]) + value[slot_[5]];
  Extended groupOneFactor = 0;  // exp((-B1) / r), or Power(r, B1 / r) in the v form
  Extended oneMinusLnR = 0;
  Extended rPow2 = 0;
  if (uses(1)) {
    rPow2 = powers.RPow2();
    if (sw_.vForm) {
      oneMinusLnR = Extended(1) - powers.LnR();
      groupOneFactor = x87::Exp((st.B1 / r) * powers.LnR());
    } else {
      groupOneFactor = x87::Exp(negB1_ / r);
    }
  }

  auto contribution = [&](int source, Extended w) -> Extended {
    switch (GroupOf(source, n_)) {
      case 1: {
        const Extended t = ((w * rPow2) * st.A1) * st.B1;
        return sw_.vForm ? oneMinusLnR * (groupOneFactor * t) : groupOneFactor * t;
      }
      case 2: return (w * st.A2) * bracket[2];
      default: return (w * st.A3) * bracket[3];
    }
  };

  // w = (q Delta) / r. With q = +-1 and Delta of b to a the negative of
  // that of a to b, w of one direction is exactly minus w of the other.
  const Extended q = Extended(PairSign(a, b, sw_) * ScopeSign(sw_));
  for (int axis = 0; axis < axes_; ++axis) {
    const Extended w = (q * d[axis]) / r;
    if (fromB != Rule::None) Contribution(a, b, axis) = contribution(b, w);
    if (fromA != Rule::None) Contribution(b, a, axis) = contribution(a, -w);
  }
}

Extended PairForces::Sum(int k, int axis) const {
  Extended sum = 0;
  for (int j = 1; j <= n_; ++j) {
    if (j == k || !st_->IsPresent(j)) continue;
    switch (rule_[j]) {
      case Rule::None: break;
      case Rule::Add: sum = Contribution(k, j, axis) + sum; break;
      case Rule::Subtract: sum = sum - Contribution(k, j, axis); break;
    }
  }
  return sum;
}

}  // namespace velmora
