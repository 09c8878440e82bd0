#include <iostream>

#include "codegen/arduino/ArduinoExport.h"
#include "tools/export_project/ExportKinds.h"

namespace q7m::tools {

int ExportArduino(ExportRun& run) {
  if (!run.args.empty()) {
    std::cerr << "export-project: arduino takes no further arguments\n";
    return 2;
  }
  run.out << BuildArduinoInoExportReadable(run.document);
  return 0;
}

}  // namespace q7m::tools
