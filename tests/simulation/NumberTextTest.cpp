// Number text as shown in fields and grids, and typed text read back.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "simulation/NumberText.h"

namespace velmora {
namespace {

// Converts numbers to text and back and compares the results with tables of expected values. In
// the formatting test a row's value is the input and its text the expectation; in the reading test
// the roles are swapped. Formatted text holds at most fifteen significant digits, so the round
// trip is judged by the text and not by the bits. Rejected text has to arrive as a ConversionError
// that quotes the input unchanged.
struct TextCase {
  Extended value;
  char separator;
  const char* text;
};

TEST(NumberText, GeneralFormat) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  // The first four rows mark where plain digits give way to an exponent: 0.0001 and
  // 999999999999999 stay plain, 0.00001 and 1e15 do not. The value just below 10 rounds up at
  // fifteen digits and carries into "10".
  const TextCase cases[] = {
      {0.0001L, '.', "0.0001"},
      {0.00001L, '.', "1E-5"},
      {1e15L, '.', "1E15"},
      {999999999999999.0L, '.', "999999999999999"},
      {0.0L, '.', "0"},
      {-0.0L, '.', "0"},
      {-2.5L, '.', "-2.5"},
      {-2.5L, ',', "-2,5"},
      {1.0L / 3.0L, '.', "0.333333333333333"},
      {2.0L / 3.0L, ',', "0,666666666666667"},
      {1.5e-5L, '.', "1.5E-5"},
      {-1.25e20L, ',', "-1,25E20"},
      {1234.5L, '.', "1234.5"},
      {100.0L, '.', "100"},
      {0.212L, '.', "0.212"},
      {0.99L, '.', "0.99"},
      {2.718L, '.', "2.718"},
      {9.9999999999999999L, '.', "10"},
      {1e-300L, '.', "1E-300"},
      // a tie at the fifteenth digit goes to the even neighbour
      {100000000000000.5L, '.', "100000000000000"},
      {100000000000001.5L, '.', "100000000000002"},
      {inf, '.', "INF"},
      {-inf, '.', "-INF"},
      {std::numeric_limits<Extended>::quiet_NaN(), '.', "NAN"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(FloatToText(c.value, c.separator), c.text) << c.text;
}

TEST(NumberText, ReadsTheNearestExtended) {
  // 1E-5000 lies below the smallest denormal and reads as 0, while the overflowing 1E5000 is
  // rejected further down.
  const TextCase cases[] = {
      {0.01L, '.', "0.01"},   {0.01L, ',', "0,01"},     {-2.5L, ',', " -2,5 "},
      {1.5e-5L, '.', "1.5E-5"}, {1.5e-5L, '.', "1.5e-5"}, {1200.0L, '.', "1.2E+3"},
      {0.5L, '.', ".5"},      {3.0L, '.', "3."},        {2.718L, '.', "2.718"},
      {0.0L, '.', "1E-5000"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(TextToFloat(c.text, c.separator), c.value) << c.text;
}

TEST(NumberText, ReadsBackWhatItWrites) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(TextToFloat("INF", '.'), inf);
  EXPECT_EQ(TextToFloat("-INF", ','), -inf);
  EXPECT_TRUE(std::isnan(TextToFloat("NAN", '.')));
  // 1/3 loses bits when cut to fifteen digits, so the number read back differs, yet it must format
  // to the same text.
  for (Extended v : {1.0L / 3.0L, -1.25e20L, 0.0001L, 6.02e23L})
    EXPECT_EQ(FloatToText(TextToFloat(FloatToText(v, ','), ','), ','), FloatToText(v, ','));
}

TEST(NumberText, RejectsTextThatIsNoNumberWithTheTextQuoted) {
  const struct {
    const char* text;
    char separator;
  } bad[] = {{"", '.'},     {"-", '.'},    {"1.5", ','},  {"1,5", '.'}, {"abc", '.'},
             {"1.2.3", '.'}, {"1E", '.'},  {"E5", '.'},   {"1 2", '.'}, {"inf", '.'},
             {"X", '.'},    {"1,000.5", '.'}, {"1E5000", '.'}, {"-1e4933", '.'}};
  for (const auto& b : bad) {
    try {
      TextToFloat(b.text, b.separator);
      // Reached when nothing was thrown; it records the failure and lets the loop try the
      // remaining rows.
      ADD_FAILURE() << "accepted '" << b.text << "'";
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(b.text) + "' is not a valid floating point value");
    }
  }
}

TEST(NumberText, Integers) {
  EXPECT_EQ(TextToInt("7"), 7);
  EXPECT_EQ(TextToInt("-3"), -3);
  EXPECT_EQ(TextToInt(" 60 "), 60);
  EXPECT_EQ(TextToInt("2147483647"), 2147483647);
  // The subtraction is needed because 2147483648 does not fit an int before the minus sign is
  // applied.
  EXPECT_EQ(TextToInt("-2147483648"), -2147483647 - 1);
  for (const char* text : {"", "x", "1.5", "2147483648", "--1", "+", "1e2"}) {
    try {
      TextToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
  EXPECT_EQ(IntToText(-42), "-42");
}

}  // namespace
}  // namespace velmora
