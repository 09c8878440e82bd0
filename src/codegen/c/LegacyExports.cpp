#include "codegen/c/LegacyExports.h"

#include <optional>

#include "codegen/ExportFile.h"
#include "codegen/c/CompactedC.h"
#include "codegen/c/ExportSelfCheck.h"
#include "codegen/c/Q7MCProjectText.h"
#include "model/Document.h"
#include "model/LineEnding.h"

namespace q7m {

namespace {

constexpr std::string_view kMakerLine =
    "// Compacted by Q7M Ladder Editor. This program belongs to the author of the ladder project it was "
    "generated from.";

constexpr std::string_view kSingleFileRefusal = "Export self-check failed. main.c was not saved.";

// Builds and checks the program text; nothing when the check refused it
// (the refusal has been shown).
std::optional<std::string> CheckedProgramText(Document& doc) {
  std::string text = Q7MCProjectText(doc);
  const std::string findings = ValidateQ7MCExport(text);
  if (!findings.empty()) {
    doc.Services().ShowMessage(SelfCheckRefusal(kSingleFileRefusal, findings));
    return std::nullopt;
  }
  return text;
}

// Saves the finished text as "main.c" and confirms when it was written.
void SaveMainC(Document& doc, std::string_view text, const std::string& confirmation) {
  if (SaveGeneratedText(doc.Services(), text, "main.c") == SaveOutcome::Saved) {
    doc.Services().ShowMessage(confirmation);
  }
}

}  // namespace

std::string SelfCheckRefusal(std::string_view heading, std::string_view findings) {
  std::string message(heading);
  message += kLineEnding;
  message += kLineEnding;
  message += findings;
  return message;
}

std::string LegacyCompressedFileText(std::string_view programText) {
  std::string file(kMakerLine);
  file += kLineEnding;
  file += ObfuscateQ7MC(programText);
  return file;
}

void btnExport_Pressed(Document& doc) {
  const std::optional<std::string> text = CheckedProgramText(doc);
  if (!text) return;
  SaveMainC(doc, *text, "Legacy export self-check passed.");
}

void ExportQ7MCButton_Pressed(Document& doc) {
  const std::optional<std::string> text = CheckedProgramText(doc);
  if (!text) return;
  // The compacted text is complete before the dialog opens.
  SaveMainC(doc, LegacyCompressedFileText(*text), "Legacy export completed.");
}

}  // namespace q7m
