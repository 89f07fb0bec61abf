#pragma once
// The shortest round-trip decimal of an Extended by integer arithmetic alone:
// what "%.<k>Lg" writes for the fewest k (1..21) whose correctly rounded k
// digits strtold reads back to the same 80 bits, found without printf,
// strtold or the locale. It covers the normal magnitudes from about 1e-18
// to 2^128, where the exact value and its rounding interval, scaled to 21
// digits, fit 128- and 192-bit integers; those hold nearly every number of a
// run (positions, velocities, energies).

#include <string>

#include "Extended.h"

namespace velmora {

// Writes the text of a finite nonzero `value` into `text` and returns true,
// or returns false (leaving `text` alone) when its magnitude lies outside the
// range covered here.
bool ShortestDecimalText(Extended value, std::string& text);

}  // namespace velmora
