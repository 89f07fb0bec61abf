#pragma once
// Overrides of Dt and the ten force parameters given on the command line
// (--set NAME=VALUE), applied to the start state before the first step.

#include <string>
#include <vector>

#include "simulation/Extended.h"
#include "simulation/TaonState.h"

namespace velmora {

struct ParameterOverride {
  Extended TaonState::*field;
  std::string name;
  Extended value;
};

// Reads "NAME=VALUE": NAME one of the names of kDocumentValues (Dt, A1 ..
// D3), VALUE a finite number with '.' as the decimal separator. A bad text
// throws UsageError.
ParameterOverride ParseOverride(const std::string& text);

// Sets each field in the order given, so a later override of one name wins.
void ApplyOverrides(const std::vector<ParameterOverride>& overrides, TaonState& st);

}  // namespace velmora
