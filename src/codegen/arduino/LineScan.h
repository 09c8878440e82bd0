#pragma once

#include <cstddef>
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

// The scan of a line, which holds no line break.
LineScan ScanLine(std::string_view line);

// The line of a text that starts at start, up to the next CR or LF or the
// end of the text, found in the same walk as its scan.
struct ScannedLine {
  std::string_view line;
  LineScan scan;
};
ScannedLine ScanLineAt(std::string_view text, std::size_t start);

}  // namespace q7m
