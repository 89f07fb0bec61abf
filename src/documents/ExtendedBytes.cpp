#include "documents/ExtendedBytes.h"

#include <bit>
#include <cstring>

namespace velmora {

// On x86-64 the native long double keeps exactly this layout in its first ten
// bytes (little-endian x87 format); the remaining bytes are padding.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(Extended) >= kStoredExtendedBytes);
static_assert(kStoredExtendedBytes == kExtendedBytes);

void StoreExtended(const Extended& value, std::uint8_t* out) {
  std::memcpy(out, &value, kStoredExtendedBytes);
}

void LoadExtended(const std::uint8_t* in, Extended& value) {
  std::memset(&value, 0, sizeof value);  // padding zero: states compare by bytes
  std::memcpy(&value, in, kStoredExtendedBytes);
}

bool IsOrdinaryExtended(const std::uint8_t* in) {
  const bool integerBit = (in[7] & 0x80) != 0;
  const int exponent = (in[8] | (in[9] << 8)) & 0x7FFF;
  if (exponent == 0x7FFF) return false;
  if (exponent == 0) return !integerBit;
  return integerBit;
}

}  // namespace velmora
