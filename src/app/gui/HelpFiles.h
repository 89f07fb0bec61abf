#pragma once
// Which help file each help command hands to the help window.

#include <QString>

#include "simulation/Edition.h"

namespace velmora {

inline constexpr const char* kEnglishHelpFile = "HlpArtUk.hlp";
inline constexpr const char* kRussianHelpFile = "HlpArtRu.hlp";
inline constexpr const char* kPolishHelpFile = "HlpArtPl.hlp";

// Names the help file of "Poland Help" with Taoscope checked, in an edition
// that has one (EditionLook::hasTaoscopePolishHelp); the Polish file when
// not set.
inline constexpr const char* kTaoscopePolishHelpVariable = "VELMORA_TAOSCOPE_POLISH_HELP";

// The file of "Poland Help": the Polish file, except with Taoscope checked
// in an edition with a Taoscope help file of its own, where the setting is
// taken.
QString PolishHelpFile(Edition edition, bool taoscopeChecked);

}  // namespace velmora
