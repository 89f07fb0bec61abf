#pragma once
// How the two editions' windows differ: titles, captions, the Blockade
// caption and its width, the help items, the extra empty form. The
// simulation rules in which they differ are the core's EditionRules.

#include "simulation/Edition.h"

namespace velmora {

struct EditionLook {
  Edition edition;
  const char* title;          // application title (taskbar, error boxes)
  const char* caption;        // main window caption
  const char* productName;    // About box
  const char* blockadeCaption;
  int blockadeCaptionWidth;   // pixels
  bool hasEnglishHelp;        // "English Help" opens a file (else does nothing)
  bool hasTaoscopePolishHelp; // "Poland Help" with Taoscope checked may open a file of its own
  bool hasExtraForm;          // the empty form TForm1
};

const EditionLook& LookOf(Edition edition);

}  // namespace velmora
