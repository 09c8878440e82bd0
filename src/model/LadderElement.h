#pragma once

#include <cstdint>
#include <string>

namespace q7m {

// One element of a rung: a plain record. Every value is text except the
// branch group.
struct LadderElement {
  std::string Kind;       // kind code, upper case
  std::string LabelText;  // tag, referenced name, function name or message
  std::string GPIO;       // pin; ADC channel for AIN, sensor number for TEMP
  std::int64_t GroupIndex = 0;
  std::string CoilMode;    // "OUT", "SET" or "RESET"
  std::string PresetMS;    // the element's one value
  std::string DebounceMS;  // debounce time in milliseconds

  bool operator==(const LadderElement&) const = default;
};

}  // namespace q7m

namespace q7m {

// True when the element is read through its debounced value: NO, NC,
// EDGE_RISE or EDGE_FALL on a pin, with a debounce time above 0.
bool IsDebouncedContact(const LadderElement& element);

}  // namespace q7m
