/*
 * Prints the whole BASIC program text of the loaded document and always returns 0.
 */
#include "codegen/basic/Q7MBasicProjectText.h"
#include "tools/export_project/ExportKinds.h"

namespace q7m::tools {

int ExportBasic(ExportRun& run) {
  run.out << Q7MBasicProjectText(run.document);
  return 0;
}

}  // namespace q7m::tools
