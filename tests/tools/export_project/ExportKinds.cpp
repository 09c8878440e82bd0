/*
 * Writes the document's ProjectText to standard output and always exits with 0.
 */
#include "tools/export_project/ExportKinds.h"

namespace q7m::tools {

int ExportProject(ExportRun& run) {
  run.out << run.document.ProjectText();
  return 0;
}

}  // namespace q7m::tools
