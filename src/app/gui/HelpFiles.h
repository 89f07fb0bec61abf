#pragma once
// Which help file each help command hands to the help window.

#include <QString>

#include "simulation/Edition.h"

namespace velmora {

inline constexpr const char* kEnglishHelpFile = "HlpArtUk.hlp";
inline constexpr const char* kRussianHelpFile = "HlpArtRu.hlp";
inline constexpr const char* kPolishHelpFile = "HlpArtPl.hlp";

// Names the help file of "Poland Help" with Taoscope checked in
// Velmora2010B; the Polish file when not set.
inline constexpr const char* kTaoscopePolishHelpVariable = "VELMORA_TAOSCOPE_POLISH_HELP";

// The file of "Poland Help": the Polish file, except with Taoscope checked
// in Velmora2010B, where the edition's own setting is taken.
QString PolishHelpFile(Edition edition, bool taoscopeChecked);

}  // namespace velmora
