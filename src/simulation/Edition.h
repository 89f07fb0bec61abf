#pragma once
// The two editions built from one source tree. Everything that differs
// between them is read from these settings; nothing else looks at which
// edition is running.

#include <string>

namespace velmora {

enum class Edition { Velmora2010B, Velmora2010 };

struct EditionSettings {
  Edition edition;
  const char* title;          // application title (taskbar, error boxes)
  const char* caption;        // main window caption
  const char* productName;    // About box
  const char* blockadeCaption;
  int blockadeCaptionWidth;   // pixels
  bool hasCool;               // the Cool check box and the 0.99 retention
  bool hasEnglishHelp;        // "English Help" opens a file (else does nothing)
  bool hasExtraForm;          // the empty form TForm1
};

const EditionSettings& SettingsOf(Edition edition);

// Taon i is frozen on all three axes while Blockade is checked.
bool IsFrozen(Edition edition, int i);
// First and last taon frozen on Z only while Blockade is checked (an empty
// range when first > last), for a state of n taons.
struct TaonRange {
  int first;
  int last;
};
TaonRange ZOnlyFrozenRange(Edition edition, int n);

}  // namespace velmora
