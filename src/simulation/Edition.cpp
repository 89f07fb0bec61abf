/*
 * Holds the rules per edition; both freeze taons 16 to 20 and differ in the others.
 */
#include "Edition.h"

namespace velmora {

namespace {

const EditionRules k2010B{Edition::Velmora2010B, /*hasCool=*/true};
const EditionRules k2010{Edition::Velmora2010, /*hasCool=*/false};

}  // namespace

const EditionRules& RulesOf(Edition edition) { return edition == Edition::Velmora2010B ? k2010B : k2010; }

bool IsFrozen(Edition edition, int i) {
  if (i >= 16 && i <= 20) return true;
  if (edition == Edition::Velmora2010B) return i >= 57 && i <= 60;
  return i == 40 || i == 60;
}

TaonRange ZOnlyFrozenRange(Edition edition, int n) {
  // For n = 60 this is taons 13 to 15, just below the block 16 to 20.
  if (edition == Edition::Velmora2010B) return {n - 47, n - 45};
  return {1, 0};
}

}  // namespace velmora
