#pragma once

#include <optional>
#include <string>
#include <string_view>

// Everything the core asks of the main window. The Qt window implements it
// with real widgets and dialogs; tests use a recording fake.
namespace q7m {

// The seven single-line editor fields that commands read and write.
enum class Field {
  LabelField,
  GPIOField,
  DebounceField,
  TimerPresetField,
  RungCommentField,
  AnalogChannelField,
  TempSensorField,
};

inline constexpr int kFieldCount = 7;

std::string_view FieldName(Field field);

class WindowServices {
 public:
  virtual ~WindowServices() = default;

  virtual std::string FieldText(Field field) const = 0;
  // Replaces the whole text of the field; starts no command.
  virtual void SetFieldText(Field field, const std::string& text) = 0;

  // Asks for a repaint of the canvas once the running command has returned.
  virtual void RequestCanvasRedraw() = 0;

  // Rebuilds the rung list from the document (RungListView), selects the
  // current rung's row, then rebuilds the all-rungs preview
  // (UpdateAllRungsPreview).
  virtual void RefreshRungList() = 0;

  // The text area of the "All Rungs Preview" window.
  virtual void SetPreviewText(const std::string& text) = 0;
  virtual std::string PreviewText() const = 0;
  // Shows the "All Rungs Preview" window.
  virtual void ShowPreviewWindow() = 0;
  // Shows the "Variables" window with the report text.
  virtual void ShowVariablesWindow(const std::string& report) = 0;

  // The canvas width in pixels.
  virtual int CanvasWidth() const = 0;

  // A modal message box with one plain text; returns when it is closed.
  virtual void ShowMessage(const std::string& text) = 0;

  // Modal file dialogs of file type "text/plain" (offering all files too).
  // Each returns the chosen native path, or nothing when cancelled.
  virtual std::optional<std::string> AskSaveFile(const std::string& suggestedName) = 0;
  virtual std::optional<std::string> AskOpenFile() = 0;
  virtual std::optional<std::string> AskFolder() = 0;
};

}  // namespace q7m
