#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/FileIO.h"

// "Legacy Modular Export": the C-dialect program written as a "main.c" and
// one or more function files per rung group into a chosen folder. A rung
// joins a group through its comment ("FUNC:", "GROUP:" or "FILE:" and a
// name); every other rung belongs to "MainLogic". Each function file holds
// the code of its rungs and ends with "return;"; a group whose code does not
// fit one file continues in "<group>_2", "<group>_3" and so on. "main.c" is
// the program with its rung code replaced by one call per function file.
namespace q7m {

class Document;

// No file may be longer than this many characters, counted as written.
inline constexpr std::size_t kModularFileLimit = 26610;

// The group of rung index (0-based) from its comment; "MainLogic" without
// a group prefix or without a comment entry.
std::string ModularFunctionGroup(const Document& doc, std::int64_t rungIndex);

// A group name that can be a file name: the tag name of the text without
// any "$", with every character that a file name cannot hold on any host
// (\ / : * ? " < > |, NUL and the other control characters) replaced by
// "_"; "MainLogic" when nothing is left. A Windows device name (CON, PRN,
// AUX, NUL, COM1-COM9, LPT1-LPT9) gets "_" in front of it.
std::string Q7MFileSafeName(std::string_view text);

// The text of "main.c": the program with everything between the comment
// lines "// Execute Ladder Rungs" and "// Update Outputs" (their first
// occurrences, letter case ignored) replaced by one indented call line per
// name and an empty line. Unchanged when either line is missing or they
// stand in the other order.
std::string ModularMainFromCalls(std::string_view programText, const std::vector<std::string>& names);

struct ModularFile {
  std::string name;  // the file name, ".c" included
  std::string text;
};

struct ModularFiles {
  // "main.c" first, then the function files in the order they were made.
  std::vector<ModularFile> files;
  // Why nothing may be written (a message for the user); empty when the
  // files are ready.
  std::string refusal;
};

// Translates every rung again into the function file of its group, loads
// the current rung again, then checks the file names and sizes and makes
// "main.c" from the program text.
ModularFiles BuildModularFiles(Document& doc, std::string_view programText);

struct ModularWriteResult {
  std::size_t written = 0;  // files that replaced their old files, in order
  FileResult result;        // the first failure, which names its file
};

// Writes the files into the folder all or nothing: each goes to a temporary
// file there first, and only when all are written do they replace their
// files. When one cannot be written, no file is replaced and no temporary
// file is left.
ModularWriteResult WriteModularFiles(const std::string& folder, const std::vector<ModularFile>& files);

// The command: checks the program, asks for the folder, builds the files and
// writes them, with a message for every outcome but a cancelled dialog.
void ExportModularQ7MCButton_Pressed(Document& doc);

}  // namespace q7m
