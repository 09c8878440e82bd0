/*
 * Stands in for the editor window when the core runs without Qt. It keeps the field texts in an
 * array indexed by Field, counts redraw and refresh requests, and records every message, dialog
 * and variables report. Dialogs take their answers from a queue that tests fill through
 * AnswerNextDialog, and an empty queue means cancel. RefreshRungList rebuilds the rung rows and
 * the preview only after Attach has given it a document; before that it only counts the call.
 */
#include "support/FakeServices.h"

#include <utility>

#include "app/RungList.h"
#include "preview/AllRungsPreview.h"

namespace q7m::testing {

namespace {

// Puts text in the slot of field.
void Put(std::array<std::string, kFieldCount>& texts, Field field, std::string text) {
  // The Field value is used directly as an array index, so enum values must run from 0 to
  // kFieldCount - 1.
  texts[static_cast<int>(field)] = std::move(text);
}

}  // namespace

// These are the window's starting texts: debounce, analog channel and temperature sensor start at
// "0", the timer preset at "1000", and the rest empty.
FakeServices::FakeServices() {
  Put(fields, Field::LabelField, "");
  Put(fields, Field::GPIOField, "");
  Put(fields, Field::DebounceField, "0");
  Put(fields, Field::TimerPresetField, "1000");
  Put(fields, Field::RungCommentField, "");
  Put(fields, Field::AnalogChannelField, "0");
  Put(fields, Field::TempSensorField, "0");
}

std::string FakeServices::FieldText(Field field) const { return fields[static_cast<int>(field)]; }

void FakeServices::SetFieldText(Field field, const std::string& text) { Put(fields, field, text); }

void FakeServices::RequestCanvasRedraw() { ++redrawRequests; }

void FakeServices::RefreshRungList() {
  ++refreshes;
  // Without Attach the refresh is only counted. The rows, the selected row and the preview keep
  // their values.
  if (document_ != nullptr) {
    RungListRows view = RungListView(*document_);
    rungRows = std::move(view.rows);
    selectedRungRow = view.selectedRow;
    // The preview is rebuilt on every refresh, the same as the row list.
    UpdateAllRungsPreview(*document_);
  }
  // The hook runs even when no document is attached, and always after the count is raised.
  if (onRefresh) onRefresh();
}

void FakeServices::ShowMessage(const std::string& text) {
  messages.push_back(text);
  if (onMessage) onMessage(text);
}

void FakeServices::AnswerNextDialog(std::optional<std::string> answer) { dialogAnswers.push_back(std::move(answer)); }

void FakeServices::FillFields(const std::string& text) { fields.fill(text); }

// This differs from the constructor's texts: the timer preset becomes empty and the comment field
// keeps the caller's text.
std::array<std::string, kFieldCount> FakeServices::FieldsAfterLoadRungText(const std::string& rungCommentField) {
  std::array<std::string, kFieldCount> after;
  Put(after, Field::LabelField, "");
  Put(after, Field::GPIOField, "");
  Put(after, Field::DebounceField, "0");
  Put(after, Field::TimerPresetField, "");
  Put(after, Field::RungCommentField, rungCommentField);
  Put(after, Field::AnalogChannelField, "0");
  Put(after, Field::TempSensorField, "0");
  return after;
}

std::optional<std::string> FakeServices::NextAnswer() {
  // Answers come first in, first out. When no answer is queued the dialog counts as cancelled.
  if (dialogAnswers.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(dialogAnswers.front());
  dialogAnswers.pop_front();
  return answer;
}

std::optional<std::string> FakeServices::AskSaveFile(const std::string& suggestedName) {
  // The dialog is recorded before its answer is taken, so a cancelled dialog still shows up in
  // dialogs.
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

void FakeServices::ShowVariablesWindow(const std::string& report) { variablesReports.push_back(report); }

int FakeServices::CanvasWidth() const { return canvasWidth; }

}  // namespace q7m::testing
