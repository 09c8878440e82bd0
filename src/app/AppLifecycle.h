#pragma once

#include <string>

#include "model/Document.h"

// Start-up of the editor: its version, the window title and what happens
// when the main window opens.
namespace q7m {

inline constexpr int kMajorVersion = 1;
inline constexpr int kMinorVersion = 50;

// "Q7M Ladder Logic Editor And Code Generator - Version: " + major + "." +
// minor, each written as a plain decimal number.
std::string VersionTitle(int majorVersion, int minorVersion);

// The main window's opening, after its title is set: the default first rung
// becomes the whole project and the "All Rungs Preview" window is shown.
void Event_Opening(Document& document);

}  // namespace q7m
