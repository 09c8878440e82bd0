// Fuzz target: any project text is loaded, then every export is built from
// it in memory, and the modular export is written into a scratch folder.
// Nothing may crash; the files on disk must be exactly the files listed (or
// none, when writing fails), and the exports must leave the project as it
// was.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "codegen/arduino/ArduinoExport.h"
#include "codegen/arduino/CompressedSketch.h"
#include "codegen/basic/Q7MBasicProjectText.h"
#include "codegen/c/CompactedC.h"
#include "codegen/c/ExportSelfCheck.h"
#include "codegen/c/ModularExport.h"
#include "codegen/c/Q7MCProjectText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEditor.h"
#include "fuzz/ScratchFolder.h"
#include "model/FileIO.h"
#include "model/TextUtil.h"
#include "preview/AllRungsPreview.h"
#include "preview/VariablesReport.h"

namespace {

using q7m::fuzz::Require;

// Builds the modular files and, when the command would write them (the
// self-check passed and nothing refuses them), writes them into a scratch
// folder and checks what is there.
void WriteModularExport(q7m::Document& document, const std::string& program, bool checked) {
  const q7m::ModularFiles built = q7m::BuildModularFiles(document, program);
  if (!checked || !built.refusal.empty()) return;
  std::set<std::string> listed;
  std::set<std::string> lowerCase;
  for (const q7m::ModularFile& file : built.files) {
    Require(q7m::CharCount(file.text) <= q7m::kModularFileLimit, "no modular file is over the limit");
    listed.insert(file.name);
    lowerCase.insert(q7m::ToLowerAscii(file.name));
  }
  // Letter case ignored, as on the hosts whose file names ignore it.
  Require(lowerCase.size() == built.files.size(), "every modular file has a name of its own");

  const q7m::fuzz::ScratchFolder folder;
  const q7m::ModularWriteResult written = q7m::WriteModularFiles(folder.Path().string(), built.files);
  if (!written.result.ok) {
    Require(folder.EntryNames().empty(), "a failed modular export leaves the folder as it was");
    return;
  }
  Require(folder.EntryNames() == listed, "the folder holds exactly the modular files listed");
  for (const q7m::ModularFile& file : built.files) {
    const std::optional<std::string> onDisk = q7m::ReadFileBytes(q7m::PathInFolder(folder.Path().string(), file.name));
    Require(onDisk == file.text, "each modular file holds its text");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  q7m::fuzz::FuzzEditor editor(std::string_view(reinterpret_cast<const char*>(data), size));
  q7m::Document& document = editor.document;
  const std::string project = document.ProjectText();

  const std::string program = q7m::Q7MCProjectText(document);
  const std::string findings = q7m::ValidateQ7MCExport(program);
  q7m::ObfuscateQ7MC(program);
  q7m::BuildArduinoInoExportReadable(document);
  q7m::BuildArduinoInoExportCompressed(document);
  q7m::Q7MBasicProjectText(document);
  WriteModularExport(document, program, findings.empty());
  q7m::AllRungsPreviewText(document);
  q7m::VariablesReportButton_Pressed(document);

  Require(document.ProjectText() == project, "the exports leave the project as it was");
  return 0;
}
