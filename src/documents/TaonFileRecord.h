#pragma once
// The layout of a taon document: one record of 3784 bytes, no header. Every
// real is a 10-byte extended value; offsets are named after the state
// variables they hold.

#include <cstddef>

namespace velmora {

struct TaonFileRecord {
  static constexpr std::size_t Size = 3784;
  static constexpr std::size_t RealSize = 10;

  // Dt and the ten parameters: at their kDocumentValues offsets (0, then
  // 16 at a 10-byte stride).
  // Six arrays of 60 reals, taon i at Array + 10 * (i - 1).
  static constexpr std::size_t CoordX = 120, CoordY = 720, CoordZ = 1320;
  static constexpr std::size_t VeloX = 1920, VeloY = 2520, VeloZ = 3120;
  // One byte per taon, taon i at Present + (i - 1).
  static constexpr std::size_t Present = 3720;

  // Slot of taon i (1..60) in one of the six arrays.
  static constexpr std::size_t Slot(std::size_t array, int i) {
    return array + RealSize * static_cast<std::size_t>(i - 1);
  }
  // Slot of taon i in Present.
  static constexpr std::size_t PresentSlot(int i) { return Present + static_cast<std::size_t>(i - 1); }

  // Bytes that no operation assigns: [begin, end).
  struct Gap {
    std::size_t begin, end;
  };
  static constexpr Gap Gaps[] = {{10, 16}, {116, 120}, {3780, 3784}};
};

static_assert(TaonFileRecord::Slot(TaonFileRecord::VeloZ, 61) == TaonFileRecord::Present);
static_assert(TaonFileRecord::PresentSlot(61) == TaonFileRecord::Gaps[2].begin);

}  // namespace velmora
