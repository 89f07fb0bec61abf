#include "view/CellText.h"

#include <cctype>
#include <functional>
#include <optional>

namespace velmora {

namespace {

// A number text split into its parts: [-]int[sep frac][E exp].
struct NumberParts {
  std::string sign, whole, separator, fraction, exponent;
  bool hasExponent = false;
};

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::optional<NumberParts> SplitNumber(const std::string& text) {
  NumberParts p;
  std::string rest = text;
  if (!rest.empty() && rest[0] == '-') {
    p.sign = "-";
    rest.erase(0, 1);
  }
  const std::size_t e = rest.find('E');
  if (e != std::string::npos) {
    p.hasExponent = true;
    p.exponent = rest.substr(e + 1);
    rest.erase(e);
    const std::string digits = !p.exponent.empty() && p.exponent[0] == '-' ? p.exponent.substr(1) : p.exponent;
    if (!AllDigits(digits)) return std::nullopt;
  }
  const std::size_t sep = rest.find_first_of(".,");
  if (sep != std::string::npos) {
    p.separator = rest.substr(sep, 1);
    p.fraction = rest.substr(sep + 1);
    rest.erase(sep);
    if (!AllDigits(p.fraction)) return std::nullopt;
  }
  p.whole = rest;
  if (!AllDigits(p.whole)) return std::nullopt;
  return p;
}

// sign d[sep digits]…E exp, or without the mark when nothing was cut.
std::string ExponentForm(const NumberParts& p, const std::string& lead, const std::string& digits,
                         const std::string& exponent, bool cut) {
  std::string s = p.sign + lead;
  if (!digits.empty()) s += p.separator + digits;
  if (cut) s += kCutMark;
  return s + "E" + exponent;
}

// The largest k in low .. high for which form(k) fits. A form with more
// digits is never narrower, so halving the range finds it with few
// measurements (a listing measures its cells at every frame of a run).
std::optional<std::string> LongestFitting(std::size_t low, std::size_t high, int room, const TextWidth& width,
                                          const std::function<std::string(std::size_t)>& form) {
  std::optional<std::string> best;
  while (low <= high) {
    const std::size_t k = low + (high - low + 1) / 2;
    std::string candidate = form(k);
    if (width(candidate) <= room) {
      best = std::move(candidate);
      low = k + 1;
    } else {
      if (k == low) break;
      high = k - 1;
    }
  }
  return best;
}

// Leading digits first: the longest form that fits, down to one digit.
std::optional<std::string> FitExponentForm(const NumberParts& p, const std::string& lead,
                                           const std::string& rest, const std::string& exponent,
                                           int room, const TextWidth& width) {
  const std::string exact = ExponentForm(p, lead, rest, exponent, false);
  if (width(exact) <= room) return exact;
  if (rest.empty()) return std::nullopt;
  return LongestFitting(0, rest.size() - 1, room, width, [&](std::size_t k) {
    return ExponentForm(p, lead, rest.substr(0, k), exponent, true);
  });
}

std::optional<std::string> FitNumber(const NumberParts& p, int room, const TextWidth& width) {
  if (p.hasExponent) return FitExponentForm(p, p.whole, p.fraction, p.exponent, room, width);

  // Fixed notation: cut the fraction, keeping at least its first
  // significant digit (0.00… would read as another magnitude).
  std::size_t leadingZeros = 0;
  if (p.whole.find_first_not_of('0') == std::string::npos)
    while (leadingZeros < p.fraction.size() && p.fraction[leadingZeros] == '0') ++leadingZeros;
  if (p.fraction.size() > leadingZeros + 1) {
    std::optional<std::string> cut =
        LongestFitting(leadingZeros + 1, p.fraction.size() - 1, room, width, [&](std::size_t k) {
          return p.sign + p.whole + p.separator + p.fraction.substr(0, k) + kCutMark;
        });
    if (cut) return cut;
  }

  // Rewrite in exponent form: the significant digits and their decimal exponent.
  const std::string all = p.whole + p.fraction;
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return std::nullopt;
  const long exponent = static_cast<long>(p.whole.size()) - 1 - static_cast<long>(first);
  std::string rest = all.substr(first + 1);
  while (!rest.empty() && rest.back() == '0') rest.pop_back();
  return FitExponentForm(p, all.substr(first, 1), rest, std::to_string(exponent), room, width);
}

std::string CutAtEnd(const std::string& text, int room, const TextWidth& width) {
  // Cut whole UTF-8 characters only.
  for (std::size_t k = text.size(); k-- > 1;) {
    if ((static_cast<unsigned char>(text[k]) & 0xC0) == 0x80) continue;
    const std::string cut = text.substr(0, k) + kCutMark;
    if (width(cut) <= room) return cut;
  }
  return kCutMark;
}

}  // namespace

std::string FitCellText(const std::string& text, int room, const TextWidth& width,
                        char decimalSeparator) {
  if (width(text) <= room) return text;
  if (std::optional<NumberParts> parts = SplitNumber(text)) {
    if (parts->separator.empty()) parts->separator = std::string(1, decimalSeparator);
    if (std::optional<std::string> fitted = FitNumber(*parts, room, width)) return *fitted;
    return kCutMark;
  }
  return CutAtEnd(text, room, width);
}

}  // namespace velmora
