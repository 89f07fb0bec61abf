#pragma once
// The main routine of both editions: they differ only in the Edition value.

#include "simulation/Edition.h"

namespace velmora {

// Creates the main window, the editor and the About box, in this order, and runs the
// message loop until the main window closes.
int RunVelmora(Edition edition, int argc, char** argv);

// The decimal separator of the user's locale (a full stop where the locale's
// is not a single plain character).
char LocaleDecimalSeparator();

}  // namespace velmora
