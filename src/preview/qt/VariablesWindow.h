#pragma once

#include <QWidget>
#include <string>

class QPlainTextEdit;

namespace q7m::gui {

// The "Variables" window: a top-level window of its own, 319 by 400, with a
// close button only, showing the variables report in its text area
// txtVariableReport. At most one is open; closing it destroys it, and the
// next report opens a new one. Closing the main window leaves it open.
class VariablesWindow : public QWidget {
  Q_OBJECT

 public:
  // The open window, created (centred on the main screen) when none is open.
  static VariablesWindow* variablesWindow();
  // The open window, or nullptr.
  static VariablesWindow* OpenWindow();

  // Replaces the whole text with the report, typed text included, and shows
  // the window in front.
  void ShowReport(const std::string& report);

  QPlainTextEdit* txtVariableReport() const { return text_; }

 private:
  VariablesWindow();
  void Layout();
  void CreateControls();

  QPlainTextEdit* text_ = nullptr;
};

}  // namespace q7m::gui
