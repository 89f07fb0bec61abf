#pragma once
// What a grid cell shows of a text that may be wider than the cell.
//
// A text that fits is shown as it is. A number text that does not fit is
// shortened so that it still reads as the same number: it keeps its sign, its
// leading digits and its exponent, and a "…" marks where digits were cut
// ("1.2345…E19"). A fixed-notation number whose digits before the point do
// not fit (or that has no fraction to cut) is rewritten in exponent form
// ("123456789012345" -> "1.23…E14"); a cut never changes the magnitude. Any
// other text is cut at its end and marked. Where not even the shortest form
// fits, the cell shows "…" alone.
//
// The same rule serves the main window's listing and the editor's grid.

#include <functional>
#include <string>

namespace velmora {

// The drawn width of a UTF-8 text, in the cell's units.
using TextWidth = std::function<int(const std::string&)>;

// The mark of a cut: the ellipsis, in UTF-8.
inline constexpr const char* kCutMark = "\xE2\x80\xA6";

// The text a cell of inner width `room` shows for `text`. `decimalSeparator`
// is used where a number without one is rewritten with a fraction.
std::string FitCellText(const std::string& text, int room, const TextWidth& width,
                        char decimalSeparator = '.');

}  // namespace velmora
