#include "support/FakeServices.h"

#include <utility>

#include "app/RungList.h"
#include "preview/AllRungsPreview.h"

namespace q7m::testing {

FakeServices::FakeServices() {
  fields[static_cast<int>(Field::LabelField)] = "";
  fields[static_cast<int>(Field::GPIOField)] = "";
  fields[static_cast<int>(Field::DebounceField)] = "0";
  fields[static_cast<int>(Field::TimerPresetField)] = "1000";
  fields[static_cast<int>(Field::RungCommentField)] = "";
  fields[static_cast<int>(Field::AnalogChannelField)] = "0";
  fields[static_cast<int>(Field::TempSensorField)] = "0";
}

std::string FakeServices::FieldText(Field field) const { return fields[static_cast<int>(field)]; }

void FakeServices::SetFieldText(Field field, const std::string& text) {
  fields[static_cast<int>(field)] = text;
}

void FakeServices::RequestCanvasRedraw() { ++redrawRequests; }

void FakeServices::RefreshRungList() {
  ++refreshes;
  if (document_ != nullptr) {
    RungListRows view = RungListView(*document_);
    rungRows = std::move(view.rows);
    selectedRungRow = view.selectedRow;
    UpdateAllRungsPreview(*document_);
  }
  if (onRefresh) onRefresh();
}

void FakeServices::ShowMessage(const std::string& text) {
  messages.push_back(text);
  if (onMessage) onMessage(text);
}

void FakeServices::AnswerNextDialog(std::optional<std::string> answer) {
  dialogAnswers.push_back(std::move(answer));
}

void FakeServices::FillFields(const std::string& text) { fields.fill(text); }

std::array<std::string, kFieldCount> FakeServices::FieldsAfterLoadRungText(const std::string& rungCommentField) {
  std::array<std::string, kFieldCount> after;
  after[static_cast<int>(Field::LabelField)] = "";
  after[static_cast<int>(Field::GPIOField)] = "";
  after[static_cast<int>(Field::DebounceField)] = "0";
  after[static_cast<int>(Field::TimerPresetField)] = "";
  after[static_cast<int>(Field::RungCommentField)] = rungCommentField;
  after[static_cast<int>(Field::AnalogChannelField)] = "0";
  after[static_cast<int>(Field::TempSensorField)] = "0";
  return after;
}

std::optional<std::string> FakeServices::NextAnswer() {
  if (dialogAnswers.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(dialogAnswers.front());
  dialogAnswers.pop_front();
  return answer;
}

std::optional<std::string> FakeServices::AskSaveFile(const std::string& suggestedName) {
  dialogs.push_back("save " + suggestedName);
  return NextAnswer();
}

std::optional<std::string> FakeServices::AskOpenFile() {
  dialogs.push_back("open");
  return NextAnswer();
}

std::optional<std::string> FakeServices::AskFolder() {
  dialogs.push_back("folder");
  return NextAnswer();
}

void FakeServices::SetPreviewText(const std::string& text) { previewText = text; }

std::string FakeServices::PreviewText() const { return previewText; }

void FakeServices::ShowPreviewWindow() { ++previewWindowShown; }

void FakeServices::ShowVariablesWindow(const std::string& report) {
  variablesReports.push_back(report);
}

int FakeServices::CanvasWidth() const { return canvasWidth; }

}  // namespace q7m::testing
