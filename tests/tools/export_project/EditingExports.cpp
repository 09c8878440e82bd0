/*
 * Runs a command script file against the loaded project and its fake window, then prints the
 * editor state; exit code 2 means a wrong argument count, and 1 means a read or script failure.
 */
#include <iostream>
#include <optional>
#include <string>

#include "model/FileIO.h"
#include "support/CommandScript.h"
#include "tools/export_project/ExportKinds.h"

namespace q7m::tools {

int ExportScript(ExportRun& run) {
  if (run.args.size() != 1) {
    std::cerr << "export-project: script needs one SCRIPT file\n";
    return 2;
  }
  std::string script;
  const FileResult read = ReadFileBytes(run.args[0], script);
  if (!read.ok) {
    std::cerr << "export-project: " << read.error << '\n';
    return 1;
  }
  const std::optional<testing::ScriptError> error = testing::RunCommandScript(run.document, run.window, script);
  // The state is printed before the error check, so even a failed script still shows where the
  // editor was left.
  run.out << testing::DescribeEditorState(run.document, run.window);
  if (error) {
    std::cerr << "export-project: " << run.args[0] << ':' << error->line << ": " << error->message << '\n';
    return 1;
  }
  return 0;
}

}  // namespace q7m::tools
