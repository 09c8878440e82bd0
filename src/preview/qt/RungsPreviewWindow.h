#pragma once

#include <QWidget>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace q7m::gui {

// The "All Rungs Preview" window: a floating top-level window of its own (it
// has no parent), 317 by 400, that can be minimized but not resized or
// closed by the user, holding the preview text area txtPreviewRungs. The
// user may type into the area; the next rebuild of the preview replaces it.
class RungsPreviewWindow : public QWidget {
  Q_OBJECT

 public:
  RungsPreviewWindow();

  // Replaces the whole text of the area in one step.
  void SetText(std::string_view text);
  // The whole text the area holds, typed text included, with native line
  // endings.
  std::string Text() const;

  QPlainTextEdit* txtPreviewRungs() const { return text_; }

 private:
  void Layout();
  void CreateControls();

  QPlainTextEdit* text_ = nullptr;
};

}  // namespace q7m::gui
