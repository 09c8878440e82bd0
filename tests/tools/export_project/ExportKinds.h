#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/Document.h"
#include "support/FakeServices.h"

namespace q7m::tools {

// What one export kind of export-project works with: the loaded project, the
// fake window it runs against, the arguments after the kind, and standard
// output. A handler returns the process exit code.
struct ExportRun {
  Document& document;
  testing::FakeServices& window;
  std::vector<std::string> args;
  std::ostream& out;
};

using ExportHandler = int (*)(ExportRun& run);

struct ExportKind {
  const char* name;
  // Extra arguments after the kind, for the usage text. With "" the kind
  // takes none, and export-project refuses any before the handler runs.
  const char* arguments;
  ExportHandler handler;
};

int ExportProject(ExportRun& run);
int ExportPreview(ExportRun& run);
int ExportReport(ExportRun& run);
// The C-dialect code of one rung: rung N (1-based).
int ExportRung(ExportRun& run);
// The complete C-dialect program.
int ExportC(ExportRun& run);
// The complete Q7M Basic program, as "Export Q7M Basic .bas" writes it.
int ExportBasic(ExportRun& run);
// The readable Arduino sketch, exactly as "Export Arduino .ino" writes it.
int ExportArduino(ExportRun& run);
// The compressed Arduino sketch, as "Export Compressed Arduino .ino" writes
// it.
int ExportArduinoCompressed(ExportRun& run);
// The findings of the export self-check on the program; nothing when it
// passes.
int ExportCCheck(ExportRun& run);
// The program compacted onto one line.
int ExportCCompact(ExportRun& run);
// Writes the modular export's files into the folder args[0] and prints one
// line per file written: its name and its size in characters.
int ExportModular(ExportRun& run);

// Runs the command script of the file args[0] (see support/CommandScript.h)
// and prints the editor's state after it.
int ExportScript(ExportRun& run);

}  // namespace q7m::tools
