// The side-by-side chains give each lane the bits and the fault flags of its
// single chain, whatever runs in the other lanes: ordinary values, silent
// terms, denormal results and faulting inputs.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "simulation/X87.h"
#include "simulation/fast/ExtendedBits.h"
#include "simulation/fast/FastGroupTerm.h"
#include "simulation/fast/Interleaved.h"

namespace velmora {
namespace {

struct Outcome {
  Extended value;
  std::uint16_t flags;
};

bool Same(const Outcome& a, const Outcome& b) { return SameBits(a.value, b.value) && a.flags == b.flags; }

// Runs f with clear flags and returns its result with the flags it raised.
template <class F>
Outcome Flagged(F f) {
  x87::ClearFlags();
  const Extended v = f();
  return {v, static_cast<std::uint16_t>(x87::StatusWord() & x87::kFaultFlags)};
}

// Arguments of exp and ln: ordinary, huge (exp overflows), very negative
// (underflow to a denormal or 0), zero, negative (ln faults), infinite, NaN.
const Extended kArguments[] = {0.5L,     -3.25L,   20.0L,   11400.0L, 12000.0L, -11400.0L, -12000.0L, 0.0L,
                               -0.0L,    -1.0L,    1e-4940L, std::numeric_limits<Extended>::infinity(),
                               -std::numeric_limits<Extended>::infinity(),
                               std::numeric_limits<Extended>::quiet_NaN()};

// Every pair of arguments, in both lanes, against the single chain.
TEST(Interleaved, ExpAndRadialPowersMatchTheSingleChain) {
  for (Extended x : kArguments) {
    for (Extended y : kArguments) {
      const Outcome ex = Flagged([&] { return x87::Exp(x); });
      const Outcome ey = Flagged([&] { return x87::Exp(y); });
      Extended in[2] = {x, y}, out[2];
      const Outcome both = Flagged([&] {
        interleaved::Exp<2>(in, out);
        return out[0];
      });
      EXPECT_TRUE(SameBits(out[0], ex.value) && SameBits(out[1], ey.value)) << static_cast<double>(x) << " "
                                                                             << static_cast<double>(y);
      EXPECT_EQ(both.flags, ex.flags | ey.flags);

      Extended lnR[2], rPow2[2];
      interleaved::RadialPowers<2>(in, lnR, rPow2);
      for (int l = 0; l < 2; ++l) {
        EXPECT_TRUE(SameBits(lnR[l], x87::Ln(in[l])));
        EXPECT_TRUE(SameBits(rPow2[l], x87::Exp(Extended(-2) * x87::Ln(in[l]))));
      }
    }
  }
}

// Group terms at tame and wild parameters: acting, silent, denormal-near
// and faulting (P = 0, P < 0, P tiny, r = 0, r huge) inputs.
struct TermCase {
  Extended P, r;
};
const TermCase kTerms[] = {{1.2L, 1.1L},  {0.3L, 0.29L}, {0.671L, 0.9L}, {1.25L, 3.0L},   {1.25L, 0.001L},
                           {1.2L, 1.75L}, {1.2L, 1.78L}, {0.0L, 1.0L},   {-1.0L, 1.0L},   {1e-250L, 1.0L},
                           {1.2L, 0.0L},  {1.2L, 1e300L}, {3000.0L, 1.0L}, {0x1p-10L, 0x1p-12L}};

Outcome SingleTerm(const GroupConstants& k, const TermCase& c, Extended rPow2) {
  return Flagged([&] { return FastGroupTerm(k, c.r, ReducedDistance(k, c.r), rPow2); });
}

template <int L>
void ExpectLanesMatch(const std::vector<const TermCase*>& cases) {
  std::vector<GroupConstants> k;
  for (const TermCase* c : cases) k.push_back(MakeGroupConstants(c->P));
  interleaved::TermInput in[L];
  Extended r[L], rPow2[L], out[L];
  Outcome single[L];
  std::uint16_t expectedFlags = 0;
  for (int l = 0; l < L; ++l) {
    r[l] = cases[l]->r;
    rPow2[l] = x87::Exp(Extended(-2) * x87::Ln(cases[l]->r));
    in[l] = {&k[l], &r[l], &rPow2[l], &out[l]};
    single[l] = SingleTerm(k[l], *cases[l], rPow2[l]);
    expectedFlags |= single[l].flags;
  }
  const Outcome lanes = Flagged([&] {
    interleaved::GroupTerms<L>(in);
    return out[0];
  });
  EXPECT_EQ(lanes.flags, expectedFlags);
  for (int l = 0; l < L; ++l)
    EXPECT_TRUE(Same({out[l], single[l].flags}, single[l]))
        << "lane " << l << " of " << L << ": P " << static_cast<double>(cases[l]->P) << " r "
        << static_cast<double>(cases[l]->r);
}

TEST(Interleaved, GroupTermsMatchTheSingleChainInEveryLane) {
  for (const TermCase& a : kTerms) {
    ExpectLanesMatch<1>({&a});
    for (const TermCase& b : kTerms) {
      ExpectLanesMatch<2>({&a, &b});
      ExpectLanesMatch<3>({&b, &a, &kTerms[0]});
    }
  }
}

}  // namespace
}  // namespace velmora
