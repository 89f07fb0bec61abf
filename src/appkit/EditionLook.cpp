/*
 * Keeps one constant record of window texts, widths and flags per edition, and LookOf picks
 * between them; the records are filled by position, so a new or moved field in EditionLook must be
 * matched in both.
 */
#include "appkit/EditionLook.h"

#include <QtGlobal>

namespace velmora {

namespace {

const EditionLook k2010B{
    Edition::Velmora2010B,
    "Velmora2010B",
    "Velmora",
    "Velmora",
    // Shown translated (context "EditionLook").
    QT_TRANSLATE_NOOP("EditionLook",
                      "*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 57, 58, 59, 60 and  Z in positions 13, "
                      "14, 15 *"),
    481,
    /*hasEnglishHelp=*/true,
    /*hasTaoscopePolishHelp=*/true,
    /*hasExtraForm=*/false};

const EditionLook k2010{Edition::Velmora2010,
                        "Velmora2010",
                        "Velmora2010",
                        "Velmora2010",
                        QT_TRANSLATE_NOOP("EditionLook", "*  Blockade X, Y, Z in positions - 16, 17, 18, 19, 20, 40, 60  *"),
                        305,
                        /*hasEnglishHelp=*/false,
                        /*hasTaoscopePolishHelp=*/false,
                        /*hasExtraForm=*/true};

}  // namespace

// Any edition other than Velmora2010B gets the k2010 record. The reference stays valid until the
// program ends.
const EditionLook& LookOf(Edition edition) { return edition == Edition::Velmora2010B ? k2010B : k2010; }

}  // namespace velmora
