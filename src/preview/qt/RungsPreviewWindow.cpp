/*
 * Builds the preview tool window with a fixed size and one text area. It refuses every close
 * request except the one CloseWithOwner makes, which it marks by raising a flag around close().
 */
#include "preview/qt/RungsPreviewWindow.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

#include "preview/qt/TextArea.h"

namespace q7m::gui {

RungsPreviewWindow::RungsPreviewWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) {
  Layout();
  CreateControls();
}

void RungsPreviewWindow::Layout() {
  setObjectName(QStringLiteral("rungsWindow"));
  setWindowTitle(QStringLiteral("All Rungs Preview"));
  setFixedSize(317, 400);
  // The editor ends when its main window closes, whatever this window does.
  setAttribute(Qt::WA_QuitOnClose, false);
}

void RungsPreviewWindow::CreateControls() {
  text_ = CreateTextArea(this, QStringLiteral("txtPreviewRungs"), QRect(9, 8, 296, 372));
}

void RungsPreviewWindow::SetText(std::string_view text) { SetAreaText(text_, text); }

std::string RungsPreviewWindow::Text() const { return AreaText(text_); }

// The flag is up only while close() runs. close() delivers the close event synchronously, so
// closeEvent accepts exactly that request and still refuses every later one.
void RungsPreviewWindow::CloseWithOwner() {
  closingWithOwner_ = true;
  close();
  closingWithOwner_ = false;
}

void RungsPreviewWindow::closeEvent(QCloseEvent* event) {
  if (closingWithOwner_) {
    event->accept();
  } else {
    // Ignoring the event keeps the window open, so the title bar's close and the platform's
    // requests end here.
    event->ignore();
  }
}

}  // namespace q7m::gui
