#pragma once
// Looks at the bits of an Extended without any floating-point operation, so
// no test here can raise a flag (a comparison with a NaN would).

#include <cstdint>
#include <cstring>

#include "simulation/Extended.h"

namespace velmora::bits {

// Sign and biased exponent (the top 16 value bits).
inline std::uint16_t SignExponent(const Extended& x) {
  std::uint16_t se;
  std::memcpy(&se, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof se);
  return se;
}

// Neither an infinity nor a NaN (nor one of their pseudo encodings).
inline bool IsFinite(Extended x) { return (SignExponent(x) & 0x7FFF) != 0x7FFF; }

// A key whose unsigned order is the numeric order of positive values. Every
// negative value, infinity and NaN has a key above that of any positive
// finite value.
// Taken by reference, so a value already in memory is read where it lies.
inline unsigned __int128 OrderKey(const Extended& x) {
  std::uint64_t significand;
  std::memcpy(&significand, &x, sizeof significand);
  return (static_cast<unsigned __int128>(SignExponent(x)) << 64) | significand;
}

// The explicit integer bit of the significand, set in every normal value the
// processor makes. A value read from a damaged document may have a non-zero
// exponent without it (an "unnormal"), which the processor refuses as an
// invalid operand.
inline bool HasIntegerBit(const Extended& x) {
  std::uint64_t significand;
  std::memcpy(&significand, &x, sizeof significand);
  return (significand >> 63) != 0;
}

// lo <= x <= hi for positive finite bounds; false for every negative value,
// NaN and infinity.
inline bool InRange(Extended x, Extended lo, Extended hi) {
  const unsigned __int128 k = OrderKey(x);
  return OrderKey(lo) <= k && k <= OrderKey(hi);
}

}  // namespace velmora::bits
