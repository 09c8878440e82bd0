#include <iostream>

#include "codegen/arduino/ArduinoExport.h"
#include "codegen/arduino/CompressedSketch.h"
#include "tools/export_project/ExportKinds.h"

namespace q7m::tools {

namespace {

// A kind that prints one sketch and takes no further arguments.
int PrintSketch(ExportRun& run, const char* kind, std::string (*build)(Document&)) {
  if (!run.args.empty()) {
    std::cerr << "export-project: " << kind << " takes no further arguments\n";
    return 2;
  }
  run.out << build(run.document);
  return 0;
}

}  // namespace

int ExportArduino(ExportRun& run) { return PrintSketch(run, "arduino", &BuildArduinoInoExportReadable); }

int ExportArduinoCompressed(ExportRun& run) {
  return PrintSketch(run, "arduino-compressed", &BuildArduinoInoExportCompressed);
}

}  // namespace q7m::tools
