#include "Edition.h"

namespace velmora {

namespace {

const EditionSettings k2010B{
    Edition::Velmora2010B,
    "Velmora2010B",
    "Velmora",
    "Velmora",
    "*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 57, 58, 59, 60 and  Z in positions 13, "
    "14, 15 *",
    481,
    true,
    true,
    false};

const EditionSettings k2010{Edition::Velmora2010,
                            "Velmora2010",
                            "Velmora2010",
                            "Velmora2010",
                            "*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 40, 60  *",
                            305,
                            false,
                            false,
                            true};

}  // namespace

const EditionSettings& SettingsOf(Edition edition) {
  return edition == Edition::Velmora2010B ? k2010B : k2010;
}

bool IsFrozen(Edition edition, int i) {
  if (i >= 16 && i <= 20) return true;
  if (edition == Edition::Velmora2010B) return i >= 57 && i <= 60;
  return i == 40 || i == 60;
}

TaonRange ZOnlyFrozenRange(Edition edition, int n) {
  if (edition == Edition::Velmora2010B) return {n - 47, n - 45};
  return {1, 0};
}

}  // namespace velmora
