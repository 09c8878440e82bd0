#pragma once

#include <string_view>

#include "codegen/arduino/ArduinoLines.h"

namespace q7m {

// What one walk over a line of the C-dialect program finds: its trimmed
// text (Trim), whether it holds a string sigil "$", a double quote, a "/" or
// an opening parenthesis, and its code braces. The sketch's sorting asks
// these of every line, so they are found together, sixteen characters at a
// time where the processor allows.
struct LineScan {
  std::string_view trimmed;
  bool sigil = false;
  bool quote = false;
  bool slash = false;
  bool parenthesis = false;
  // The line's code braces (CountCodeBraces).
  CodeBraces braces;
};
LineScan ScanLine(std::string_view line);
// The same for a line within a longer text, of which readable characters
// from the line's start on (at least the line's own) may be read; the
// characters after the line count for nothing.
LineScan ScanLine(std::string_view line, std::size_t readable);

}  // namespace q7m
