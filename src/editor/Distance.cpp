/*
 * Computes the distance between two grid rows from their displayed texts. Both row numbers and all
 * six cells are converted before the floating-point flags are cleared, so flags raised by a
 * conversion don't count against the arithmetic.
 */
#include "editor/Distance.h"

#include "simulation/Checked.h"
#include "simulation/NumberText.h"
#include "simulation/X87.h"

namespace velmora {

namespace {

struct Point {
  Extended X, Y, Z;
};

Point RowPoint(const CellReader& cell, int row, char sep) {
  Point p;
  p.X = TextToFloat(cell(1, row), sep);
  p.Y = TextToFloat(cell(2, row), sep);
  p.Z = TextToFloat(cell(3, row), sep);
  return p;
}

}  // namespace

std::string CalculateDistance(const CellReader& cell, std::string_view first,
                              std::string_view second, char decimalSeparator) {
  const int i = TextToInt(first);
  const Point a = RowPoint(cell, i, decimalSeparator);
  const int j = TextToInt(second);
  const Point b = RowPoint(cell, j, decimalSeparator);

  // Texts such as "INF" convert; their differences may fault.
  x87::ClearFlags();
  const Checked dx = Checked(b.X) - Checked(a.X);
  const Checked dy = Checked(b.Y) - Checked(a.Y);
  const Checked dz = Checked(b.Z) - Checked(a.Z);
  // The brackets fix the order of the additions, which affects rounding. Differences 3, 4 and 12
  // give 25, then 169, and a distance of 13.
  const Checked d = Sqrt((dx * dx + dy * dy) + dz * dz);
  return FloatToText(Value(d), decimalSeparator);
}

}  // namespace velmora
