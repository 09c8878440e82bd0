#include "codegen/ExportFile.h"

#include <optional>

#include "model/FileIO.h"
#include "model/LineEnding.h"

namespace q7m {

// A dialog that gives no path returns Cancelled with nothing written or shown. On a failed write,
// the message is the fixed sentence, two line endings, then WriteFileAtomically's error text.
SaveOutcome SaveGeneratedText(WindowServices& window, std::string_view text, const std::string& suggestedName) {
  const std::optional<std::string> path = window.AskSaveFile(suggestedName);
  if (!path) return SaveOutcome::Cancelled;
  const FileResult written = WriteFileAtomically(*path, text);
  if (!written.ok) {
    std::string message = "The file was not exported.";
    message += kLineEnding;
    message += kLineEnding;
    message += written.error;
    window.ShowMessage(message);
    return SaveOutcome::Failed;
  }
  return SaveOutcome::Saved;
}

}  // namespace q7m
