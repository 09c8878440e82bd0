#pragma once

#include <string>
#include <string_view>

#include "model/WindowServices.h"

// The last step of every export command that writes one generated file.
namespace q7m {

enum class SaveOutcome {
  Saved,      // the text is in the chosen file
  Cancelled,  // the user cancelled the dialog; nothing was written
  Failed,     // the file could not be written; the user has been told why
};

// Asks for a file with the save dialog (suggesting the name), then writes
// the text exactly as given. The text goes to a temporary file, flushed to
// the disk, that is renamed over the target, so a failed write leaves any
// previous file as it was; a failure shows a message that says so and why.
SaveOutcome SaveGeneratedText(WindowServices& window, std::string_view text, const std::string& suggestedName);

}  // namespace q7m
