#include "NumberText.h"

#include "ShortestDecimal.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {

constexpr int kSignificantDigits = 15;

// Decimal digits d1..dk (no trailing zeros, d1 != 0) and exponent e with
// |value| = 0.d1d2...dk x 10^e, rounded to 15 significant digits.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal ToDecimal(Extended magnitude) {
  char buffer[64];
  // One digit stands before the point, so the precision is one less than the digits wanted.
  std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1, magnitude);
  // buffer: d.dddddddddddddde[+-]xx
  Decimal d;
  // Only digits are taken, so whatever decimal point the locale prints is skipped.
  for (const char* p = buffer; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  const char* e = std::strchr(buffer, 'e');
  // The point moves to the left of the first digit: 0.05 prints as 5.00...e-02 and becomes digits
  // "5", exponent -1.
  d.exponent = std::atoi(e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string FixedText(const Decimal& d, char separator) {
  std::string out;
  // Exponent -1 with digits "5" gives one zero after the separator: 0.05.
  if (d.exponent <= 0) {
    out = "0";
    out.push_back(separator);
    out.append(static_cast<std::size_t>(-d.exponent), '0');
    out += d.digits;
    return out;
  }
  const auto intDigits = static_cast<std::size_t>(d.exponent);
  // No fraction is left, so zeros fill up to the units and no separator is written: digits "12",
  // exponent 3 give 120.
  if (d.digits.size() <= intDigits) {
    out = d.digits;
    out.append(intDigits - d.digits.size(), '0');
    return out;
  }
  out = d.digits.substr(0, intDigits);
  out.push_back(separator);
  out += d.digits.substr(intDigits);
  return out;
}

std::string ScientificText(const Decimal& d, char separator) {
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1) {
    out.push_back(separator);
    out += d.digits.substr(1);
  }
  out += "E" + std::to_string(d.exponent - 1);
  return out;
}

[[noreturn]] void FailFloat(std::string_view text) {
  throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void FailInt(std::string_view text) {
  throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

locale_t CLocale() {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return cLocale;
}

// `digits` (1 to 21) significant digits of value in the C locale, as %g
// writes them: at most 28 characters.
std::string GeneralText(Extended value, int digits) {
  const locale_t previous = uselocale(CLocale());
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Lg", std::clamp(digits, 1, 21), value);
  uselocale(previous);
  return buffer;
}

bool ReadsBackAs(const std::string& text, Extended value) {
  const Extended back = strtold_l(text.c_str(), nullptr, CLocale());
  return back == value && std::signbit(back) == std::signbit(value);
}

// 21 digits always read back; fewer read back from some count on, since
// rounding to one digit more comes at least as near (the search is a
// bisection). Only a power of two, whose neighbour below lies nearer than
// the one above, can break that order: its digits are searched one by one.
// Most values of a run need 20 or 21 digits: those two counts are tried
// first, which halves the work of a trajectory's rows.
constexpr int kFileDigits = 21;
constexpr int kUsualDigits = 20;

bool IsPowerOfTwo(Extended magnitude) {
  int exponent = 0;
  return std::frexp(magnitude, &exponent) == 0.5L;
}

// The text of the fewest digits that reads back.
std::string ShortestTextThatReadsBack(Extended value) {
  std::string text;
  const auto readsBack = [&](int digits) {
    text = GeneralText(value, digits);
    return ReadsBackAs(text, value);
  };
  if (IsPowerOfTwo(std::fabs(value))) {
    int digits = 1;
    while (digits < kFileDigits && !readsBack(digits)) ++digits;
    return digits < kFileDigits ? text : GeneralText(value, kFileDigits);
  }
  if (!readsBack(kUsualDigits)) return GeneralText(value, kFileDigits);
  std::string usual = text;
  if (!readsBack(kUsualDigits - 1)) return usual;
  int low = 1, high = kUsualDigits - 1;  // high reads back
  std::string best = text;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (readsBack(middle)) high = middle, best = text;
    else low = middle + 1;
  }
  return best;
}

// strtold in the C locale, whatever the process locale says. A number
// beyond the Extended range is no valid value; one too small for it becomes
// the nearest denormal or zero.
Extended ParseCanonical(const std::string& canonical, std::string_view text) {
  errno = 0;
  const Extended value = strtold_l(canonical.c_str(), nullptr, CLocale());
  if (errno == ERANGE && std::isinf(value)) FailFloat(text);
  return value;
}

}  // namespace

std::string FloatToText(Extended value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Both zeros print as "0", so the sign of -0 is lost; ToDecimal would leave a zero without
  // digits.
  if (value == 0) return "0";
  const Decimal d = ToDecimal(std::fabs(value));
  // Judged after rounding. 0.0001 has exponent -3 and stays fixed, while 0.00001 becomes 1E-5;
  // 1E15 has exponent 16 and is scientific too.
  const bool fixed = d.exponent >= -3 && d.exponent <= kSignificantDigits;
  std::string text = fixed ? FixedText(d, decimalSeparator) : ScientificText(d, decimalSeparator);
  return value < 0 ? "-" + text : text;
}

std::string FileNumberText(Extended value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  std::string text;
  if (ShortestDecimalText(value, text)) return text;
  return ShortestTextThatReadsBack(value);
}

std::string FileNumberTextBySearch(Extended value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  return ShortestTextThatReadsBack(value);
}

Extended TextToFloat(std::string_view text, char decimalSeparator) {
  const std::string_view s = TrimBlanks(text);
  if (s == "INF") return std::numeric_limits<Extended>::infinity();
  if (s == "-INF") return -std::numeric_limits<Extended>::infinity();
  if (s == "NAN") return std::numeric_limits<Extended>::quiet_NaN();

  // Rebuild the number in C syntax while checking its shape.
  std::string canonical;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) canonical.push_back(s[i++]);
  // Digits on both sides of the separator count together, so ".5" and "5." pass with '.' as
  // separator, but "." alone fails.
  int mantissaDigits = 0;
  while (i < s.size() && IsDigit(s[i])) canonical.push_back(s[i++]), ++mantissaDigits;
  if (i < s.size() && s[i] == decimalSeparator) {
    canonical.push_back('.');
    ++i;
    while (i < s.size() && IsDigit(s[i])) canonical.push_back(s[i++]), ++mantissaDigits;
  }
  if (mantissaDigits == 0) FailFloat(text);
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    canonical.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) canonical.push_back(s[i++]);
    int exponentDigits = 0;
    while (i < s.size() && IsDigit(s[i])) canonical.push_back(s[i++]), ++exponentDigits;
    if (exponentDigits == 0) FailFloat(text);
  }
  // Anything left over fails, such as the rest of "1.5" when the separator is a comma.
  if (i != s.size()) FailFloat(text);
  return ParseCanonical(canonical, text);
}

std::int32_t TextToInt(std::string_view text) {
  const std::string_view s = TrimBlanks(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) FailInt(text);
  std::int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) FailInt(text);
    value = value * 10 + (s[i] - '0');
    // Tested after each digit, so the 64-bit value cannot overflow however long the text.
    // 2147483648 itself must pass here because it may turn out to be -2147483648; the test after
    // the sign rejects it when positive.
    if (value > 2147483648LL) FailInt(text);
  }
  if (negative) value = -value;
  if (value > 2147483647LL) FailInt(text);
  return static_cast<std::int32_t>(value);
}

std::string IntToText(std::int64_t value) { return std::to_string(value); }

}  // namespace velmora
