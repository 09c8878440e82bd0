#pragma once

#include <string>
#include <string_view>

// The compressed Arduino sketch: the banner and the sketch body of the
// readable sketch squeezed onto one line.
namespace q7m {

class Document;

// The code on one line: "//" comments removed, every run of white space
// outside double-quoted texts turned into one blank, no blank before "{",
// "}", ";", "(", ")" or ",", and the first blank next to each of these
// characters in the whole text removed. Double-quoted texts (a backslash
// escapes nothing) keep their characters. Block comments stay.
//
// Preprocessor lines, those that begin with "#" (after blanks), are the one
// exception: the compiler reads a directive up to the end of its line, so
// each stands on a line of its own, a directive continued with a backslash
// together with its continuation lines. The result is trimmed and ends
// without a line ending.
std::string ArduinoCompressCode(std::string_view code);

// The banner and the sketch body, compressed. Has the effects of
// Q7MCProjectText on the document and the window.
std::string BuildArduinoInoExportCompressed(Document& doc);

// The hidden "Export Compressed Arduino .ino": builds the compressed sketch,
// saves it as "Q7M_Ladder_Arduino_Compressed.ino" and confirms; a cancelled
// dialog ends silently.
void ExportArduinoCompressedButton_Pressed(Document& doc);

// Builds the compressed sketch and saves it as "ladder_export_compressed.ino"
// with no message. No button runs it.
void ExportArduinoCompressed(Document& doc);

inline constexpr std::string_view kArduinoCompressedExportedMessage = "Compressed Arduino .ino file exported.";

}  // namespace q7m
