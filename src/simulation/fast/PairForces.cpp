#include "simulation/fast/PairForces.h"

#include <algorithm>
#include <thread>
#include <type_traits>

#include "simulation/X87.h"
#include "simulation/fast/Interleaved.h"

namespace velmora {

namespace {

// How many chains run side by side (at most 3: InLanes).
constexpr int kLanes = 3;
const ActingWindow kSafeKeys = {bits::OrderKey(kSafeDistanceLow), bits::OrderKey(kSafeDistanceHigh)};

// Keeps a value that is computed only for the faults it may raise: the
// compiler must not remove its operations.
inline void Keep(Extended x) { asm volatile("" : : "f"(x)); }

}  // namespace

PairForces::PairForces() = default;

std::uint16_t PairForces::Prepare(const TaonState& st, const ForceSwitches& sw, const bool* receives,
                                  int axes) {
  st_ = &st;
  sw_ = sw;
  n_ = st.TaonCount;
  axes_ = axes;
  // From one step to the next only the positions usually change: the pair
  // list and the constants are made again only when what they depend on did.
  if (!SamePairInputs(st, sw, receives)) ListPairs(st, sw, receives);
  nextPair_.store(0, std::memory_order_relaxed);
  pairsFinished_.store(0, std::memory_order_relaxed);
  if (pairs_.empty()) return 0;  // the reference computes no term either
  negB1_ = -st.B1;
  return PrepareConstants(st);
}

bool PairForces::SamePairInputs(const TaonState& st, const ForceSwitches& sw, const bool* receives) const {
  const PairKey& k = pairKey_;
  if (k.n != st.TaonCount || k.sw.group1Off != sw.group1Off || k.sw.group2Off != sw.group2Off ||
      k.sw.group3Off != sw.group3Off || k.sw.vForm != sw.vForm || k.sw.taoscope != sw.taoscope)
    return false;
  for (int i = 1; i <= st.TaonCount; ++i)
    if (k.present[i] != st.IsPresent(i) || k.receives[i] != receives[i]) return false;
  return true;
}

void PairForces::ListPairs(const TaonState& st, const ForceSwitches& sw, const bool* receives) {
  for (int i = 1; i <= n_; ++i) {
    receives_[i] = receives[i];
    group_[i] = GroupOf(i, n_);
    switch (group_[i]) {
      case 1: rule_[i] = sw.group1Off ? Rule::None : (sw.vForm ? Rule::Subtract : Rule::Add); break;
      case 2: rule_[i] = sw.group2Off ? Rule::None : Rule::Add; break;
      default: rule_[i] = sw.group3Off ? Rule::None : Rule::Add; break;
    }
  }

  sourceCount_ = 0;
  for (int j = 1; j <= n_; ++j)
    if (st.IsPresent(j) && rule_[j] != Rule::None) sources_[sourceCount_++] = j;

  // The pair factor depends only on whether b - a is odd.
  const bool negative[2] = {PairSign(0, 0, sw) * ScopeSign(sw) < 0, PairSign(0, 1, sw) * ScopeSign(sw) < 0};
  bool present[kMaxTaons + 1] = {};
  bool acts[kMaxTaons + 1] = {};
  for (int i = 1; i <= n_; ++i) {
    present[i] = st.IsPresent(i);
    acts[i] = rule_[i] != Rule::None;
  }
  pairs_.clear();
  for (int a = 1; a <= n_; ++a) {
    if (!present[a]) continue;
    for (int b = a + 1; b <= n_; ++b) {
      if (!present[b] || !(receives_[a] || receives_[b])) continue;
      const bool fromA = receives_[b] && acts[a];
      const bool fromB = receives_[a] && acts[b];
      const unsigned uses = (fromA ? 1u << group_[a] : 0u) | (fromB ? 1u << group_[b] : 0u);
      pairOf_[a][b] = pairOf_[b][a] = static_cast<std::int16_t>(pairs_.size());
      pairs_.push_back({a, b, static_cast<std::uint8_t>(uses), static_cast<std::uint8_t>(group_[a]),
                        static_cast<std::uint8_t>(group_[b]), fromA, fromB, negative[(b - a) & 1]});
    }
  }

  contributions_.resize((pairs_.size() + kChunk - 1) / kChunk);

  PairKey& k = pairKey_;
  k.n = n_;
  k.sw = sw;
  for (int i = 1; i <= n_; ++i) {
    k.present[i] = present[i];
    k.receives[i] = receives[i];
  }
}

// The per-parameter constants and windows, made again only when a parameter
// changed; the same bits give the same constants and no fault flag, since
// they were kept only when making them raised none.
std::uint16_t PairForces::PrepareConstants(const TaonState& st) {
  const Extended params[6] = {st.B2, st.C2, st.D2, st.B3, st.C3, st.D3};
  bool same = constantsKnown_;
  for (int i = 0; i < 6 && same; ++i) same = SameBits(constantsParam_[i], params[i]);
  if (same) return 0;

  constantsKnown_ = false;
  x87::ClearFlags();
  for (int i = 0; i < 6; ++i) {
    slot_[i] = i;
    for (int j = 0; j < i; ++j)
      if (SameBits(params[j], params[i])) {
        slot_[i] = j;
        break;
      }
    usedByGroup2_[i] = usedByGroup3_[i] = false;
  }
  distinctCount_ = 0;
  for (int i = 0; i < 6; ++i) {
    (i < 3 ? usedByGroup2_ : usedByGroup3_)[slot_[i]] = true;
    if (slot_[i] != i) continue;
    distinct_[distinctCount_++] = i;
    constants_[i] = MakeGroupConstants(params[i]);
    // The window depends on the parameter alone; it is found again only
    // when the parameter changes.
    if (constants_[i].tame && !(actingKnown_[i] && SameBits(actingParam_[i], params[i]))) {
      acting_[i] = ActingDistances(constants_[i]);
      actingParam_[i] = params[i];
      actingKnown_[i] = true;
    }
  }
  allTame_ = true;
  anyActing_ = {~static_cast<unsigned __int128>(0), 0};
  for (int n = 0; n < distinctCount_; ++n) {
    const int i = distinct_[n];
    allTame_ = allTame_ && constants_[i].tame;
    if (!constants_[i].tame) continue;
    if (acting_[i].low < anyActing_.low) anyActing_.low = acting_[i].low;
    if (acting_[i].high > anyActing_.high) anyActing_.high = acting_[i].high;
  }
  for (int i = 0; i < 6; ++i)
    slotUses_[i] = static_cast<std::uint8_t>((usedByGroup2_[i] ? 1u << 2 : 0u) | (usedByGroup3_[i] ? 1u << 3 : 0u));
  for (unsigned uses = 0; uses < 16; ++uses) {
    unsigned slots = 0;
    for (int n = 0; n < distinctCount_; ++n)
      if (uses & slotUses_[distinct_[n]]) slots |= 1u << distinct_[n];
    usedSlots_[uses] = static_cast<std::uint8_t>(slots);
  }
  const std::uint16_t flags = x87::StatusWord() & x87::kFaultFlags;
  if (flags == 0) {
    for (int i = 0; i < 6; ++i) constantsParam_[i] = params[i];
    constantsKnown_ = true;
  }
  return flags;
}

// What one chunk of pairs computes, phase by phase.
struct PairForces::ChunkWork {
  struct Term {
    int pair;  // index in the chunk
    int slot;
    bool keep;  // computed only for the faults it may raise
  };
  const Pair* pairs = nullptr;  // the chunk's first pair
  int count = 0;                // pairs in the chunk
  int contributed = 0;          // pairs whose contributions are stored
  Extended d[kChunk][3];
  Extended r[kChunk];
  bool radial[kChunk];
  unsigned computed[kChunk];  // bit i: value[i] holds term i, otherwise it is +0
  Extended lnR[kChunk];
  Extended rPow2[kChunk];
  Extended value[kChunk][6];
  Extended groupOneFactor[kChunk];
  Extended oneMinusLnR[kChunk];
  Term terms[kChunk * 6];
  int termCount = 0;
  std::uint64_t termsDone = 0, radialsDone = 0, groupOneDone = 0, pairsDone = 0, divisions = 0;
};

namespace {

// Calls run(lanes, first) over [0, count): groups of kLanes indices, then
// the remainder as one smaller group; `lanes` is a std::integral_constant.
template <class Run>
void InLanes(int count, Run run) {
  int i = 0;
  for (; i + kLanes <= count; i += kLanes) run(std::integral_constant<int, kLanes>(), i);
  switch (count - i) {
    case 2: run(std::integral_constant<int, 2>(), i); break;
    case 1: run(std::integral_constant<int, 1>(), i); break;
    default: break;
  }
}

}  // namespace

// Chunks are taken in a pipeline of two: the contributions of the chunk
// before are computed in between the group terms of the current one, so
// that their plain arithmetic and stores run while the processor works
// through the terms' logarithms and exponentials.
void PairForces::ComputePairs() {
  const std::size_t count = pairs_.size();
  ChunkWork work[2];
  int current = 0;
  for (;;) {
    const std::size_t first = nextPair_.fetch_add(kChunk, std::memory_order_relaxed);
    if (first >= count) break;
    const std::size_t last = first + kChunk < count ? first + kChunk : count;
    ComputeChunk(first, last, work[current], work[1 - current]);
    current = 1 - current;
  }
  ChunkWork& last = work[1 - current];
  ContributeUpTo(last, last.count);
  // Published once per thread: the counter's line then moves between the
  // cores once per pass, not once per chunk.
  std::uint64_t finished = 0;
  for (const ChunkWork& w : work) finished += w.pairsDone;
  pairsFinished_.fetch_add(static_cast<std::size_t>(finished), std::memory_order_release);
  for (const ChunkWork& w : work) {
    terms_.fetch_add(w.termsDone, std::memory_order_relaxed);
    radials_.fetch_add(w.radialsDone, std::memory_order_relaxed);
    groupOne_.fetch_add(w.groupOneDone, std::memory_order_relaxed);
    pairsDone_.fetch_add(w.pairsDone, std::memory_order_relaxed);
    divisions_.fetch_add(w.divisions, std::memory_order_relaxed);
  }
}

void PairForces::AwaitAllPairs() const {
  // A short spin catches a partner finishing its last chunk; past it the
  // partner may have been descheduled, and yielding lets it run.
  for (int spins = 0; pairsFinished_.load(std::memory_order_acquire) != pairs_.size(); ++spins) {
    if (spins < 256)
      __builtin_ia32_pause();
    else
      std::this_thread::yield();
  }
}

ExecutedOperations PairForces::Operations() const {
  const std::uint64_t terms = terms_.load(), radials = radials_.load(), groupOne = groupOne_.load();
  // A term: ln s, ln x and four exponentials; Power(r, -2): one of each; a
  // group 1 factor: one exponential and one division; each axis: one
  // division for w.
  return {2 * terms + radials, 4 * terms + radials + groupOne, pairsDone_.load(), divisions_.load()};
}

// Everything of the pairs [first, last) but their contributions, which are
// left to the next chunk (or the end of ComputePairs); the contributions
// still owed by `previous` are computed on the way.
void PairForces::ComputeChunk(std::size_t first, std::size_t last, ChunkWork& w, ChunkWork& previous) const {
  const int n = static_cast<int>(last - first);
  w.pairs = &pairs_[first];
  w.count = n;
  w.contributed = 0;
  w.termCount = 0;
  for (int i = 0; i < n; ++i) Measure(w.pairs[i], i, w);

  // ln r and Power(r, -2) where a term or a group 1 source needs them.
  int radial[kChunk];
  int radials = 0;
  for (int i = 0; i < n; ++i)
    if (w.radial[i]) radial[radials++] = i;
  InLanes(radials, [&](auto lanes, int j) {
    constexpr int L = decltype(lanes)::value;
    const Extended* r[L];
    Extended *lnR[L], *rPow2[L];
    for (int l = 0; l < L; ++l) {
      const int i = radial[j + l];
      r[l] = &w.r[i], lnR[l] = &w.lnR[i], rPow2[l] = &w.rPow2[i];
    }
    interleaved::RadialPowersAt<L>(r, lnR, rPow2);
  });
  w.radialsDone += static_cast<std::uint64_t>(radials);

  // The group terms, with the contributions of the chunk before spread
  // evenly between them.
  const int groups = (w.termCount + kLanes - 1) / kLanes;
  const int owed = previous.count - previous.contributed;
  const int perGroup = groups > 0 ? (owed + groups - 1) / groups : owed;
  InLanes(w.termCount, [&](auto lanes, int j) {
    constexpr int L = decltype(lanes)::value;
    interleaved::TermInput in[L];
    for (int l = 0; l < L; ++l) {
      const ChunkWork::Term& t = w.terms[j + l];
      in[l] = {&constants_[t.slot], &w.r[t.pair], &w.rPow2[t.pair], &w.value[t.pair][t.slot]};
    }
    interleaved::GroupTerms<L>(in);
    ContributeUpTo(previous, std::min(previous.count, previous.contributed + perGroup));
  });
  ContributeUpTo(previous, previous.count);
  for (int t = 0; t < w.termCount; ++t)
    if (w.terms[t].keep) Keep(w.value[w.terms[t].pair][w.terms[t].slot]);
  w.termsDone += static_cast<std::uint64_t>(w.termCount);

  // The group 1 factors: exp((-B1) / r), or Power(r, B1 / r) in the v form.
  int groupOne[kChunk];
  Extended arg[kChunk];
  int ones = 0;
  for (int i = 0; i < n; ++i) {
    if (!(w.pairs[i].uses & (1u << 1))) continue;
    if (sw_.vForm) {
      w.oneMinusLnR[i] = Extended(1) - w.lnR[i];
      arg[ones] = (st_->B1 / w.r[i]) * w.lnR[i];
    } else {
      arg[ones] = negB1_ / w.r[i];
    }
    groupOne[ones++] = i;
  }
  InLanes(ones, [&](auto lanes, int j) {
    constexpr int L = decltype(lanes)::value;
    const Extended* in[L];
    Extended* factor[L];
    for (int l = 0; l < L; ++l) in[l] = &arg[j + l], factor[l] = &w.groupOneFactor[groupOne[j + l]];
    interleaved::ExpAt<L>(in, factor);
  });
  w.groupOneDone += static_cast<std::uint64_t>(ones);
  w.divisions += static_cast<std::uint64_t>(ones);
  w.pairsDone += static_cast<std::uint64_t>(n);
  w.divisions += static_cast<std::uint64_t>(n * axes_);
}

void PairForces::ContributeUpTo(ChunkWork& w, int end) const {
  for (; w.contributed < end; ++w.contributed) ComputeContributions(w, w.contributed);
}

// The distance of the pair, which groups act on a receiver of it, and the
// list of every distinct group term whose value is used or whose operations
// may fault (see the lemmas in FastGroupTerm.h).
void PairForces::Measure(const Pair& p, int index, ChunkWork& w) const {
  const TaonState& st = *st_;
  const int a = p.a;
  const int b = p.b;
  // Differences from a to b; the reference's differences from b to a are
  // their exact negatives (rounding to nearest is symmetric), with the same
  // squares, so r is the same both ways.
  Extended* d = w.d[index];
  d[0] = st.CoordX[a] - st.CoordX[b];
  d[1] = st.CoordY[a] - st.CoordY[b];
  d[2] = st.CoordZ[a] - st.CoordZ[b];
  w.r[index] = x87::Sqrt((d[0] * d[0] + d[1] * d[1]) + d[2] * d[2]);

  const unsigned __int128 rKey = bits::OrderKey(w.r[index]);
  const bool safe = kSafeKeys.Contains(rKey);
  const int before = w.termCount;
  unsigned computed = 0;
  if (safe && allTame_) {
    // No term can fault: only the used ones whose window holds r count.
    if (anyActing_.Contains(rKey))
      for (unsigned slots = usedSlots_[p.uses]; slots != 0; slots &= slots - 1) {
        const int i = __builtin_ctz(slots);
        if (!acting_[i].Contains(rKey)) continue;
        w.terms[w.termCount++] = {index, i, false};
        computed |= 1u << i;
      }
  } else {
    for (int n = 0; n < distinctCount_; ++n) {
      const int i = distinct_[n];
      const bool used = (p.uses & slotUses_[i]) != 0;
      if (constants_[i].tame && safe && (!used || !acting_[i].Contains(rKey))) continue;
      w.terms[w.termCount++] = {index, i, !used};
      computed |= 1u << i;
    }
  }
  w.computed[index] = computed;
  w.radial[index] = w.termCount > before || (p.uses & (1u << 1));
}

void PairForces::ComputeContributions(const ChunkWork& w, int index) const {
  const Pair& p = w.pairs[index];
  const TaonState& st = *st_;
  const auto uses = [&p](int group) { return (p.uses >> group) & 1u; };
  const unsigned computed = w.computed[index];
  auto value = [&](int slot) { return (computed >> slot) & 1 ? w.value[index][slot] : Extended(0); };
  const Extended r = w.r[index];

  // What a source of each group puts in front of w: the group 1 factors, or
  // the bracket of the three terms of groups 2 and 3.
  Extended bracket[4] = {0, 0, 0, 0};
  if (uses(2)) bracket[2] = ((Extended(0) + value(slot_[0])) + value(slot_[1])) + value(slot_[2]);
  if (uses(3)) bracket[3] = ((Extended(0) + value(slot_[3])) + value(slot_[4])) + value(slot_[5]);
  const Extended rPow2 = uses(1) ? w.rPow2[index] : Extended(0);
  const Extended groupOneFactor = uses(1) ? w.groupOneFactor[index] : Extended(0);
  const Extended oneMinusLnR = uses(1) && sw_.vForm ? w.oneMinusLnR[index] : Extended(0);

  auto contribution = [&](int group, Extended wq) -> Extended {
    switch (group) {
      case 1: {
        const Extended t = ((wq * rPow2) * st.A1) * st.B1;
        return sw_.vForm ? oneMinusLnR * (groupOneFactor * t) : groupOneFactor * t;
      }
      case 2: return (wq * st.A2) * bracket[2];
      default: return (wq * st.A3) * bracket[3];
    }
  };

  // w = (q Delta) / r. q Delta with q = +-1 is exact: Delta or its
  // negative. With Delta of b to a the negative of that of a to b, w of one
  // direction is exactly minus w of the other.
  Extended(&c)[2][3] = ContributionsOf(static_cast<std::size_t>(w.pairs + index - pairs_.data()));
  Extended* toA = c[0];
  Extended* toB = c[1];
  for (int axis = 0; axis < axes_; ++axis) {
    const Extended delta = w.d[index][axis];
    const Extended wq = (p.qNegative ? -delta : delta) / r;
    if (p.fromB) toA[axis] = contribution(p.groupB, wq);
    if (p.fromA) toB[axis] = contribution(p.groupA, -wq);
  }
}

void PairForces::Sums(int k, Extended force[3]) const {
  if (axes_ == 3)
    SumsOf<3>(k, force);
  else
    SumsOf<2>(k, force);
}

template <int Axes>
void PairForces::SumsOf(int k, Extended force[3]) const {
  Extended sum[Axes];
  for (int axis = 0; axis < Axes; ++axis) sum[axis] = 0;
  // Half the contributions were stored by the other core: ask for them a
  // few sources ahead, so their lines arrive while the sum goes on.
  constexpr int kAhead = 6;
  for (int i = 0; i < sourceCount_; ++i) {
    if (i + kAhead < sourceCount_) {
      const int ahead = sources_[i + kAhead];
      __builtin_prefetch(ContributionsOf(static_cast<std::size_t>(pairOf_[k][ahead]))[k < ahead ? 0 : 1]);
    }
    const int j = sources_[i];
    if (j == k) continue;
    const Extended* c = ContributionsOf(static_cast<std::size_t>(pairOf_[k][j]))[k < j ? 0 : 1];
    if (rule_[j] == Rule::Add) {
      for (int axis = 0; axis < Axes; ++axis) sum[axis] = c[axis] + sum[axis];
    } else {
      for (int axis = 0; axis < Axes; ++axis) sum[axis] = sum[axis] - c[axis];
    }
  }
  for (int axis = 0; axis < Axes; ++axis) force[axis] = sum[axis];
}

}  // namespace velmora
