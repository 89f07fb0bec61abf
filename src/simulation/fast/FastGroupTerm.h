#pragma once
// GroupTerm with its shared parts taken apart, for the fast engine.
//
// The reference GroupTerm(P, r) computes ln s six times, Power(s, 20) twice,
// the per-parameter quotients 1.029/P, 0.1029/P, 205.8/P and
// Power(0.1029/P, -1) every time, and Power(r, -2) once per parameter. Each
// of these repeats is the same instruction on the same bits, so it is done
// once here: per parameter (GroupConstants), per pair (Power(r, -2)) and per
// term (ln s, s^20). Every other operation is the reference's, in its order,
// so a term has the reference's bits.
//
// When a term may be left out
// ---------------------------
// Lemma (no fault). For P in [2^-10, 2^10] ("tame") and r in [2^-12, 2^20]
// ("safe"), no operation of GroupTerm(P, r) faults:
//   1.029/P in [1e-3, 1.1e3], 0.1029/P in [1e-4, 106], 205.8/P <= 2.2e5:
//     P is not 0, nothing overflows;
//   g = (0.1029/P)^-1 in [9e-3, 1e4]; Power(r, -2) in [9e-13, 1.7e7];
//   s = (1.029/P) r in [2.4e-7, 1.2e9], so ln s in [-15.3, 20.9] and
//     s^20 <= e^418 < 1e182, s^18 <= 1e164: every factor of b, c, e is
//     finite and |e| < 1e195;
//   x = (0.1029/P) r in [2.4e-8, 1.2e8]: ln x is finite, x^-1 < 5e7;
//   h = x^-1 (2.5 - s^20): |h| < 1e174, |h ln s| < 3e175, far below the
//     overflow threshold (1.1e4932) of the product and of its scaling by
//     log2 e inside exp. h ln s > 0 only for 1 < s < 2.5^(1/20), where it
//     is below 0.3, so Power(s, h) <= e^0.3;
//   Power(s, h) e is then finite.
// No operand is 0 where it is divided by or taken the logarithm of, nothing
// overflows, no infinity meets another or a zero: no fault flag.
// So a term whose value is not used (its group is switched off, or its
// source group acts on no moving taon of the pair) need not be computed.
//
// Lemma (silent term). If moreover s >= 1.53 or s <= 0.008 (s as computed),
// GroupTerm(P, r) is exactly +0 or -0:
//   x is s/10 to within a few units of the last place, so x^-1 = 10/s;
//   s >= 1.53: s^20 >= 4900, h <= -(10/s)(s^20 - 2.5), and with
//     ln s >= 0.425, h ln s <= -1.37e4, decreasing further as s grows
//     (the term becomes exactly 0 near s = 1.515; below that it is a
//     denormal or normal number);
//   s <= 0.008: s^20 < 1e-41, h = 25/s >= 3125, ln s <= -4.83, so
//     h ln s <= -1.5e4, decreasing further as s falls;
//   exp of an argument below -1.2e4 is 2^t with t < -1.7e4: F2XM1 gives a
//     value in [0.7, 1.4] and FSCALE scales it far below half the smallest
//     denormal (2^-16446), which rounds to +0 (an underflow, not a fault);
//   +0 times the finite e is +0 or -0.
// In the bracket ((0 + T_B2) + T_C2) + T_D2 a term of +0 and one of -0 give
// the same bits (0 + -0 = +0, x + -0 = x), so a silent term is taken as +0
// without being computed. The tests check both lemmas at the corners of the
// ranges and at the edges of the silent zones.

#include <cmath>

#include "simulation/Checked.h"
#include "simulation/ForceLaw.h"
#include "simulation/fast/ExtendedBits.h"

namespace velmora {

inline constexpr Extended kTameLow = 0x1p-10L;
inline constexpr Extended kTameHigh = 0x1p10L;
inline constexpr Extended kSafeDistanceLow = 0x1p-12L;
inline constexpr Extended kSafeDistanceHigh = 0x1p20L;
inline constexpr Extended kSilentBelow = 0.008L;
inline constexpr Extended kSilentAbove = 1.53L;
// Largest and smallest s of a tame parameter at a safe distance (with room).
inline constexpr Extended kLargestS = 0x1p31L;
inline constexpr Extended kSmallestS = 0x1p-23L;

// The parts of GroupTerm that depend on the parameter P alone, each computed
// exactly as the reference computes it.
struct GroupConstants {
  Extended scale = 0;      // 1.029 / P
  Extended ratio = 0;      // 0.1029 / P
  Extended g = 0;          // Power(0.1029 / P, -1)
  Extended s18Factor = 0;  // 205.8 / P
  bool tame = false;       // P in [2^-10, 2^10]: the lemmas apply
};

inline GroupConstants MakeGroupConstants(Extended P) {
  GroupConstants k;
  k.scale = kReducedScale / P;
  k.ratio = kRatio / P;
  k.g = Power(k.ratio, Extended(-1));
  k.s18Factor = kS18Factor / P;
  // An unnormal P turns every operation with it into NaN: no lemma holds,
  // and the search for its acting distances would never end.
  k.tame = bits::InRange(P, kTameLow, kTameHigh) && bits::HasIntegerBit(P);
  return k;
}

// Distances at which the lemmas hold for a tame parameter.
inline bool IsSafeDistance(Extended r) { return bits::InRange(r, kSafeDistanceLow, kSafeDistanceHigh); }

// s lies in a silent zone of the second lemma.
inline bool IsSilent(Extended s) {
  return bits::InRange(s, kSilentAbove, kLargestS) || bits::InRange(s, kSmallestS, kSilentBelow);
}

// s := (1.029 / P) r, the reduced distance.
inline Extended ReducedDistance(const GroupConstants& k, Extended r) { return k.scale * r; }

// The distances at which a term of a tame parameter acts, as order keys: a
// safe r gives a silent s exactly when r lies outside [low, high]. s grows
// with r and rounding keeps that order, so the silent r form one range
// below and one above; the edges are found once, bit by bit.
struct ActingWindow {
  unsigned __int128 low = 0;
  unsigned __int128 high = 0;
  bool Contains(unsigned __int128 rKey) const { return low <= rKey && rKey <= high; }
};

// The smallest r near `guess` at which the monotone `pred` turns true, by
// bisection of a bracket that is widened until it holds the turn.
template <class Pred>
Extended FirstDistanceWhere(Extended guess, Pred pred) {
  Extended width = 0x1p-40L;
  Extended lo = guess * (1 - width), hi = guess * (1 + width);
  while ((pred(lo) || !pred(hi)) && width < 0x1p-4L) {
    width *= 1024;
    lo = guess * (1 - width);
    hi = guess * (1 + width);
  }
  for (;;) {
    const Extended mid = lo + (hi - lo) / 2;
    if (mid == lo || mid == hi) return hi;
    (pred(mid) ? hi : lo) = mid;
  }
}

inline ActingWindow ActingDistances(const GroupConstants& k) {
  auto silent = [&k](Extended r) { return IsSilent(ReducedDistance(k, r)); };
  const Extended low = FirstDistanceWhere(kSilentBelow / k.scale, [&](Extended r) { return !silent(r); });
  const Extended aboveHigh = FirstDistanceWhere(kSilentAbove / k.scale, silent);
  return {bits::OrderKey(low), bits::OrderKey(std::nextafter(aboveHigh, 0.0L))};
}

// GroupTerm(P, r) from its reduced distance s and rPow2 = Power(r, -2).
inline Extended FastGroupTerm(const GroupConstants& k, Extended r, Extended s, Extended rPow2) {
  const Extended a = rPow2 * k.g;
  const Extended lnS = x87::Ln(s);
  const Extended s20 = x87::Exp(Extended(20) * lnS);  // Power(s, 20)
  const Extended b = (kTwoAndHalf - s20) * a;
  const Extended c = (Extended(1) - lnS) * b;
  const Extended s18 = x87::Exp(Extended(18) * lnS);  // Power(s, 18)
  const Extended e = -(c - lnS * (s18 * k.s18Factor));
  const Extended f = kTwoAndHalf - s20;
  const Extended h = x87::Exp(Extended(-1) * x87::Ln(k.ratio * r)) * f;  // Power(x, -1) f
  return x87::Exp(h * lnS) * e;                                          // Power(s, h) e
}

}  // namespace velmora
