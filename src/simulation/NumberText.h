#pragma once
// Number text: how every Extended is written in fields, grids and listings,
// and how typed text becomes a number again. The decimal separator is passed
// in: the program takes it from the user's locale, tests set it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Extended.h"

namespace velmora {

class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// General format: 15 significant digits, trailing zeros dropped, fixed
// notation for decimal exponents -3..15 (of 0.d1d2... x 10^e), otherwise
// d[.ddd]E[-]x; "INF", "-INF", "NAN".
std::string FloatToText(Extended value, char decimalSeparator);

// Number text for files other programs read: the shortest text, of at most
// 21 significant digits, that strtold reads back to the same 80-bit value
// (negative zero keeps its sign); '.' as the separator whatever the locale,
// an exponent as "e-05" (as printf's %g writes it); "NAN", "INF", "-INF"
// for the non-finite values.
std::string FileNumberText(Extended value);

// The same text found the plain way, by printing with ever fewer digits and
// reading back with strtold: slow, but evidently right. FileNumberText
// computes the digits by integer arithmetic where that covers the value
// (ShortestDecimal.h) and falls back on this elsewhere; the tests hold the
// two to the same bytes.
std::string FileNumberTextBySearch(Extended value);

// Accepts optional blanks, an optional sign, digits with at most one
// `decimalSeparator`, an optional exponent (E or e, optional sign, digits),
// optional blanks; also "INF", "-INF" and "NAN" as FloatToText writes them.
// The result is the Extended nearest to the decimal value. Anything else
// throws ConversionError "'<text>' is not a valid floating point value".
Extended TextToFloat(std::string_view text, char decimalSeparator);

// An optionally signed decimal integer in the 32-bit range, optionally
// surrounded by blanks; otherwise ConversionError
// "'<text>' is not a valid integer value".
std::int32_t TextToInt(std::string_view text);

// Plain decimal text of an integer.
std::string IntToText(std::int64_t value);

}  // namespace velmora
