#pragma once
// The two editions built from one source tree, and the simulation rules in
// which they differ (frozen taons, cooling). How their windows differ is
// appkit's EditionLook. Nothing else looks at which edition is running.

namespace velmora {

enum class Edition { Velmora2010B, Velmora2010 };

struct EditionRules {
  Edition edition;
  bool hasCool;  // the Cool switch and its 0.99 velocity retention
};

const EditionRules& RulesOf(Edition edition);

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
