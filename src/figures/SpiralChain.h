#pragma once
// The spiral picture: nineteen points, a chain of sixteen tetrahedra glued
// face to face. Points 1-5 are the seed; each later point n is the vertex d
// of tetrahedron (a, b, c, d) reflected through the centroid of face
// (a, b, c). The figure builder grows the chain from this table and the
// picture renderer draws its edges from it.

#include <array>
#include <cstddef>

namespace velmora {

inline constexpr int kSpiralPoints = 19;
inline constexpr int kSpiralSeedPoints = 5;

struct GrowthStep {
  int N, A, B, C, D;
};

inline constexpr std::array<GrowthStep, kSpiralPoints - kSpiralSeedPoints> kSpiralGrowth = {{
    {6, 1, 2, 5, 3},
    {7, 1, 2, 6, 5},
    {8, 2, 6, 7, 1},
    {9, 2, 6, 8, 7},
    {10, 2, 8, 9, 6},
    {11, 2, 8, 10, 9},
    {12, 2, 10, 11, 8},
    {13, 2, 10, 12, 11},
    {14, 10, 12, 13, 2},
    {15, 10, 12, 14, 13},
    {16, 10, 14, 15, 12},
    {17, 10, 14, 16, 15},
    {18, 10, 16, 17, 14},
    {19, 10, 16, 18, 17},
}};

// The face a point of the chain stands on: (1, 2, 3) for the two seed apexes
// 4 and 5, the growth table's (a, b, c) for points 6..19.
struct Face {
  int A, B, C;
};

constexpr Face BaseFace(int n) {
  if (n < 6) return {1, 2, 3};
  const GrowthStep& step = kSpiralGrowth[static_cast<std::size_t>(n - 6)];
  return {step.A, step.B, step.C};
}

}  // namespace velmora
