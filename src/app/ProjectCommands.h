#pragma once

#include <string_view>

#include "model/Document.h"

// "Save App" and "Load App": the whole project to and from a text file that
// the user chooses.
namespace q7m {

// The name the save dialog suggests for a project file.
inline constexpr std::string_view kProjectFileName = "ladder_app.txt";

// Writes the project text to the chosen file, replacing it atomically: when
// the file cannot be written, a message says so and any previous file of
// that name stays as it was. Cancelling the dialog does nothing.
void SaveButton_Pressed(Document& document);

// Replaces the project with the one read from the chosen file. When the file
// cannot be read, a message says so and the project stays as it was.
// Cancelling the dialog does nothing.
void LoadButton_Pressed(Document& document);

}  // namespace q7m
