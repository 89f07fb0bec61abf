#include "app/gui/DrawingFault.h"

#include <cstring>

namespace velmora {

namespace {

// The value bits of an extended number only: its six padding bytes are not
// part of the value. Comparing bytes also makes a NaN equal to itself.
void AddValue(std::string& bytes, const Extended& x) {
  char raw[sizeof(Extended)];
  std::memcpy(raw, &x, sizeof raw);
  bytes.append(raw, 10);
}

template <class T>
void AddPlain(std::string& bytes, const T& x) {
  bytes.append(reinterpret_cast<const char*>(&x), sizeof x);
}

void AddArray(std::string& bytes, const TaonArray<Extended>& a) {
  for (int i = 1; i <= kMaxTaons; ++i) AddValue(bytes, a[i]);
}

}  // namespace

std::string DrawingInputs(const AppState& state, SceneArea area) {
  std::string bytes;
  const TaonState& t = state.taons;
  const ViewState& v = state.view;
  AddPlain(bytes, t.TaonCount);
  for (int i = 1; i <= kMaxTaons; ++i) AddPlain(bytes, t.Present[i]);
  for (const TaonArray<Extended>* a : {&t.CoordX, &t.CoordY, &t.CoordZ, &t.DisplayX, &t.DisplayY, &t.DisplayZ})
    AddArray(bytes, *a);
  for (const Extended* x : {&v.ViewTheta, &v.ViewPsi, &v.ViewPhi, &v.DeltaTheta, &v.DeltaPsi, &v.DeltaPhi,
                            &v.Scale, &v.PanX, &v.PanY})
    AddValue(bytes, *x);
  AddPlain(bytes, v.CenterX);
  AddPlain(bytes, v.CenterY);
  AddPlain(bytes, area.OuterWidth);
  AddPlain(bytes, area.PanelTop);
  AddPlain(bytes, state.PictureMode);
  AddPlain(bytes, state.ShowNumbers);
  AddPlain(bytes, state.FigureKind);
  return bytes;
}

}  // namespace velmora
