/*
 * Turns one --set text into a pointer to a TaonState member with its number, and later stores such
 * numbers into a state. The names accepted, and those listed in the error, both come from
 * kDocumentValues.
 */
#include "ParameterOverrides.h"

#include "BatchOptions.h"
#include "simulation/DocumentValues.h"

namespace velmora {

namespace {

// "Dt A1 B1 ... D3": the names --set takes.
std::string ValueNames() {
  std::string names;
  for (const DocumentValue& value : kDocumentValues) names += (names.empty() ? "" : " ") + std::string(value.name);
  return names;
}

}  // namespace

ParameterOverride ParseOverride(const std::string& text) {
  const std::size_t eq = text.find('=');
  const std::string name = text.substr(0, eq);
  for (const DocumentValue& value : kDocumentValues) {
    // Without an '=' the name is the whole text, so a bare "Dt" would match; the npos test refuses
    // it.
    if (eq == std::string::npos || name != value.name) continue;
    return {value.member, name, OptionNumber("--set " + name, text.substr(eq + 1))};
  }
  throw UsageError("--set: NAME=VALUE with NAME one of " + ValueNames() + ", not '" + text + "'");
}

void ApplyOverrides(const std::vector<ParameterOverride>& overrides, TaonState& st) {
  for (const ParameterOverride& o : overrides) st.*o.field = o.value;
}

}  // namespace velmora
