#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "model/LineEnding.h"
#include "model/TextUtil.h"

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

// Expected generated code written with "\n" line ends (a raw string, say),
// turned into native line endings; a leading line break, right after the
// opening of a raw string, is dropped.
inline std::string Code(std::string_view text) {
  if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  return NormalizeLineBreaks(text);
}

}  // namespace q7m::testing
