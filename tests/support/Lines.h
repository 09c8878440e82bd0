#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/LineEnding.h"

namespace q7m::testing {

// The lines, each ended by the native line ending, as the program writes
// them.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += kLineEnding;
  }
  return text;
}

}  // namespace q7m::testing
