#pragma once

#include <string>
#include <string_view>

#include "model/WindowServices.h"

// Names, comments and value checks: what the generators and the element
// editor make of the texts the user typed.
namespace q7m {

// The tag name of a label: trimmed; " ", "-", ".", "/", "(", ")", "[" and "]"
// become "_"; "unnamed" when empty; "tag_" before a leading digit.
std::string CleanName(std::string_view label);

// A comment on one line: trimmed, line breaks become blanks, "|" becomes "/".
std::string CleanComment(std::string_view comment);

// The ADC channel "0" to "3"; shows a message and gives "0" for a channel
// outside that range.
std::string ValidADCChannel(WindowServices& window, std::string_view text);
inline constexpr std::string_view kAdcChannelMessage = "ADC channel must be 0, 1, 2, or 3. Using ADC 0.";

// The debounce time, a whole number of milliseconds clamped to 0..5000.
std::string ValidDebounceMS(std::string_view text);

// The digits of the text, "4" when it holds none.
std::string ValidTempSensor(std::string_view text);

// A pin name without its prefix letter: "d13" gives "13".
std::string GPIONumber(std::string_view text);

// True for a one-letter prefix followed by digits only, letter case ignored.
bool IsGPIOName(std::string_view text, std::string_view prefix);

}  // namespace q7m
