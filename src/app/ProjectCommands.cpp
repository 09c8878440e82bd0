/*
 * Saves and loads the whole project as text, asking the document's services for the file path. Any
 * file error is reported in a message whose first line says what did not happen, followed by a
 * blank line and the error text.
 */
#include "app/ProjectCommands.h"

#include <optional>
#include <string>

#include "model/FileIO.h"
#include "model/LineEnding.h"

namespace q7m {

namespace {

// What went wrong, under a first line that says what did not happen.
std::string FailureMessage(std::string_view what, const std::string& why) {
  std::string message(what);
  message += kLineEnding;
  message += kLineEnding;
  message += why;
  return message;
}

}  // namespace

void SaveButton_Pressed(Document& document) {
  const std::optional<std::string> path = document.Services().AskSaveFile(std::string(kProjectFileName));
  // A cancelled dialog gives no path, and the command ends without any message.
  if (!path) return;
  const FileResult written = WriteFileAtomically(*path, document.ProjectText());
  if (!written.ok) {
    document.Services().ShowMessage(FailureMessage("The project was not saved.", written.error));
  }
}

void LoadButton_Pressed(Document& document) {
  const std::optional<std::string> path = document.Services().AskOpenFile();
  if (!path) return;
  std::string text;
  const FileResult read = ReadFileBytes(*path, text);
  if (!read.ok) {
    document.Services().ShowMessage(FailureMessage("The project was not loaded.", read.error));
    return;
  }
  // The project is replaced only after a successful read, so a failed read leaves it untouched.
  document.LoadProjectText(text);
}

}  // namespace q7m
