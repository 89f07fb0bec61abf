/*
 * Draws the scene with optional trails beneath its marks and an optional colour bar on top. The
 * work has two stages: ProjectLayeredScene turns taons, view and layers into a LayeredFrame, and
 * PaintLayeredScene paints from that frame alone. ProjectScene has to run first, because colouring
 * by value reads the marks it leaves in the frame and replaces their colours. Squares and bar both
 * take their colours from RampColour, so they match.
 */
#include "SceneLayers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Projection.h"
#include "simulation/Checked.h"
#include "simulation/NumberText.h"
#include "simulation/QuietFlags.h"
#include "simulation/X87.h"

namespace velmora {

namespace {

// Evenly spaced stops at 0, 0.25, 0.5, 0.75 and 1. Neighbours differ in one component only, so
// each stretch fades a single channel.
constexpr std::array<Colour, 5> kRamp = {Colour{0, 0, 255}, kAqua, kLime, kYellow, kRed};

// The cap keeps the index i - 1 inside a row of the table in ProjectTrails, which has kMaxTaons
// places for each age.
int LastTaon(const TaonState& taons) { return std::min<std::int32_t>(taons.TaonCount, kMaxTaons); }

// The value a taon is coloured by: |v| or 1/2 |v|^2 of its committed velocity.
Extended ValueOf(const TaonState& t, int i, ColourBy by) {
  const Extended squared = t.VeloX[i] * t.VeloX[i] + t.VeloY[i] * t.VeloY[i] + t.VeloZ[i] * t.VeloZ[i];
  return by == ColourBy::Speed ? Sqrt(squared) : squared / 2;
}

const char* NameOf(ColourBy by) { return by == ColourBy::Speed ? "speed" : "kinetic energy"; }

// The squares coloured by value over the range of the present taons; the
// bar's caption names the range. Values that overflow are colours too.
void ColourByValue(const TaonState& taons, ColourBy by, LayeredFrame& frame) {
  QuietFlags quiet;
  // Indexed by the mark's place in the frame, not by taon number; mark[k].number leads back to the
  // taon.
  std::array<Extended, kMaxTaons> value{};
  Extended low = 0, high = 0;
  for (int k = 0; k < frame.scene.marks; ++k) {
    value[k] = ValueOf(taons, frame.scene.mark[k].number, by);
    // The first mark sets both ends, so the initial 0 does not stretch the range: speeds 3 and 5
    // give 3 to 5.
    if (k == 0 || value[k] < low) low = value[k];
    if (k == 0 || value[k] > high) high = value[k];
  }
  // A range whose ends read alike in the caption is one value: every taon
  // takes the middle colour, not colours spread over the last bits.
  const std::string lowText = FloatToText(low, '.'), highText = FloatToText(high, '.');
  const Extended span = lowText == highText ? Extended(0) : high - low;
  // Speeds 2, 3 and 6 land at 0, 0.25 and 1: blue, aqua and red. The test on span also prevents a
  // division by zero.
  for (int k = 0; k < frame.scene.marks; ++k)
    frame.scene.mark[k].colour = RampColour(span > 0 ? (value[k] - low) / span : Extended(0.5L));
  // Only the caption is set here; ProjectLayeredScene fills in the top afterwards.
  frame.bar = ColourBar{std::string(NameOf(by)) + " " + lowText + " .. " + highText};
}

// The screen point of a trail point, or nothing when the view cannot place
// it (the flags it raised are cleared again).
std::optional<ScreenPoint> TrailScreenPoint(const ViewState& view, const TrailStore::Point& p) {
  if (!p.present) return std::nullopt;
  const ScreenPoint s = ScreenPointUnchecked(view, p.x, p.y, p.z);
  // The test cannot tell who raised a flag, so one already set on entry drops this point too.
  // Clearing after a failure keeps one bad point from taking the following ones with it.
  if ((x87::StatusWord() & x87::kFaultFlags) == 0) return s;
  x87::ClearFlags();
  return std::nullopt;
}

// Oldest segments first across all taons, so every newer one lies on top.
void ProjectTrails(const TaonState& taons, const ViewState& view, bool Taoscope, const TrailStore& store,
                   std::vector<TrailSegment>& out) {
  out.clear();
  const int count = store.Count();
  if (count < 2) return;
  // One row per age, each with a place for every taon. Every point is projected once, though an
  // inner one serves two segments; places of absent taons stay empty.
  std::vector<std::optional<ScreenPoint>> screen(static_cast<std::size_t>(count) * kMaxTaons);
  const auto at = [&](int i, int age) -> std::optional<ScreenPoint>& {
    return screen[static_cast<std::size_t>(age) * kMaxTaons + static_cast<std::size_t>(i - 1)];
  };
  for (int i = 1; i <= LastTaon(taons); ++i) {
    if (!taons.IsPresent(i)) continue;
    for (int age = 0; age < count; ++age) at(i, age) = TrailScreenPoint(view, store.At(i, age));
  }
  for (int age = count - 1; age >= 1; --age) {
    for (int i = 1; i <= LastTaon(taons); ++i) {
      const auto& from = at(i, age);
      const auto& to = at(i, age - 1);
      // A missing point removes the segments on both its sides, leaving a gap instead of a line
      // across it.
      if (!from || !to) continue;
      // Fading runs over store.Length(), not count: with a length of 10 and 3 points held, the
      // oldest segment has age 2 and keeps 8/10 of its colour. Trails keep the colour from
      // TaonColour even when the squares are coloured by value.
      const Colour colour = FadedColour(TaonColour(i, taons.TaonCount, Taoscope), age, store.Length());
      out.push_back({from->x, from->y, to->x, to->y, colour});
    }
  }
}

void PaintColourBar(DrawingSurface& surface, const ColourBar& bar) {
  for (int x = 0; x < kColourBarWidth; ++x) {
    // Dividing by the width less one puts the ramp's exact ends on the first and last columns.
    const Colour c = RampColour(static_cast<Extended>(x) / (kColourBarWidth - 1));
    for (int y = 0; y < kColourBarHeight; ++y) surface.SetPixel(kColourBarLeft + x, bar.top + y, c);
  }
  // TextOut fills the text's background with the brush colour, so black must be set before the
  // caption is written.
  surface.SetBrushColour(kBlack);
  surface.SetFontColour(kWhite);
  surface.TextOut(kColourBarLeft + kColourBarWidth + 4, bar.top - 3, bar.caption);
}

}  // namespace

Colour RampColour(Extended t) {
  QuietFlags quiet;
  // A NaN fails the first comparison and becomes 0, so the conversion to an index below never
  // meets one.
  const double u = t > 0 ? (t < 1 ? static_cast<double>(t) : 1.0) : 0.0;
  const double at = u * (kRamp.size() - 1);
  // At t = 1 the position is 4; holding k at 3 makes f = 1, which yields the last stop without
  // reading past the array.
  const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(at), kRamp.size() - 2);
  const double f = at - static_cast<double>(k);
  const auto mix = [f](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * f));
  };
  // For t = 0.3 the position is 1.2, a fifth of the way from aqua to lime, giving (0, 255, 204).
  const Colour a = kRamp[k], b = kRamp[k + 1];
  return {mix(a.Red, b.Red), mix(a.Green, b.Green), mix(a.Blue, b.Blue)};
}

Colour FadedColour(Colour colour, int age, int length) {
  // An age at or beyond the length gives black. With length 4 and age 1, a component of 255
  // becomes 255 * 3 / 4 = 191.
  const int keep = std::max(length - age, 0);
  const auto fade = [&](std::uint8_t c) { return static_cast<std::uint8_t>(c * keep / std::max(length, 1)); };
  return {fade(colour.Red), fade(colour.Green), fade(colour.Blue)};
}

void ProjectLayeredScene(const TaonState& taons, ViewState& view, SceneArea area, bool ShowNumbers, bool Taoscope,
                         const SceneLayers& layers, LayeredFrame& frame) {
  // Projecting into a local scene leaves the caller's frame untouched if ProjectScene throws.
  SceneFrame scene;
  ProjectScene(taons, view, area, ShowNumbers, Taoscope, scene);
  frame.scene = scene;
  // The frame may be reused, so layers left from an earlier call are removed before the chosen
  // ones are added.
  frame.bar.reset();
  frame.trails.clear();
  if (layers.trails != nullptr) ProjectTrails(taons, view, Taoscope, *layers.trails, frame.trails);
  if (layers.colourBy != ColourBy::Group) {
    ColourByValue(taons, layers.colourBy, frame);
    frame.bar->top = layers.barTop;
  }
}

void PaintLayeredScene(DrawingSurface& surface, const LayeredFrame& frame) {
  ClearScene(surface, frame.scene.area);
  // Neighbouring segments usually belong to different taons, so each sets its own colour and start
  // point.
  for (const TrailSegment& s : frame.trails) {
    surface.SetPenColour(s.colour);
    surface.MoveTo(s.x0, s.y0);
    surface.LineTo(s.x1, s.y1);
  }
  PaintMarks(surface, frame.scene);
  if (frame.bar) PaintColourBar(surface, *frame.bar);
}

void DrawLayeredScene(DrawingSurface& surface, const TaonState& taons, ViewState& view, SceneArea area,
                      bool ShowNumbers, bool Taoscope, const SceneLayers& layers) {
  LayeredFrame frame;
  // The surface is touched only after projection has finished, so an exception there leaves the
  // previous picture standing.
  ProjectLayeredScene(taons, view, area, ShowNumbers, Taoscope, layers, frame);
  PaintLayeredScene(surface, frame);
}

}  // namespace velmora
