#pragma once

#include <QWidget>
#include <string>
#include <string_view>

class QCloseEvent;
class QPlainTextEdit;

namespace q7m::gui {

// The "All Rungs Preview" window: a floating tool window, 317 by 400, owned
// by the main window, so that it stays above the main window and is
// minimized and restored with it. It holds the preview text area
// txtPreviewRungs. The user may minimize it but neither resize nor close it:
// only the main window's closing closes it. The user may type into the
// area; the next rebuild of the preview replaces it.
class RungsPreviewWindow : public QWidget {
  Q_OBJECT

 public:
  // The owner deletes the window with itself.
  explicit RungsPreviewWindow(QWidget* owner);

  // Replaces the whole text of the area in one step.
  void SetText(std::string_view text);
  // The whole text the area holds, typed text included, with native line
  // endings.
  std::string Text() const;

  QPlainTextEdit* txtPreviewRungs() const { return text_; }

  // Closes the window as its owner closes; every other close request, from
  // the user or the platform, is refused.
  void CloseWithOwner();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  void CreateControls();

  QPlainTextEdit* text_ = nullptr;
  bool closingWithOwner_ = false;
};

}  // namespace q7m::gui
