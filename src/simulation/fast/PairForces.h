#pragma once
// The force law evaluated once per unordered pair.
//
// For a set of receiving taons, Prepare lists every pair {a, b} of present
// taons with at least one receiver: exactly the pairs the reference
// evaluates. ComputePairs, run on every worker, computes each pair's
// distance, Power(r, -2), group terms and group 1 factors once and stores
// the contribution of each taon to each receiving one; pairs are handed out
// in small chunks, each pair's results go to its own slots. Within a chunk
// the logarithms and exponentials of different pairs and terms are computed
// side by side (Interleaved.h), each with its own operations in its own
// order. Sum then adds a receiver's contributions over j in the reference
// order, so every force has the reference's bits.

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "simulation/Extended.h"
#include "simulation/ForceSwitches.h"
#include "simulation/TaonState.h"
#include "simulation/fast/FastGroupTerm.h"

namespace velmora {

// The transcendental operations the pairs actually executed, after every
// term left out; divisions and square roots with them.
struct ExecutedOperations {
  std::uint64_t ln = 0;
  std::uint64_t exp = 0;
  std::uint64_t sqrt = 0;
  std::uint64_t div = 0;
};

class PairForces {
 public:
  PairForces();

  // Lists the pairs for the receivers (receives[k], k = 1..TaonCount) on the
  // first `axes` axes (3: X, Y, Z; 2: X, Y) and computes the per-parameter
  // constants. Returns the fault flags of that work.
  std::uint16_t Prepare(const TaonState& st, const ForceSwitches& sw, const bool* receives, int axes);

  bool HasPairs() const { return !pairs_.empty(); }

  // Computes pairs until none is left; safe to call from every worker at
  // once. Reads the committed positions of the state given to Prepare.
  void ComputePairs();

  // Returns once every pair's contributions are stored, whoever computed
  // them (after ComputePairs on this thread, all pairs are claimed).
  void AwaitAllPairs() const;

  // The forces on receiver k along the axes given to Prepare (X, Y and, with
  // 3 axes, Z) into force[0..axes-1]. The sums of the axes run side by side,
  // each in its own order.
  void Sums(int k, Extended force[3]) const;

  // Counted over every ComputePairs since construction.
  ExecutedOperations Operations() const;

 private:
  // What depends on the two taons alone, found when the taons present, the
  // receivers or the switches change.
  struct Pair {
    int a, b;           // a < b
    std::uint8_t uses;  // bit g: a source of group g acts on a receiver of the pair
    std::uint8_t groupA, groupB;
    bool fromA;         // a acts on b
    bool fromB;         // b acts on a
    bool qNegative;     // the pair factor q is -1
  };
  // What the pair list was built from.
  struct PairKey {
    int n = -1;
    ForceSwitches sw;
    bool present[kMaxTaons + 1] = {};
    bool receives[kMaxTaons + 1] = {};
  };
  // How the contribution of a source taon enters the sum.
  enum class Rule : std::uint8_t { None, Add, Subtract };

  struct ChunkWork;
  bool SamePairInputs(const TaonState& st, const ForceSwitches& sw, const bool* receives) const;
  void ListPairs(const TaonState& st, const ForceSwitches& sw, const bool* receives);
  std::uint16_t PrepareConstants(const TaonState& st);
  void ComputeChunk(std::size_t first, std::size_t last, ChunkWork& w, ChunkWork& previous) const;
  void Measure(const Pair& p, int index, ChunkWork& w) const;
  void ComputeContributions(const ChunkWork& w, int index) const;
  void ContributeUpTo(ChunkWork& w, int end) const;
  template <int Axes>
  void SumsOf(int k, Extended force[3]) const;
  // Pairs per claim of ComputePairs.
  static constexpr int kChunk = 32;
  // The contributions of the pairs of one chunk, on cache lines of their
  // own: a worker stores only into the lines of the chunks it claimed.
  // c[i][0]: on a from b, c[i][1]: on b from a, per axis.
  struct alignas(64) ChunkContributions {
    Extended c[kChunk][2][3];
  };
  // The contributions of pair `index`.
  Extended (&ContributionsOf(std::size_t index) const)[2][3] {
    return contributions_[index / kChunk].c[index % kChunk];
  }

  const TaonState* st_ = nullptr;
  ForceSwitches sw_;
  int n_ = 0;
  int axes_ = 3;
  bool receives_[kMaxTaons + 1] = {};
  Rule rule_[kMaxTaons + 1] = {};
  // The present taons whose contributions enter a sum, in increasing order.
  int sources_[kMaxTaons] = {};
  int sourceCount_ = 0;
  std::vector<Pair> pairs_;
  PairKey pairKey_;
  // On a cache line of its own: every worker writes it, and the read-only
  // members beside it would otherwise be fetched again after each write.
  alignas(64) std::atomic<std::size_t> nextPair_{0};
  char nextPairPadding_[64 - sizeof(std::atomic<std::size_t>)] = {};
  // Pairs whose contributions are stored.
  alignas(64) mutable std::atomic<std::size_t> pairsFinished_{0};
  char pairsFinishedPadding_[64 - sizeof(std::atomic<std::size_t>)] = {};

  // B2, C2, D2, B3, C3, D3: each parameter's slot is the first of the six
  // with the same bits; one term per slot and pair.
  int slot_[6] = {};
  bool usedByGroup2_[6] = {};
  bool usedByGroup3_[6] = {};
  // The distinct slots, and for each the groups that use it (bits as in
  // Pair::uses).
  int distinct_[6] = {};
  int distinctCount_ = 0;
  std::uint8_t slotUses_[6] = {};
  // For each value of Pair::uses, the distinct slots whose value it uses.
  std::uint8_t usedSlots_[16] = {};
  // The six parameters the constants below were made from, without a fault.
  Extended constantsParam_[6] = {};
  bool constantsKnown_ = false;
  int group_[kMaxTaons + 1] = {};
  GroupConstants constants_[6];
  ActingWindow acting_[6];  // of the tame slots
  // Every distinct slot is tame, and a safe r outside this window (the
  // union of their windows) has no term to compute.
  bool allTame_ = false;
  ActingWindow anyActing_;
  Extended actingParam_[6] = {};
  bool actingKnown_[6] = {};
  Extended negB1_ = 0;

  mutable std::vector<ChunkContributions> contributions_;
  // The index in pairs_ of the pair {k, j}, for a receiver k and any j.
  std::int16_t pairOf_[kMaxTaons + 1][kMaxTaons + 1] = {};
  mutable std::atomic<std::uint64_t> terms_{0};
  mutable std::atomic<std::uint64_t> radials_{0};
  mutable std::atomic<std::uint64_t> groupOne_{0};
  mutable std::atomic<std::uint64_t> pairsDone_{0};
  mutable std::atomic<std::uint64_t> divisions_{0};
};

}  // namespace velmora
