// Number text for files: every finite value reads back to its own 80 bits,
// in the fewest digits that do.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "simulation/NumberText.h"

namespace velmora {
namespace {

using Limits = std::numeric_limits<Extended>;

// An 80-bit value fills ten bytes of a larger object whose remaining bytes are padding and may
// differ between equal values, so just ten are compared. Unlike ==, this tells -0 from 0.
bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Zeros ahead of the first other digit don't count, nor does the exponent: "1.5e-05" gives 2,
// "0.5" gives 1 and "0" gives 0.
int SignificantDigits(const std::string& text) {
  int digits = 0;
  bool leading = true;
  for (char c : text) {
    if (c == 'e') break;
    if (c < '0' || c > '9') continue;
    if (c != '0') leading = false;
    if (!leading) ++digits;
  }
  return digits;
}

// Reads back bit for bit, with '.' if any separator, and one digit fewer
// would not read back.
void ExpectShortestRoundTrip(Extended value) {
  const std::string text = FileNumberText(value);
  EXPECT_TRUE(SameBits(std::strtold(text.c_str(), nullptr), value)) << text;
  EXPECT_EQ(text.find(','), std::string::npos) << text;
  const int digits = SignificantDigits(text);
  // A 64-bit significand needs at most 1 + ceil(64 * log10 2) = 21 digits to be told from its
  // neighbours.
  EXPECT_LE(digits, 21) << text;
  // With one digit there is nothing shorter to try: %Lg takes a precision of 0 as 1 and would
  // print the same digit again.
  if (digits > 1) {
    char shorter[5000];  // %Lg's widest, as the compiler counts it
    std::snprintf(shorter, sizeof shorter, "%.*Lg", digits - 1, value);
    EXPECT_FALSE(SameBits(std::strtold(shorter, nullptr), value)) << text << " could be " << shorter;
  }
}

TEST(FileNumberText, EdgeValuesReadBackInTheFewestDigits) {
  const Extended edges[] = {
      Limits::denorm_min(), -Limits::denorm_min(), 3 * Limits::denorm_min(), Limits::min() / 3,
      Limits::min(), Limits::min() - Limits::denorm_min(), Limits::max(), -Limits::max(),
      Limits::epsilon(), 1 + Limits::epsilon(), 1 - Limits::epsilon() / 2, 0.1L, 1.0L / 3, -2.0L / 3,
      1e-4950L, 1e-4000L, 1e-300L, 1e-5L, 0.001L, 1, 10, 1e15L, 1e20L, 1e21L, 1e300L, 1e4932L,
      0x1p-16382L, 0x1p-1000L, 0.5L, 2, 0x1p64L, 0x1p16383L, 9.9999999999999999L};
  for (Extended v : edges) ExpectShortestRoundTrip(v);
}

TEST(FileNumberText, RandomValuesOfEveryMagnitudeReadBack) {
  std::mt19937_64 random(20270103);
  std::uniform_int_distribution<int> exponents(-16445, 16383);
  for (int i = 0; i < 3000; ++i) {
    // The forced top bit keeps all 64 bits significant, and the scaling brings the value into
    // [0.5, 1), so even the exponent 16383 stays finite.
    const Extended mantissa = static_cast<Extended>(random() | (1ULL << 63)) * 0x1p-64L;
    // Signs alternate with i. The lowest exponents reach the subnormals, where ldexp rounds low
    // bits away.
    ExpectShortestRoundTrip((i % 2 ? -1 : 1) * std::ldexp(mantissa, exponents(random)));
  }
}

TEST(FileNumberText, ExactTexts) {
  const struct {
    Extended value;
    const char* text;
  } cases[] = {
      {0.0L, "0"},       {-0.0L, "-0"},         {0.5L, "0.5"},           {-2.5L, "-2.5"},
      {0.1L, "0.1"},     {1e20L, "1e+20"},      {1.5e-5L, "1.5e-05"},    {1234.5L, "1234.5"},
      {1.0L / 3, "0.33333333333333333334"},    {Limits::infinity(), "INF"},
      {-Limits::infinity(), "-INF"},            {Limits::quiet_NaN(), "NAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileNumberText(c.value), c.text);
}

}  // namespace
}  // namespace velmora
