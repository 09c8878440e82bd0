#pragma once

#include <string>
#include <string_view>

#include "model/WindowServices.h"

namespace q7m {

class Document;

// Asks where to save the Q7M Basic program (the save dialog suggests the
// name) and writes the text there exactly as given. True once the file is
// written; false when the dialog was cancelled (nothing is written) or the
// file could not be written (a message has said why, and a file that was
// there before is left as it was).
bool SaveQ7MBasicText(WindowServices& window, std::string_view text, const std::string& suggestedName);

// "Export Q7M Basic .bas": builds the whole program, then saves it, by
// default as "main.bas", and confirms once it is written.
void ExportBASButton_Pressed(Document& doc);

inline constexpr std::string_view kBasicExportedMessage = "Q7M Basic .bas file exported.";

}  // namespace q7m
