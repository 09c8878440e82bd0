#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/WindowServices.h"

namespace q7m::testing {

// A window that records what the core asks of it. Fields start with the
// window's initial texts; dialogs answer from a queue the test fills
// (an empty queue answers "cancel").
class FakeServices : public WindowServices {
 public:
  FakeServices();

  std::string FieldText(Field field) const override;
  void SetFieldText(Field field, const std::string& text) override;
  void RequestCanvasRedraw() override;
  void RefreshRungList() override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> AskSaveFile(const std::string& suggestedName) override;
  std::optional<std::string> AskOpenFile() override;
  std::optional<std::string> AskFolder() override;

  // Queues the answer of the next dialog: a path, or nothing for cancel.
  void AnswerNextDialog(std::optional<std::string> answer);

  std::array<std::string, kFieldCount> fields;
  int redrawRequests = 0;
  int refreshes = 0;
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
};

}  // namespace q7m::testing
