#pragma once
// Several independent chains of x87 work side by side.
//
// A group term is one long chain (each ln or exp waits for the one before),
// so on its own the processor spends most of its time waiting for results.
// Here L independent chains (lanes) are written step by step in turn, lane
// after lane, so that the instructions of one lane run while another waits.
// Each lane performs exactly the operations of its single-chain form, in the
// same order and on the same inputs; only the instructions of other lanes
// come in between. Since an x87 result depends only on its operands and the
// control word, and the fault flags only accumulate, every lane gives the
// bits and the flags of its single chain.

#include "simulation/X87.h"
#include "simulation/fast/FastGroupTerm.h"

namespace velmora::interleaved {

#define VELMORA_LANES(L) _Pragma("GCC unroll 8") for (int l = 0; l < (L); ++l)

// exp of L arguments: the first half (x * log2 e) of every lane, then the
// second half of every lane. The ...At forms read and write where the
// values lie, so no 80-bit value is copied to set a lane up.
template <int L>
inline void ExpAt(const Extended* const x[L], Extended* const out[L]) {
  Extended t[L];
  VELMORA_LANES(L) t[l] = x87::ExpScaled(*x[l]);
  VELMORA_LANES(L) *out[l] = x87::ExpOfScaled(t[l]);
}

template <int L>
inline void Exp(const Extended x[L], Extended out[L]) {
  const Extended* in[L];
  Extended* to[L];
  VELMORA_LANES(L) in[l] = &x[l], to[l] = &out[l];
  ExpAt<L>(in, to);
}

// ln r and Power(r, -2) = exp(-2 ln r) of L distances.
template <int L>
inline void RadialPowersAt(const Extended* const r[L], Extended* const lnR[L], Extended* const rPow2[L]) {
  Extended t[L];
  VELMORA_LANES(L) *lnR[l] = x87::Ln(*r[l]);
  VELMORA_LANES(L) t[l] = x87::ExpScaled(Extended(-2) * *lnR[l]);
  VELMORA_LANES(L) *rPow2[l] = x87::ExpOfScaled(t[l]);
}

template <int L>
inline void RadialPowers(const Extended r[L], Extended lnR[L], Extended rPow2[L]) {
  const Extended* in[L];
  Extended *ln[L], *pow2[L];
  VELMORA_LANES(L) in[l] = &r[l], ln[l] = &lnR[l], pow2[l] = &rPow2[l];
  RadialPowersAt<L>(in, ln, pow2);
}

// One lane of group terms: *out := FastGroupTerm(*k, *r, s, *rPow2) with
// s = ReducedDistance(*k, *r). The lane reads its inputs where they lie and
// writes its result in place, so no 80-bit value is copied to set it up.
struct TermInput {
  const GroupConstants* k;
  const Extended* r;
  const Extended* rPow2;
  Extended* out;
};

// FastGroupTerm of L inputs, lane by lane in the order of its steps.
template <int L>
inline void GroupTerms(const TermInput in[L]) {
  Extended s[L], a[L], lnS[L], arg[L], s20[L], b[L], c[L], s18[L], e[L], f[L], lnX[L], inv[L], h[L], p[L];
  VELMORA_LANES(L) s[l] = ReducedDistance(*in[l].k, *in[l].r);
  VELMORA_LANES(L) a[l] = *in[l].rPow2 * in[l].k->g;
  VELMORA_LANES(L) lnS[l] = x87::Ln(s[l]);
  VELMORA_LANES(L) arg[l] = Extended(20) * lnS[l];
  Exp<L>(arg, s20);                                        // Power(s, 20)
  VELMORA_LANES(L) b[l] = (kTwoAndHalf - s20[l]) * a[l];
  VELMORA_LANES(L) c[l] = (Extended(1) - lnS[l]) * b[l];
  VELMORA_LANES(L) arg[l] = Extended(18) * lnS[l];
  Exp<L>(arg, s18);                                        // Power(s, 18)
  VELMORA_LANES(L) e[l] = -(c[l] - lnS[l] * (s18[l] * in[l].k->s18Factor));
  VELMORA_LANES(L) f[l] = kTwoAndHalf - s20[l];
  VELMORA_LANES(L) lnX[l] = x87::Ln(in[l].k->ratio * *in[l].r);
  VELMORA_LANES(L) arg[l] = Extended(-1) * lnX[l];
  Exp<L>(arg, inv);                                        // Power(x, -1)
  VELMORA_LANES(L) h[l] = inv[l] * f[l];
  VELMORA_LANES(L) arg[l] = h[l] * lnS[l];
  Exp<L>(arg, p);                                          // Power(s, h)
  VELMORA_LANES(L) *in[l].out = p[l] * e[l];
}

#undef VELMORA_LANES

}  // namespace velmora::interleaved
