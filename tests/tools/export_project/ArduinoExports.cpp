/*
 * Handles the two sketch kinds of the tool: each prints the sketch that its builder makes from the
 * loaded document and always returns 0.
 */
#include "codegen/arduino/ArduinoExport.h"
#include "codegen/arduino/CompressedSketch.h"
#include "tools/export_project/ExportKinds.h"

namespace q7m::tools {

namespace {

// A kind that prints one sketch.
int PrintSketch(ExportRun& run, std::string (*build)(Document&)) {
  run.out << build(run.document);
  return 0;
}

}  // namespace

int ExportArduino(ExportRun& run) { return PrintSketch(run, &BuildArduinoInoExportReadable); }

int ExportArduinoCompressed(ExportRun& run) { return PrintSketch(run, &BuildArduinoInoExportCompressed); }

}  // namespace q7m::tools
