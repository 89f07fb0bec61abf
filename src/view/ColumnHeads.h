#pragma once

// The heads of the three value columns, shared by the main window's listing
// and the editor's grid so the two always name their columns alike.

#include <array>

namespace velmora {

inline constexpr std::array<const char*, 3> kCoordinateHeads = {"X", "Y", "Z"};
inline constexpr std::array<const char*, 3> kVelocityHeads = {"u(x)", "u(y)", "u(z)"};

constexpr const std::array<const char*, 3>& ValueColumnHeads(bool velocities) {
  return velocities ? kVelocityHeads : kCoordinateHeads;
}

}  // namespace velmora
