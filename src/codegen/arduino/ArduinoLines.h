#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Line functions of the Arduino sketch: what a statement of the controller's
// C dialect becomes in the Arduino core, and which of a line's characters are
// code.
namespace q7m {

// The braces of a line that are code: those outside double-quoted texts
// (where a backslash escapes the next character, as in C) and before a "//"
// comment. Both the scan-loop end search of the sketch and its
// re-indentation count braces this way.
struct CodeBraces {
  std::int64_t openings = 0;
  std::int64_t closings = 0;
};
CodeBraces CountCodeBraces(std::string_view line);

// The code of a line with every double-quoted text (its quotes included)
// blanked out and any "//" comment cut off; the length may thus shrink but
// every kept character stays at its position.
std::string CodeOfLine(std::string_view line);

// The line without every "$" that stands outside a double-quoted text. Here
// a backslash escapes nothing: every double quote opens or closes a text.
std::string ArduinoRemoveStringSigils(std::string_view line);

// The argument of a statement: the trimmed line without its head of
// headLength characters, without every ");", then, unless keepParentheses,
// without every ")" left, and trimmed.
std::string StatementArgument(std::string_view testLine, std::size_t headLength, bool keepParentheses);

// A translated line, and the name of the function it calls when the line
// was a function call ("" otherwise).
struct ArduinoTranslation {
  std::string line;
  std::string calledFunction;
};
ArduinoTranslation ArduinoTranslateLine(std::string_view line);

// The Arduino form of one C-dialect line: the tick counter, pause, digital
// input and output, analog input, print and function-call statements become
// millis(), delay, digitalRead, digitalWrite, analogRead, Serial.println and a
// plain call; the string sigil is removed; every other line passes on.
std::string ArduinoLineFromQ7M(std::string_view line);

}  // namespace q7m
