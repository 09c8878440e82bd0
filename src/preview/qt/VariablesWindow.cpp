/*
 * Keeps at most one Variables window through a function-local QPointer that Qt clears when the
 * window is deleted. variablesWindow creates a window whenever that pointer is null, and
 * ShowReport fills it and brings it to the front.
 */
#include "preview/qt/VariablesWindow.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>

#include "preview/qt/TextArea.h"

namespace q7m::gui {

namespace {

QPointer<VariablesWindow>& Open() {
  // A function-local static starts null on first use. Because it is a QPointer, it turns null
  // again once WA_DeleteOnClose deletes the window, which is how a closed window is noticed.
  static QPointer<VariablesWindow> open;
  return open;
}

}  // namespace

VariablesWindow* VariablesWindow::variablesWindow() {
  QPointer<VariablesWindow>& open = Open();
  if (open.isNull()) open = new VariablesWindow();
  return open.data();
}

VariablesWindow* VariablesWindow::OpenWindow() { return Open().data(); }

VariablesWindow::VariablesWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  // Closed by its close button, it is gone; the next report makes a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
}

void VariablesWindow::Layout() {
  setObjectName(QStringLiteral("variablesWindow"));
  setWindowTitle(QStringLiteral("Variables"));
  setFixedSize(319, 400);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Moves the window by the offset between the screen's available centre and its own centre,
    // which centres it. With no primary screen the position is left to the platform.
    move(screen->availableGeometry().center() - rect().center());
  }
}

void VariablesWindow::CreateControls() {
  text_ = CreateTextArea(this, QStringLiteral("txtVariableReport"), QRect(20, 8, 279, 372));
}

void VariablesWindow::ShowReport(const std::string& report) {
  // The text is replaced before show, so the window appears with the new report.
  SetAreaText(text_, report);
  show();
  raise();
  activateWindow();
}

}  // namespace q7m::gui
