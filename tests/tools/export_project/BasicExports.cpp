#include <iostream>

#include "codegen/basic/Q7MBasicProjectText.h"
#include "tools/export_project/ExportKinds.h"

namespace q7m::tools {

int ExportBasic(ExportRun& run) {
  if (!run.args.empty()) {
    std::cerr << "export-project: basic takes no further arguments\n";
    return 2;
  }
  run.out << Q7MBasicProjectText(run.document);
  return 0;
}

}  // namespace q7m::tools
