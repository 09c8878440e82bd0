#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "codegen/ExportFile.h"

// The readable Arduino sketch and the "Export Arduino .ino" command.
namespace q7m {

class Document;

// The comment banner of every sketch file: 16 lines and an empty one.
std::string ArduinoCopyrightHeader();

// Two blanks per level; the empty text for a level of 0 or below.
std::string ArduinoIndentSpaces(std::int64_t level);

// The code re-indented by brace depth, two blanks per level: every line is
// trimmed; a line that begins with "}" stands one level further out; lines
// that begin with "/*" or "*" stand at the margin. Only braces that are code
// count (CountCodeBraces), and the depth never falls below 0. Empty lines
// stay; the result is trimmed and ends with one line ending.
std::string ArduinoIndentCode(std::string_view code);

// The banner and the sketch body, re-indented. Has the effects of
// Q7MCProjectText on the document and the window.
std::string BuildArduinoInoExportReadable(Document& doc);

// Asks for a file with the save dialog, suggesting the name, and writes the
// text exactly as given, in one piece; a failed write says why and leaves
// any previous file as it was.
SaveOutcome SaveArduinoInoText(Document& doc, std::string_view text, const std::string& suggestedName);

// Builds the readable sketch and saves it as "ladder_export.ino" with no
// message. No button runs it.
void ExportArduinoReadable(Document& doc);

// "Export Arduino .ino": builds the readable sketch, saves it as
// "Q7M_Ladder_Arduino.ino" and confirms; a cancelled dialog ends silently.
void ExportArduinoButton_Pressed(Document& doc);

inline constexpr std::string_view kArduinoExportedMessage = "Arduino .ino file exported.";

}  // namespace q7m
