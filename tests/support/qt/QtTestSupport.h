#pragma once

#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/qt/Dialogs.h"
#include "app/qt/MainWindow.h"

// Helpers for tests that build the real Qt widgets on the offscreen
// platform.
namespace q7m::testing {

// The one application object of the test program, created on first use
// (on the offscreen platform unless the environment names another).
void EnsureQtApp();

// Dialogs that open nothing: they record what was asked and answer from a
// queue the test fills (an empty queue answers "cancel").
class RecordingDialogs : public gui::Dialogs {
 public:
  void Message(QWidget* parent, const QString& text) override;
  std::optional<QString> SaveFile(QWidget* parent, const QString& suggestedName) override;
  std::optional<QString> OpenFile(QWidget* parent) override;
  std::optional<QString> Folder(QWidget* parent) override;

  // Queues the answer of the next file or folder dialog: a path, or nothing
  // for cancel.
  void AnswerNextDialog(std::optional<std::string> answer);

  std::vector<std::string> messages;
  // Each dialog shown: "save <suggested name>", "open" or "folder".
  std::vector<std::string> dialogs;
  std::deque<std::optional<std::string>> answers;

 private:
  std::optional<QString> NextAnswer();
};

// The real main window with recording dialogs, shown (and so opened) on the
// offscreen platform.
class TestWindow {
 public:
  // show = false leaves the window created but not yet opened.
  explicit TestWindow(bool show = true);
  ~TestWindow();

  gui::MainWindow& operator*() { return *window_; }
  gui::MainWindow* operator->() { return window_.get(); }
  gui::MainWindow* get() { return window_.get(); }
  RecordingDialogs& dialogs() { return *dialogs_; }

  // Clicks the push button of that name with the mouse; fails the test when
  // there is no such button.
  void Click(const char* button);
  // The rows of the rung list as displayed, and its selected row (-1 for
  // none).
  std::vector<std::string> Rows();
  int SelectedRow();

 private:
  RecordingDialogs* dialogs_;
  std::unique_ptr<gui::MainWindow> window_;
};

// The main window that also counts how often the rung list is rebuilt and a
// canvas redraw is asked for.
class CountingWindow : public gui::MainWindow {
 public:
  using MainWindow::MainWindow;
  void RefreshRungList() override {
    ++refreshes;
    MainWindow::RefreshRungList();
  }
  void RequestCanvasRedraw() override {
    ++redraws;
    MainWindow::RequestCanvasRedraw();
  }
  int refreshes = 0;
  int redraws = 0;
};

// Builds the window with a subclass of MainWindow (for tests that watch a
// window service), with recording dialogs.
template <class Window>
std::unique_ptr<Window> MakeWindow(RecordingDialogs*& dialogs) {
  EnsureQtApp();
  auto recording = std::make_unique<RecordingDialogs>();
  dialogs = recording.get();
  return std::make_unique<Window>(std::move(recording));
}

}  // namespace q7m::testing
