/*
 * Packs the inputs of a drawing into one byte string, so that DrawingFault can tell by a plain
 * comparison whether something has changed since the fault, and words the message for a scene that
 * faulted. The fields follow one another in a fixed order and with fixed sizes, so the string
 * needs no separators. An input that the drawing reads but DrawingInputs omits would leave a
 * remembered fault in force after that input changes.
 */
#include "app/gui/DrawingFault.h"

#include <cstring>

#include "simulation/NumberText.h"

namespace velmora {

namespace {

// The value bits of an extended number only: its six padding bytes are not
// part of the value. Comparing bytes also makes a NaN equal to itself.
void AddValue(std::string& bytes, const Extended& x) {
  char raw[sizeof(Extended)];
  std::memcpy(raw, &x, sizeof raw);
  // 0 and -0 differ in their bytes, which costs at most one more attempt at drawing.
  bytes.append(raw, 10);
}

// Copies the object's bytes as they are, so it suits only types without padding. An Extended
// passed here would bring its padding along, and equal values could compare as different.
template <class T>
void AddPlain(std::string& bytes, const T& x) {
  bytes.append(reinterpret_cast<const char*>(&x), sizeof x);
}

void AddArray(std::string& bytes, const TaonArray<Extended>& a) {
  // Taons are numbered from 1, and all places are added, whatever TaonCount says.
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

std::string UndrawableTaonLine(const AppState& state) {
  const int i = FirstUndrawableTaon(state.taons, state.view);
  // 0 can stand for "none" because the numbers start at 1.
  if (i == 0) return {};
  const char sep = state.decimalSeparator;
  // With a decimal comma the coordinates are kept apart by semicolons.
  const std::string between = sep == ',' ? "; " : ", ";
  const TaonState& t = state.taons;
  return "Taon " + std::to_string(i) + " at (" + FloatToText(t.DisplayX[i], sep) + between +
         FloatToText(t.DisplayY[i], sep) + between + FloatToText(t.DisplayZ[i], sep) + ") cannot be drawn.";
}

std::string SceneFaultMessage(const std::string& faultMessage, const AppState& state) {
  const std::string line = UndrawableTaonLine(state);
  return line.empty() ? faultMessage : faultMessage + "\n" + line;
}

}  // namespace velmora
