#pragma once
// The one real number type of the system: the x87 80-bit extended format
// (64-bit significand with explicit integer bit, 15-bit exponent).

#include <cstring>
#include <limits>

namespace velmora {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit extended type");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must have the 15-bit extended exponent");

// Bytes of an Extended that carry its value (the rest is padding).
inline constexpr int kExtendedBytes = 10;

// Equality of the 80 value bits: tells NaNs apart and -0 from +0.
inline bool SameBits(Extended a, Extended b) {
  return std::memcmp(&a, &b, kExtendedBytes) == 0;
}

}  // namespace velmora
