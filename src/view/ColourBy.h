#pragma once
// What the scene's squares are coloured by.

namespace velmora {

enum class ColourBy {
  Group,    // the group colours (or Taoscope's odd and even colours)
  Speed,    // |v|, on a ramp over the present taons' range
  Kinetic,  // 1/2 |v|^2, likewise
};

}  // namespace velmora
