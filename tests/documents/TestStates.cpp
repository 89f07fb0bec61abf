/*
 * Builds states whose fields can be told apart by their bits. DistinctState fills the reals and
 * Present bytes from one pseudo-random sequence and then overwrites chosen places with special
 * values, so those two steps must keep their order. WithWorkingCopies derives the state expected
 * after a load. Reals are assembled from raw bytes, because arithmetic is no reliable way to a
 * given NaN payload.
 */
#include "TestStates.h"

#include <cstdint>
#include <cstring>

namespace velmora::test {
namespace {

// splitmix64: a fixed, well-mixed sequence of bit patterns.
class BitSource {
 public:
  // The start is a multiple of the step, so seed 7 runs through seed 1's sequence six draws
  // further on; a given field still gets another draw.
  explicit BitSource(unsigned seed) : state_(0x9E3779B97F4A7C15ull * (seed + 1)) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  Extended NextExtended() {
    const std::uint64_t significand = Next();
    // The low 16 bits of the draw become the sign and a 15-bit exponent.
    const auto signAndExponent = static_cast<std::uint16_t>(Next());
    Extended value = 0;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
    return value;
  }

 private:
  std::uint64_t state_;
};

// Lays out an x87 extended in little-endian order: eight significand bytes with the leading 1
// stored explicitly, then sign and biased exponent. Significand 0x8000000000000000 with 0x3FFF is
// 1.0, and with 0xBFFF it is -1.0.
Extended FromBits(std::uint64_t significand, std::uint16_t signAndExponent) {
  Extended value = 0;
  std::memcpy(&value, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
  return value;
}

}  // namespace

TaonState DistinctState(unsigned seed) {
  BitSource bits(seed);
  TaonState state;
  state.TaonCount = kMaxTaons;
  for (Extended* scalar : {&state.Dt, &state.A1, &state.B1, &state.A2, &state.B2, &state.C2,
                           &state.D2, &state.A3, &state.B3, &state.C3, &state.D3})
    *scalar = bits.NextExtended();
  for (TaonArray<Extended>* array :
       {&state.CoordX, &state.CoordY, &state.CoordZ, &state.VeloX, &state.VeloY, &state.VeloZ,
        &state.NextX, &state.NextY, &state.NextZ, &state.NextVeloX, &state.NextVeloY,
        &state.NextVeloZ, &state.DisplayX, &state.DisplayY, &state.DisplayZ})
    for (int i = 1; i <= kMaxTaons; ++i) (*array)[i] = bits.NextExtended();
  for (int i = 1; i <= kMaxTaons; ++i) state.Present[i] = static_cast<std::uint8_t>(bits.Next());
  // Unusual values, placed where a mix-up of fields would show.
  state.Dt = FromBits(0xC000000000001234ull, 0x7FFF);  // quiet NaN with payload
  state.A1 = FromBits(0, 0x8000);                      // -0
  state.D3 = FromBits(1, 0);                           // smallest denormal
  state.CoordX[1] = FromBits(0x8000000000000000ull, 0xFFFF);  // -infinity
  state.VeloZ[60] = FromBits(0x8000000000000001ull, 0x7FFF);  // signalling NaN
  state.CoordY[30] = FromBits(0, 0x8000);                     // -0
  state.Present[1] = 0;
  state.Present[2] = 1;
  state.Present[3] = 2;
  state.Present[60] = 255;
  return state;
}

// The parameter is a copy, so the caller's state stays as it was. All 60 places are synced,
// whatever Present says.
TaonState WithWorkingCopies(TaonState state) {
  for (int i = 1; i <= kMaxTaons; ++i) state.SyncWorkingCopies(i);
  return state;
}

}  // namespace velmora::test
