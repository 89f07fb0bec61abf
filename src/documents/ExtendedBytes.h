#pragma once
// The 10-byte form of an extended value in a document: bytes 0..7 the 64-bit
// significand (integer bit explicit, least significant byte first), bytes 8..9
// the sign and 15-bit biased exponent as a little-endian word. 1.0 is
// 00 00 00 00 00 00 00 80 FF 3F. Values pass bit for bit in both directions:
// NaN payloads, infinities, -0 and denormals unchanged, nothing validated.

#include <cstdint>

#include "simulation/Extended.h"

namespace velmora {

inline constexpr int kStoredExtendedBytes = 10;

// Writes the 10 bytes of value to out.
void StoreExtended(const Extended& value, std::uint8_t* out);

// Sets value from the 10 bytes at in. The value is copied as bytes, never
// through the floating-point unit, so no encoding is touched.
void LoadExtended(const std::uint8_t* in, Extended& value);

// True when the 10 bytes at in are a finite number in a form the x87 takes
// as it is: zero, a denormal or a normal number. False for infinities and
// NaNs, and for the encodings the processor refuses or no longer makes:
// unnormals (a nonzero exponent without the integer bit), pseudo-denormals
// (exponent zero with the integer bit), pseudo-infinities and pseudo-NaNs.
bool IsOrdinaryExtended(const std::uint8_t* in);

}  // namespace velmora
