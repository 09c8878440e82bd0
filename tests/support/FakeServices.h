#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/WindowServices.h"

namespace q7m {
class Document;
}

namespace q7m::testing {

// A window that records what the core asks of it. Fields start with the
// window's initial texts; dialogs answer from a queue the test fills
// (an empty queue answers "cancel").
class FakeServices : public WindowServices {
 public:
  FakeServices();

  // Lets RefreshRungList rebuild the rows and the preview from the document,
  // as the window does.
  void Attach(const Document& document) { document_ = &document; }

  std::string FieldText(Field field) const override;
  void SetFieldText(Field field, const std::string& text) override;
  void RequestCanvasRedraw() override;
  void RefreshRungList() override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> AskSaveFile(const std::string& suggestedName) override;
  std::optional<std::string> AskOpenFile() override;
  std::optional<std::string> AskFolder() override;
  void SetPreviewText(const std::string& text) override;
  std::string PreviewText() const override;
  void ShowPreviewWindow() override;
  void ShowVariablesWindow(const std::string& report) override;
  int CanvasWidth() const override;

  // Queues the answer of the next dialog: a path, or nothing for cancel.
  void AnswerNextDialog(std::optional<std::string> answer);

  // Sets every field to the same text, as if the user had typed it.
  void FillFields(const std::string& text);
  // The fields as LoadRungText leaves them; it never touches the hidden
  // rung comment field, which keeps the given text.
  static std::array<std::string, kFieldCount> FieldsAfterLoadRungText(const std::string& rungCommentField);

  std::array<std::string, kFieldCount> fields;
  int redrawRequests = 0;
  int refreshes = 0;
  // Filled by RefreshRungList once a document is attached.
  std::vector<std::string> rungRows;
  std::int64_t selectedRungRow = -1;
  std::string previewText;
  int previewWindowShown = 0;
  std::vector<std::string> variablesReports;
  int canvasWidth = 1198;
  std::vector<std::string> messages;
  // Each dialog shown: "save <suggested name>", "open" or "folder".
  std::vector<std::string> dialogs;
  std::deque<std::optional<std::string>> dialogAnswers;
  // Runs on every RefreshRungList, after it is counted.
  std::function<void()> onRefresh;
  // Runs on every message, after it is recorded.
  std::function<void(const std::string&)> onMessage;

 private:
  std::optional<std::string> NextAnswer();

  const Document* document_ = nullptr;
};

}  // namespace q7m::testing
