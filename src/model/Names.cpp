/*
 * Turns typed texts into the forms the generators and the element editor use: tag names, one-line
 * comments, and checked ADC channel, debounce, temperature sensor and pin values. Every function
 * trims its input first.
 */
#include "model/Names.h"

#include <algorithm>

#include "model/DecimalReader.h"
#include "model/TextUtil.h"

namespace q7m {

std::string CleanName(std::string_view label) {
  std::string name(Trim(label));
  for (char& c : name) {
    switch (c) {
      case ' ':
      case '-':
      case '.':
      case '/':
      case '(':
      case ')':
      case '[':
      case ']': c = '_'; break;
      default: break;
    }
  }
  // The empty check comes after trimming, so a label of blanks also gives "unnamed".
  if (name.empty()) return "unnamed";
  // For example, " 3 way" becomes "3_way" and then "tag_3_way".
  if (IsDigit(name.front())) name.insert(0, "tag_");
  return name;
}

// Line breaks become blanks so the comment stays on the single COMMENT line that ProjectText
// writes and LoadProjectText reads back line by line.
std::string CleanComment(std::string_view comment) { return ReplaceAll(LineBreaksToBlanks(Trim(comment)), "|", "/"); }

std::string ValidADCChannel(WindowServices& window, std::string_view text) {
  std::int64_t channel = ReadDecimalInteger(Trim(text));
  // For example, "7" shows the message and gives "0".
  if (channel < 0 || channel > 3) {
    window.ShowMessage(std::string(kAdcChannelMessage));
    channel = 0;
  }
  return IntToText(channel);
}

std::string ValidDebounceMS(std::string_view text) {
  // For example, "7000" gives "5000" and "-3" gives "0".
  const std::int64_t ms = std::clamp<std::int64_t>(ReadDecimalInteger(Trim(text)), 0, 5000);
  return IntToText(ms);
}

std::string ValidTempSensor(std::string_view text) {
  std::string digits;
  for (char c : Trim(text)) {
    if (IsDigit(c)) digits.push_back(c);
  }
  // Digits are gathered from anywhere in the text, so " S12 " gives "12".
  return digits.empty() ? "4" : digits;
}

std::string GPIONumber(std::string_view text) {
  const std::string upper = ToUpperAscii(Trim(text));
  // The first character is dropped whatever it is, so "x7" also gives "7".
  return std::string(CharSuffixFrom(upper, 1));
}

bool IsGPIOName(std::string_view text, std::string_view prefix) {
  const std::string upper = ToUpperAscii(Trim(text));
  // The prefix is compared without regard to case, so "d13" matches "D".
  if (upper.empty() || !EqualsIgnoreCase(CharPrefix(upper, 1), prefix)) return false;
  const std::string_view rest = CharSuffixFrom(upper, 1);
  if (rest.empty()) return false;
  return std::all_of(rest.begin(), rest.end(), IsDigit);
}

}  // namespace q7m
