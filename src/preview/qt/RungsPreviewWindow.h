#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace q7m::gui {

// The "All Rungs Preview" window: a top-level window of its own (it has no
// parent), 317 by 400, that can be minimized but not resized or closed by
// the user, holding the preview text area txtPreviewRungs.
class RungsPreviewWindow : public QWidget {
  Q_OBJECT

 public:
  RungsPreviewWindow();

  void SetText(const QString& text);
  QString Text() const;

  QPlainTextEdit* txtPreviewRungs() const { return text_; }

 private:
  QPlainTextEdit* text_;
};

}  // namespace q7m::gui
