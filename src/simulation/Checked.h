#pragma once
// Checked arithmetic: an Extended whose every operation is followed by a
// test of the fault flags, so the first faulting operation in evaluation
// order is the one reported.
//
// Formulas are written once, as templates over the real type: instantiated
// with Extended they run unchecked, with Checked they run checked, and both
// perform the very same x87 operations in the same order, so their results
// agree bit for bit.

#include <cstdint>

#include "Extended.h"
#include "FloatingPointFault.h"
#include "X87.h"

namespace velmora {

inline Extended Verified(Extended x) {
  x = x87::Pin(x);
  const std::uint16_t sw = x87::StatusWord();
  if (sw & x87::kFaultFlags) RaiseFault(sw);
  return x;
}

struct Checked {
  Extended v = 0;
  Checked() = default;
  Checked(Extended value) : v(value) {}  // NOLINT: mixes freely with constants
  Checked(int value) : v(Verified(static_cast<Extended>(value))) {}  // NOLINT
};

inline Checked operator+(Checked a, Checked b) { return Verified(a.v + b.v); }
inline Checked operator-(Checked a, Checked b) { return Verified(a.v - b.v); }
inline Checked operator*(Checked a, Checked b) { return Verified(a.v * b.v); }
inline Checked operator/(Checked a, Checked b) { return Verified(a.v / b.v); }
inline Checked operator-(Checked a) { return Checked{-a.v}; }

inline Extended Value(Extended x) { return x; }
inline Extended Value(Checked x) { return x.v; }

// The primitives, unchecked and checked.
inline Extended Ln(Extended x) { return x87::Ln(x); }
inline Extended Exp(Extended x) { return x87::Exp(x); }
inline Extended Sqrt(Extended x) { return x87::Sqrt(x); }
inline Extended Sin(Extended x) { return x87::Sin(x); }
inline Extended Cos(Extended x) { return x87::Cos(x); }

inline Checked Ln(Checked x) { return Verified(x87::Ln(x.v)); }
// exp overflows in its first multiply for a huge argument and then meets
// inf - inf; the overflow is the fault to report, so test in between.
inline Checked Exp(Checked x) { return Verified(x87::ExpOfScaled(Verified(x87::ExpScaled(x.v)))); }
inline Checked Sqrt(Checked x) { return Verified(x87::Sqrt(x.v)); }
inline Checked Sin(Checked x) { return Verified(x87::Sin(x.v)); }
inline Checked Cos(Checked x) { return Verified(x87::Cos(x.v)); }

// Power(base, exponent) = exp(exponent * ln base), for every value alike:
// a base of 0 or below faults in the logarithm.
template <class Real>
Real Power(Real base, Real exponent) {
  return Exp(exponent * Ln(base));
}

// Nearest integer, halves to even; a value outside the 64-bit range is an
// invalid operation.
inline std::int64_t RoundToInt64(Extended x) { return x87::RoundToInt64(x); }
inline std::int64_t RoundToInt64(Checked x) {
  const std::int64_t r = x87::RoundToInt64(x.v);
  const std::uint16_t sw = x87::StatusWord();
  if (sw & x87::kFaultFlags) RaiseFault(sw);
  return r;
}

}  // namespace velmora
