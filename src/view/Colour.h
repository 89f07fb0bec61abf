#pragma once
// Colours as red, green, blue components, and the ones the renderers use.

#include <cstdint>

namespace velmora {

struct Colour {
  std::uint8_t Red = 0, Green = 0, Blue = 0;
  bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kLime{0, 255, 0};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kFuchsia{255, 0, 255};
inline constexpr Colour kAqua{0, 255, 255};

// The colour of taon group 1, 2 or 3: yellow, fuchsia, aqua. The scene, the
// parameter fields, the force chart and the program icon all take it from
// here.
constexpr Colour GroupColourOf(int group) {
  switch (group) {
    case 1:
      return kYellow;
    case 2:
      return kFuchsia;
    default:
      return kAqua;
  }
}

}  // namespace velmora
