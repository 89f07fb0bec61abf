#pragma once
// The pair force law: the acceleration that all other present taons exert
// on taon k, one axis at a time, from the committed positions.
//
// This is the reference form, written step by step in the order of
// operations that decides the last bits of every result. Each function is a
// template over the real type (Extended: unchecked, Checked: every operation
// tested for faults); both give the same bits.

#include "Checked.h"
#include "Extended.h"
#include "ForceSwitches.h"
#include "TaonState.h"

namespace velmora {

// The decimal constants of the law, each the nearest Extended.
inline constexpr Extended kRatio = 0.1029L;       // divided by the parameter
inline constexpr Extended kReducedScale = 1.029L;  // scale of the reduced distance s
inline constexpr Extended kS18Factor = 205.8L;     // factor of the s^18 part
inline constexpr Extended kTwoAndHalf = 2.5L;

enum class Axis { X, Y, Z };

// +1 with Taoscope checked, -1 with Gravoscope.
inline int ScopeSign(const ForceSwitches& sw) { return sw.taoscope ? 1 : -1; }

// -ScopeSign when k - j is odd, +1 when even.
inline int PairSign(int k, int j, const ForceSwitches& sw) {
  return ((k - j) % 2 != 0) ? -ScopeSign(sw) : 1;
}

// The radial term of groups 2 and 3 for one parameter P at distance r.
template <class Real>
Real GroupTerm(Real P, Real r) {
  const Real s = (Real(kReducedScale) / P) * r;
  const Real g = Power(Real(kRatio) / P, Real(-1));
  const Real a = Power(r, Real(-2)) * g;
  const Real b = (Real(kTwoAndHalf) - Power(s, Real(20))) * a;
  const Real c = (Real(1) - Ln(s)) * b;
  const Real lnS = Ln(s);
  const Real s18 = Power(s, Real(18));
  const Real e = -(c - lnS * (s18 * (Real(kS18Factor) / P)));
  const Real f = Real(kTwoAndHalf) - Power(s, Real(20));
  const Real h = Power((Real(kRatio) / P) * r, Real(-1)) * f;
  return Power(s, h) * e;
}

// The coordinate array of one axis.
inline const TaonArray<Extended>& CoordOf(const TaonState& st, Axis axis) {
  return axis == Axis::X ? st.CoordX : (axis == Axis::Y ? st.CoordY : st.CoordZ);
}

// Sum of the contributions of every other present taon j to taon k on one
// axis. The caller guarantees that k is present.
template <class Real>
Real Force(const TaonState& st, const ForceSwitches& sw, int k, Axis axis) {
  const int n = st.TaonCount;
  Real sum = 0;
  for (int j = 1; j <= n; ++j) {
    if (!st.IsPresent(j) || j == k) continue;

    const Real dx = Real(st.CoordX[k]) - Real(st.CoordX[j]);
    const Real dy = Real(st.CoordY[k]) - Real(st.CoordY[j]);
    const Real dz = Real(st.CoordZ[k]) - Real(st.CoordZ[j]);
    const Real r = Sqrt((dx * dx + dy * dy) + dz * dz);

    // All six terms, for every pair, whatever the group and the switches:
    // a bad parameter faults even where its group is switched off.
    const Real tB2 = GroupTerm(Real(st.B2), r);
    const Real tC2 = GroupTerm(Real(st.C2), r);
    const Real tD2 = GroupTerm(Real(st.D2), r);
    const Real tB3 = GroupTerm(Real(st.B3), r);
    const Real tC3 = GroupTerm(Real(st.C3), r);
    const Real tD3 = GroupTerm(Real(st.D3), r);

    const Real q = Real(PairSign(k, j, sw) * ScopeSign(sw));
    const Real delta = axis == Axis::X ? dx : (axis == Axis::Y ? dy : dz);
    const Real w = (q * delta) / r;

    if (j <= n - 40) {
      if (sw.group1Off) continue;
      const Real t = ((w * Power(r, Real(-2))) * Real(st.A1)) * Real(st.B1);
      if (sw.vForm) {
        const Real oneMinusLnR = Real(1) - Ln(r);
        sum = sum - oneMinusLnR * (Power(r, Real(st.B1) / r) * t);
      } else {
        sum = Exp((-Real(st.B1)) / r) * t + sum;
      }
    } else if (j <= n - 20) {
      if (sw.group2Off) continue;
      sum = (w * Real(st.A2)) * (((Real(0) + tB2) + tC2) + tD2) + sum;
    } else {
      if (sw.group3Off) continue;
      sum = (w * Real(st.A3)) * (((Real(0) + tB3) + tC3) + tD3) + sum;
    }
  }
  return sum;
}

// The three axis functions. Their results are Extended; faults throw
// FloatingPointFault with the message of the first faulting operation.
Extended ForceX(const TaonState& st, const ForceSwitches& sw, int k);
Extended ForceY(const TaonState& st, const ForceSwitches& sw, int k);
Extended ForceZ(const TaonState& st, const ForceSwitches& sw, int k);

}  // namespace velmora
