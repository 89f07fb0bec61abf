#include "ShortestDecimal.h"

#include <cstdint>
#include <cstring>

namespace velmora {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int kMaxDigits = 21;

struct PowersOfTen {
  u128 p[39]{};
  constexpr PowersOfTen() {
    p[0] = 1;
    for (int i = 1; i < 39; ++i) p[i] = p[i - 1] * 10;
  }
};
constexpr PowersOfTen kTen;

// |value| = significand x 2^exponent, for a normal value only.
struct Binary {
  u64 significand = 0;
  int exponent = 0;
  bool negative = false;
  bool normal = false;
};

Binary Decompose(Extended value) {
  unsigned char raw[10];
  std::memcpy(raw, &value, sizeof raw);
  Binary b;
  std::memcpy(&b.significand, raw, 8);
  const unsigned signAndExponent = raw[8] | (raw[9] << 8);
  const int biased = static_cast<int>(signAndExponent & 0x7fff);
  b.negative = (signAndExponent & 0x8000) != 0;
  b.exponent = biased - 16383 - 63;
  b.normal = biased != 0 && biased != 0x7fff && (b.significand >> 63) != 0;
  return b;
}

// |value| x 10^shift = whole + fraction / denominator, and the halves of the
// gaps to the neighbours above and below, as numerators over the same
// denominator: a decimal within them reads back to the value (on the edge
// only when the significand is even, as strtold breaks ties to even).
struct Scaled {
  u128 whole = 0;
  u128 fraction = 0;
  u128 denominator = 1;
  u128 halfGapAbove = 0;
  u128 halfGapBelow = 0;
};

// The gap below a power of two is half the gap above.
bool ScaleUp(const Binary& b, int shift, bool powerOfTwo, Scaled& s) {
  const u128 ten = kTen.p[shift];
  if (b.exponent >= 0) {
    if (shift > 2 || b.exponent > 56) return false;
    s.whole = (static_cast<u128>(b.significand) * static_cast<u64>(ten)) << b.exponent;
    s.denominator = 4;
    s.halfGapAbove = ten << (b.exponent + 1);
    s.halfGapBelow = powerOfTwo ? ten << b.exponent : s.halfGapAbove;
    return true;
  }
  const int k = -b.exponent;
  if (k > 125) return false;
  // The 192-bit product significand x 10^shift as high:low.
  const u128 lowPart = static_cast<u128>(b.significand) * static_cast<u64>(ten);
  const u128 highPart = static_cast<u128>(b.significand) * static_cast<u64>(ten >> 64);
  const u128 middle = (lowPart >> 64) + static_cast<u64>(highPart);
  const u128 low = (middle << 64) | static_cast<u64>(lowPart);
  const u64 high = static_cast<u64>(highPart >> 64) + static_cast<u64>(middle >> 64);
  if (k < 64 && (high >> k) != 0) return false;
  s.whole = (low >> k) | (static_cast<u128>(high) << (128 - k));
  s.fraction = (low & ((static_cast<u128>(1) << k) - 1)) << 2;
  s.denominator = static_cast<u128>(1) << (k + 2);
  s.halfGapAbove = ten << 1;
  s.halfGapBelow = powerOfTwo ? ten : s.halfGapAbove;
  return true;
}

bool ScaleDown(const Binary& b, int shift, bool powerOfTwo, Scaled& s) {
  if (shift > 19 || b.exponent < 1 || b.exponent > 64) return false;
  const u64 ten = static_cast<u64>(kTen.p[shift]);
  const u128 value = static_cast<u128>(b.significand) << b.exponent;
  s.whole = value / ten;
  s.fraction = (value % ten) << 1;
  s.denominator = static_cast<u128>(ten) << 1;
  s.halfGapAbove = static_cast<u128>(1) << b.exponent;
  s.halfGapBelow = powerOfTwo ? static_cast<u128>(1) << (b.exponent - 1) : s.halfGapAbove;
  return true;
}

// |value| x 10^shift with shift chosen so that the whole part has exactly
// 21 digits; shift = 20 - (the decimal exponent of |value|).
bool ScaleTo21Digits(const Binary& b, bool powerOfTwo, Scaled& s, int& shift) {
  const int binaryExponent = b.exponent + 63;
  shift = 20 - ((binaryExponent * 78913) >> 18);  // 78913 / 2^18 ~ log10(2)
  for (int attempt = 0; attempt < 3; ++attempt) {
    s = Scaled{};
    const bool ok = shift >= 0 ? shift <= 38 && ScaleUp(b, shift, powerOfTwo, s)
                               : ScaleDown(b, -shift, powerOfTwo, s);
    if (!ok) return false;
    if (s.whole >= kTen.p[kMaxDigits]) --shift;
    else if (s.whole < kTen.p[kMaxDigits - 1]) ++shift;
    else return true;
  }
  return false;
}

// A distance whole + fraction / denominator, split the same way as a limit.
struct Split {
  u128 whole;
  u128 fraction;
};

class DigitRounding {
 public:
  DigitRounding(const Scaled& s, bool evenSignificand)
      : s_(s), even_(evenSignificand),
        above_{s.halfGapAbove / s.denominator, s.halfGapAbove % s.denominator},
        below_{s.halfGapBelow / s.denominator, s.halfGapBelow % s.denominator},
        high_(static_cast<u64>(s.whole / kTen.p[19])),
        low_(static_cast<u64>(s.whole % kTen.p[19])) {}

  // Whether rounding to `digits` significant digits goes up (else the
  // leading digits are kept as they are).
  bool RoundsUp(int digits) const {
    const int dropped = kMaxDigits - digits;
    if (dropped == 0) {
      const u128 twice = s_.fraction << 1;
      if (twice != s_.denominator) return twice > s_.denominator;
      return KeptIsOdd(dropped);
    }
    const u128 rest = Rest(dropped), half = kTen.p[dropped] / 2;
    if (rest != half) return rest > half;
    if (s_.fraction != 0) return true;
    return KeptIsOdd(dropped);
  }

  // Whether the correctly rounded `digits` digits read back.
  bool ReadsBack(int digits) const {
    const int dropped = kMaxDigits - digits;
    const u128 rest = Rest(dropped);
    if (!RoundsUp(digits)) return Within({rest, s_.fraction}, below_);
    const u128 toNext = kTen.p[dropped] - rest;
    if (s_.fraction == 0) return Within({toNext, 0}, above_);
    return Within({toNext - 1, s_.denominator - s_.fraction}, above_);
  }

  // The 21 digits of the whole part.
  void WholeDigits(char* out) const {
    u64 low = low_;
    for (int i = 20; i >= 2; --i, low /= 10) out[i] = static_cast<char>('0' + low % 10);
    out[1] = static_cast<char>('0' + high_ % 10);
    out[0] = static_cast<char>('0' + high_ / 10);
  }

 private:
  // The dropped digits' value, below 10^dropped.
  u128 Rest(int dropped) const {
    if (dropped <= 19) return low_ % static_cast<u64>(kTen.p[dropped]);
    return static_cast<u128>(high_ % 10) * static_cast<u64>(kTen.p[19]) + low_;
  }

  bool KeptIsOdd(int dropped) const {
    const u64 digit = dropped <= 18 ? low_ / static_cast<u64>(kTen.p[dropped]) : dropped == 19 ? high_ : high_ / 10;
    return (digit & 1) != 0;
  }

  bool Within(Split distance, Split limit) const {
    if (distance.whole != limit.whole) return distance.whole < limit.whole;
    if (distance.fraction != limit.fraction) return distance.fraction < limit.fraction;
    return even_;
  }

  const Scaled& s_;
  bool even_;
  Split above_, below_;
  u64 high_, low_;
};

// The fewest digits that read back. More digits come at least as near, so
// they read back from some count on; below a power of two the gap is
// narrower than above, which can break that order: there the counts are
// tried upwards from one.
int FewestDigits(const DigitRounding& rounding, bool powerOfTwo) {
  if (powerOfTwo) {
    int digits = 1;
    while (digits < kMaxDigits && !rounding.ReadsBack(digits)) ++digits;
    return digits;
  }
  int digits = kMaxDigits;
  while (digits > 1 && rounding.ReadsBack(digits - 1)) --digits;
  return digits;
}

void AppendExponent(std::string& text, int exponent) {
  text += 'e';
  text += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
}

// What %.<precision>Lg writes for the rounded digits d1 d2 ... (trailing
// zeros dropped) of d1.d2... x 10^exponent.
void AppendGeneral(std::string& text, const char* digits, int count, int exponent, int precision) {
  if (exponent < -4 || exponent >= precision) {
    text += digits[0];
    if (count > 1) text.append(1, '.').append(digits + 1, static_cast<std::size_t>(count - 1));
    AppendExponent(text, exponent);
    return;
  }
  if (exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text.append(digits, static_cast<std::size_t>(count));
    return;
  }
  for (int i = 0; i <= exponent; ++i) text += i < count ? digits[i] : '0';
  if (count > exponent + 1)
    text.append(1, '.').append(digits + exponent + 1, static_cast<std::size_t>(count - exponent - 1));
}

}  // namespace

bool ShortestDecimalText(Extended value, std::string& text) {
  const Binary b = Decompose(value);
  if (!b.normal) return false;
  const bool powerOfTwo = b.significand == (1ULL << 63);
  Scaled scaled;
  int shift = 0;
  if (!ScaleTo21Digits(b, powerOfTwo, scaled, shift)) return false;
  const DigitRounding rounding(scaled, (b.significand & 1) == 0);
  const int precision = FewestDigits(rounding, powerOfTwo);

  char digits[kMaxDigits];
  rounding.WholeDigits(digits);
  int exponent = 20 - shift;
  if (rounding.RoundsUp(precision)) {
    int i = precision - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) ++digits[i];
    else digits[0] = '1', ++exponent;
  }
  int count = precision;
  while (count > 1 && digits[count - 1] == '0') --count;

  text.clear();
  if (b.negative) text += '-';
  AppendGeneral(text, digits, count, exponent, precision);
  return true;
}

}  // namespace velmora
