#pragma once

#include <string>
#include <string_view>

namespace q7m {

class Document;

// The hidden legacy commands that write the C-dialect program itself. Each
// builds the program text first (which saves the current rung and loads it
// again at the end), runs the export self-check on it and refuses to write
// anything when the check has findings.

// "Legacy Export": asks for a file (suggesting "main.c") and writes the
// program text unchanged.
void btnExport_Pressed(Document& doc);

// "Legacy Compressed Export": asks for a file (suggesting "main.c") and
// writes LegacyCompressedFileText of the program.
void ExportQ7MCButton_Pressed(Document& doc);

// The file of the compressed export: one comment line that names the maker,
// then the compacted program, with no line ending after it.
std::string LegacyCompressedFileText(std::string_view programText);

// The message of an export that the self-check stopped: the heading, an
// empty line, then the findings as the check returned them.
std::string SelfCheckRefusal(std::string_view heading, std::string_view findings);

}  // namespace q7m
