/*
 * Reads the leading decimal number of a text into its sign, a saturated integer part and a
 * fraction. ReadDecimalParts does all the scanning, and ReadDecimal and ReadDecimalInteger only
 * combine its parts, so all three accept exactly the same texts.
 */
#include "model/DecimalReader.h"

#include <cmath>
#include <limits>

#include "model/TextUtil.h"

namespace q7m {

DecimalReading ReadDecimalParts(std::string_view text) {
  DecimalReading r;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    r.negative = text[i] == '-';
    ++i;
  }
  // Accumulate the magnitude as a non-positive number so that the most
  // negative value fits; saturate instead of overflowing.
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t magnitude = 0;  // holds -|integer part|
  bool saturated = false;
  while (i < text.size() && IsDigit(text[i])) {
    r.hasDigits = true;
    const int digit = text[i] - '0';
    if (!saturated) {
      // Saturates when magnitude * 10 - digit would fall below kMin; the division truncates toward
      // zero. With magnitude -922337203685477580, digit 8 still fits and gives exactly kMin, while
      // digit 9 saturates. Later digits are still consumed.
      if (magnitude < (kMin + digit) / 10) {
        saturated = true;
      } else {
        magnitude = magnitude * 10 - digit;
      }
    }
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    double scale = 0.1;
    while (i < text.size() && IsDigit(text[i])) {
      r.hasDigits = true;
      r.fraction += (text[i] - '0') * scale;
      scale /= 10.0;
      ++i;
    }
    // Rounding over many nines, such as ".99999999999999999999", can sum to 1.0, so the fraction
    // is clamped just below 1.
    if (r.fraction >= 1.0) r.fraction = std::nextafter(1.0, 0.0);
  }
  // A sign or a point with no digits returns all defaults, so negative is false as well.
  if (!r.hasDigits) return DecimalReading{};
  if (saturated) {
    r.integerPart = r.negative ? kMin : std::numeric_limits<std::int64_t>::max();
  } else if (r.negative) {
    r.integerPart = magnitude;
  } else {
    // "9223372036854775808" reaches exactly kMin without saturating, and kMin cannot be negated,
    // so it becomes the maximum.
    r.integerPart = magnitude == kMin ? std::numeric_limits<std::int64_t>::max() : -magnitude;
  }
  return r;
}

double ReadDecimal(std::string_view text) {
  const DecimalReading r = ReadDecimalParts(text);
  const double value = static_cast<double>(r.integerPart);
  // The fraction moves away from zero. "-0.5" has integer part 0 and negative set, so it gives
  // -0.5.
  return r.negative ? value - r.fraction : value + r.fraction;
}

std::int64_t ReadDecimalInteger(std::string_view text) { return ReadDecimalParts(text).integerPart; }

}  // namespace q7m
