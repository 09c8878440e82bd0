#include "support/qt/QtTestSupport.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The leak checker of the sanitized builds: the system's font configuration
// library keeps some allocations for the life of the process; they are not
// ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace q7m::testing {

void EnsureQtApp() {
  if (QApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "q7m-tests";
  static char* argv[] = {name, nullptr};
  // Lives until the test program ends.
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

void RecordingDialogs::Message(QWidget* /*parent*/, const QString& text) { messages.push_back(text.toStdString()); }

std::optional<QString> RecordingDialogs::SaveFile(QWidget* /*parent*/, const QString& suggestedName) {
  dialogs.push_back("save " + suggestedName.toStdString());
  return NextAnswer();
}

std::optional<QString> RecordingDialogs::OpenFile(QWidget* /*parent*/) {
  dialogs.push_back("open");
  return NextAnswer();
}

std::optional<QString> RecordingDialogs::Folder(QWidget* /*parent*/) {
  dialogs.push_back("folder");
  return NextAnswer();
}

void RecordingDialogs::AnswerNextDialog(std::optional<std::string> answer) { answers.push_back(std::move(answer)); }

std::optional<QString> RecordingDialogs::NextAnswer() {
  if (answers.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(answers.front());
  answers.pop_front();
  if (!answer) return std::nullopt;
  return QString::fromStdString(*answer);
}

TestWindow::TestWindow(bool show) : window_(MakeWindow<gui::MainWindow>(dialogs_)) {
  if (show) {
    window_->show();
    // Waits until the platform has shown the window, so that clicks reach it.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
}

TestWindow::~TestWindow() = default;

void TestWindow::Click(const char* button) {
  auto* widget = window_->ControlAs<QPushButton>(button);
  ASSERT_NE(widget, nullptr) << "no push button " << button;
  QTest::mouseClick(widget, Qt::LeftButton);
}

std::vector<std::string> TestWindow::Rows() {
  std::vector<std::string> rows;
  QListWidget* list = window_->RungList();
  for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
  return rows;
}

int TestWindow::SelectedRow() {
  const QList<QListWidgetItem*> selected = window_->RungList()->selectedItems();
  return selected.isEmpty() ? -1 : window_->RungList()->row(selected.first());
}

}  // namespace q7m::testing
