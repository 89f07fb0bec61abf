#pragma once
// The distance calculators' arithmetic: the Euclidean distance between two
// rows of the editor grid, read from the texts the grid shows.

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// The text of grid cell (col, row), as the grid itself answers it
// (DaonsGrid::Cell).
using CellReader = std::function<std::string(int col, int row)>;

// i := integer in `first`; the three cells of row i as numbers; j := integer
// in `second`; the three cells of row j; then
// sqrt(((x2 - x1)^2 + (y2 - y1)^2) + (z2 - z1)^2) in extended precision,
// written in general format. Each step converts in this order, so the first
// text that fails is the one reported (ConversionError, or the grid's own
// index error); a floating-point fault of the arithmetic throws
// FloatingPointFault.
std::string CalculateDistance(const CellReader& cell, std::string_view first,
                              std::string_view second, char decimalSeparator);

}  // namespace velmora
