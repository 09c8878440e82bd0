#include "codegen/basic/BasicExport.h"

#include "codegen/ExportFile.h"
#include "codegen/basic/Q7MBasicProjectText.h"
#include "model/Document.h"

namespace q7m {

bool SaveQ7MBasicText(WindowServices& window, std::string_view text, const std::string& suggestedName) {
  return SaveGeneratedText(window, text, suggestedName) == SaveOutcome::Saved;
}

void ExportBASButton_Pressed(Document& doc) {
  // The whole text is built, and the editor put back, before the dialog.
  const std::string text = Q7MBasicProjectText(doc);
  if (SaveQ7MBasicText(doc.Services(), text, "main.bas")) {
    doc.Services().ShowMessage(std::string(kBasicExportedMessage));
  }
}

}  // namespace q7m
