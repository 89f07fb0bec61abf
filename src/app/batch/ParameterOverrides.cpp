#include "ParameterOverrides.h"

#include "BatchOptions.h"
#include "simulation/NumberText.h"

namespace velmora {

namespace {

struct Named {
  const char* name;
  Extended TaonState::*field;
};

constexpr Named kParameters[] = {
    {"Dt", &TaonState::Dt}, {"A1", &TaonState::A1}, {"B1", &TaonState::B1}, {"A2", &TaonState::A2},
    {"B2", &TaonState::B2}, {"C2", &TaonState::C2}, {"D2", &TaonState::D2}, {"A3", &TaonState::A3},
    {"B3", &TaonState::B3}, {"C3", &TaonState::C3}, {"D3", &TaonState::D3},
};

}  // namespace

ParameterOverride ParseOverride(const std::string& text) {
  const std::size_t eq = text.find('=');
  const std::string name = text.substr(0, eq);
  for (const Named& p : kParameters) {
    if (eq == std::string::npos || name != p.name) continue;
    try {
      return {p.field, name, TextToFloat(text.substr(eq + 1), '.')};
    } catch (const ConversionError& e) {
      throw UsageError(std::string("--set ") + name + ": " + e.what());
    }
  }
  throw UsageError("--set: NAME=VALUE with NAME one of Dt A1 B1 A2 B2 C2 D2 A3 B3 C3 D3, not '" + text + "'");
}

void ApplyOverrides(const std::vector<ParameterOverride>& overrides, TaonState& st) {
  for (const ParameterOverride& o : overrides) st.*o.field = o.value;
}

}  // namespace velmora
