// What a grid cell shows of a text wider than the cell: a cut never changes
// the magnitude a reader sees.

#include <gtest/gtest.h>

#include "view/CellText.h"

namespace velmora {
namespace {

// One unit per character; the cut mark counts as one.
int CharWidth(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

struct Case {
  const char* text;
  int room;
  const char* shown;
};

class FitCellTextTest : public testing::TestWithParam<Case> {};

TEST_P(FitCellTextTest, ShowsTheNumberItMeans) {
  const Case& c = GetParam();
  const std::string shown = FitCellText(c.text, c.room, CharWidth);
  EXPECT_EQ(shown, c.shown) << c.text << " in " << c.room;
  EXPECT_LE(CharWidth(shown), std::max(c.room, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitCellTextTest,
    testing::Values(
        // Texts that fit are shown exactly.
        Case{"2.5", 3, "2.5"}, Case{"0", 1, "0"}, Case{"-INF", 4, "-INF"}, Case{"1E15", 10, "1E15"},
        Case{"1.23456789012346E19", 19, "1.23456789012346E19"},
        // Exponent form: sign, leading digits and exponent kept, the cut marked.
        Case{"1.23456789012346E19", 10, "1.2345…E19"},
        Case{"-1.23456789012346E19", 10, "-1.234…E19"},
        Case{"1.5E-5", 5, "1…E-5"}, Case{"1.5E-5", 4, "…"},
        // Fixed notation: the fraction is cut, the whole part kept.
        Case{"0.0217102773749917", 9, "0.021710…"}, Case{"2.71828182845905", 5, "2.71…"},
        Case{"-123.456", 7, "-123.4…"}, Case{"-123.456", 6, "-1…E2"},
        // ... but never down to leading zeros that would read as another size.
        Case{"0.00123456", 5, "1…E-3"}, Case{"0.00123456", 7, "0.0012…"},
        // Digits before the point that do not fit: the exponent form.
        Case{"123456789012345", 8, "1.23…E14"}, Case{"-123456789012345", 8, "-1.2…E14"},
        Case{"123456.7", 5, "1…E5"},
        Case{"100000000000000", 8, "1E14"},  // exact, nothing cut
        Case{"123456.7", 3, "…"},
        // The decimal comma is kept.
        Case{"0,0217102773749917", 6, "0,021…"},
        // Other texts are cut at their end.
        Case{"Gravons", 5, "Grav…"}));

TEST(FitCellText, RewrittenNumbersUseTheGivenSeparator) {
  EXPECT_EQ(FitCellText("123456789012345", 8, CharWidth, ','), "1,23…E14");
}

// Glyphs of unequal widths, as a proportional font has them: a wider cell
// never shows fewer digits, and the text always fits.
TEST(FitCellText, WiderCellsShowAtLeastAsMuchInAProportionalFont) {
  const TextWidth proportional = [](const std::string& s) {
    int w = 0;
    for (unsigned char c : s) {
      if ((c & 0xC0) == 0x80) continue;
      w += c == '1' ? 3 : (c == '.' || c == '-') ? 2 : (c == 'E' || c == 0xE2) ? 6 : 5;
    }
    return w;
  };
  for (const char* text : {"-0.0217102773749917", "1.23456789012346E-19", "123456789012345", "-123.456"}) {
    std::size_t shownBefore = 0;
    for (int room = 0; room <= 100; ++room) {
      const std::string shown = FitCellText(text, room, proportional);
      if (shown != kCutMark) {
        EXPECT_LE(proportional(shown), room) << text << " in " << room;
      }
      EXPECT_GE(CharWidth(shown), shownBefore) << text << " in " << room;
      shownBefore = CharWidth(shown);
    }
    EXPECT_EQ(FitCellText(text, 100, proportional), text);
  }
}

}  // namespace
}  // namespace velmora
