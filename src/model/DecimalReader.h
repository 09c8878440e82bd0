#pragma once

#include <cstdint>
#include <string_view>

// The one reader that turns text into a number, wherever the system reads a
// typed or stored value. It is independent of the locale: a decimal point is
// always ".".
//
// Accepted: leading blanks, an optional sign, digits and an optional
// fraction (".5", "12.", "-3.25"). Reading stops at the first character that
// does not fit; a text that does not start with a number reads as 0. There is
// no hex, no exponent and no inf or nan ("1e5" reads 1). An integer part
// outside the signed 64-bit range saturates.
namespace q7m {

struct DecimalReading {
  bool negative = false;
  // The integer part, saturated to the signed 64-bit range (with its sign).
  std::int64_t integerPart = 0;
  // The fraction as a value in [0, 1), without sign.
  double fraction = 0.0;
  // True when at least one digit was read.
  bool hasDigits = false;
};

DecimalReading ReadDecimalParts(std::string_view text);

// The value as a real number.
double ReadDecimal(std::string_view text);

// The integer part, truncated toward zero and saturated: "12.7" gives 12,
// "-2.5" gives -2, "-0.5" gives 0.
std::int64_t ReadDecimalInteger(std::string_view text);

}  // namespace q7m
