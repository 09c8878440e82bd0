#include "app/Commands.h"
#include "preview/AllRungsPreview.h"
#include "tools/export_project/ExportKinds.h"

namespace q7m::tools {

int ExportPreview(ExportRun& run) {
  run.out << AllRungsPreviewText(run.document);
  return 0;
}

// Runs the "Variables" command as the window does, on the preview text the
// loaded project left in the window.
int ExportReport(ExportRun& run) {
  const NamedCommand* command = FindCommand("VariablesReportButton");
  if (command == nullptr) return 1;
  command->run(run.document);
  if (run.window.variablesReports.empty()) return 1;
  run.out << run.window.variablesReports.back();
  return 0;
}

}  // namespace q7m::tools
