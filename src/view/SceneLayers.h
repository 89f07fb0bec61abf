#pragma once
// The scene with its optional layers: under the squares the trails of the
// taons (their last positions, fading with age, in the group colour), the
// squares coloured by group, speed or kinetic energy, and for the latter
// two a small colour bar with its range in the top-left corner. With no
// trails and colours by group, it draws exactly what DrawScene draws.

#include <optional>
#include <string>
#include <vector>

#include "Colour.h"
#include "ColourBy.h"
#include "DrawingSurface.h"
#include "SceneRenderer.h"
#include "ViewState.h"
#include "simulation/TaonState.h"
#include "simulation/TrailStore.h"

namespace velmora {

// The colour bar's place: its left, top corner and size in pixels.
inline constexpr int kColourBarLeft = 4, kColourBarTop = 4, kColourBarWidth = 64, kColourBarHeight = 6;

struct SceneLayers {
  const TrailStore* trails = nullptr;  // null or empty: no trails
  ColourBy colourBy = ColourBy::Group;
  // The colour bar's top edge: lower where a control covers the corner.
  int barTop = kColourBarTop;
};

// True when the layers add anything to the plain scene: trails kept, or
// colours by value. Null is no layers.
inline bool LayersOn(const SceneLayers* layers) {
  return layers != nullptr &&
         ((layers->trails != nullptr && layers->trails->Length() > 0) || layers->colourBy != ColourBy::Group);
}

// The ramp of the colours by value, t from 0 (blue) over aqua, lime and
// yellow to 1 (red); t outside [0, 1] or NaN takes the nearer end (NaN: 0).
Colour RampColour(Extended t);

// `colour` faded towards the black scene for a trail point `age` steps old
// out of `length`: full at age 0, near black at the oldest.
Colour FadedColour(Colour colour, int age, int length);

// One line of a trail on screen, from (x0, y0) up to (x1, y1).
struct TrailSegment {
  std::int32_t x0, y0, x1, y1;
  Colour colour;
};

struct ColourBar {
  std::string caption;  // the quantity and its range, "speed 0 .. 2"
  int top = kColourBarTop;
};

// Everything a layered drawing puts on the surface, its arithmetic done.
struct LayeredFrame {
  SceneFrame scene;
  std::vector<TrailSegment> trails;  // oldest first, so the newest lie on top
  std::optional<ColourBar> bar;
};

// ProjectScene, then the trails projected with the same matrix (a trail
// point the view cannot place is left out, with its two segments) and the
// squares recoloured. On a fault of the scene's own projection the frame is
// left as it was.
void ProjectLayeredScene(const TaonState& taons, ViewState& view, SceneArea area, bool ShowNumbers, bool Taoscope,
                         const SceneLayers& layers, LayeredFrame& frame);

// Clears, then the trails, the squares and numbers as PaintScene draws
// them, then the colour bar.
void PaintLayeredScene(DrawingSurface& surface, const LayeredFrame& frame);

// ProjectLayeredScene, then PaintLayeredScene.
void DrawLayeredScene(DrawingSurface& surface, const TaonState& taons, ViewState& view, SceneArea area,
                      bool ShowNumbers, bool Taoscope, const SceneLayers& layers);

}  // namespace velmora
