// The editing commands driven through the real main window on the offscreen
// platform: mouse clicks on its buttons and its canvas, key presses in its
// fields, clicks on rows of its rung list.

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

#include "app/Commands.h"
#include "app/qt/MainWindow.h"
#include "canvas/qt/LadderCanvasWidget.h"
#include "editing/EditorScript.h"
#include "editing/ScriptCases.h"
#include "support/CommandScript.h"
#include "support/qt/QtTestSupport.h"

namespace q7m::testing {
namespace {

// The shown window with its recording dialogs.
struct ShownWindow {
  ShownWindow() : window(MakeWindow<CountingWindow>(dialogs)) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  std::string State() const { return DescribeEditorState(window->document(), *window, dialogs->messages); }

  RecordingDialogs* dialogs = nullptr;
  std::unique_ptr<CountingWindow> window;
};

// Runs script steps as a user does them on the window.
class WindowDriver : public ScriptDriver {
 public:
  explicit WindowDriver(ShownWindow& shown) : shown_(shown) {}

  bool Press(std::string_view button) override {
    auto* widget = shown_.window->ControlAs<QPushButton>(button);
    if (widget == nullptr) return false;
    EXPECT_TRUE(widget->isVisible() && widget->isEnabled()) << button;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
  }
  void Type(Field field, const std::string& text) override {
    auto* edit = shown_.window->ControlAs<QLineEdit>(FieldName(field));
    ASSERT_NE(edit, nullptr) << FieldName(field);
    if (!edit->isVisible()) {
      edit->setText(QString::fromStdString(text));
      return;
    }
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  void Click(int x, int y) override {
    QTest::mouseClick(shown_.window->LadderCanvas(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }
  void SelectRow(std::int64_t row) override {
    QListWidget* list = shown_.window->RungList();
    ASSERT_TRUE(row >= 0 && row < list->count()) << "row " << row;
    QListWidgetItem* item = list->item(static_cast<int>(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
  }
  void Answer(std::optional<std::string> path) override { shown_.dialogs->AnswerNextDialog(std::move(path)); }

 private:
  ShownWindow& shown_;
};

class ScriptsThroughTheWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptsThroughTheWindow, LeaveTheStateTheCoreLeaves) {
  const ScriptCase* c = ScriptCaseNamed(GetParam());
  ASSERT_NE(c, nullptr) << GetParam();
  ShownWindow shown;
  if (c->project != nullptr) shown.window->document().LoadProjectText(c->project);
  const std::string before = shown.State();
  shown.window->refreshes = 0;
  shown.window->redraws = 0;
  WindowDriver driver(shown);
  const std::optional<ScriptError> error = RunCommandScript(driver, c->script);
  ASSERT_FALSE(error) << "line " << error->line << ": " << error->message;
  CheckScriptResult(*c, before, shown.State(), shown.window->refreshes, shown.window->redraws);
}

// A few cases of each table.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ScriptsThroughTheWindow,
                         ::testing::Values("SimpleAddsCountTheElementsBefore", "TofTrimsNameAndPreset",
                                           "AdcOutOfRangeUsesChannelZero", "PrintTrimsButKeepsQuotes",
                                           "FileNameGivesTheLabel", "CancelChangesNothing",
                                           "TheClickedCoilNamesTheState", "ApplyAnAdcChannelOutOfRange",
                                           "ApplyOnTheClickedCoilKeepsItsMode", "DeletingRowOneMovesRowTwoUp",
                                           "ClearEmptiesOnlyTheCurrentRung", "ModeButtonWithoutACoilAddsOne",
                                           "BranchButtonsWithoutSelectionAreRefused",
                                           "TheLastContactOfAGroupStays", "TheNextRungsCommentIsTheValue",
                                           "AfterAMissTheValueFieldGivesTen"),
                         [](const auto& info) { return std::string(info.param); });
// clang-format on

// Every editing button of the window runs its own command: pressed one after
// another on the window and on the core, each leaves the same state.
TEST(EditingButtons, EachRunsItsCommand) {
  ShownWindow shown;
  Editor core;
  WindowDriver driver(shown);
  ASSERT_EQ(shown.State(), core.State());
  driver.Type(Field::LabelField, " pump ");
  core.window.SetFieldText(Field::LabelField, " pump ");
  for (const NamedCommand& command : EditingCommands()) {
    SCOPED_TRACE(std::string(command.button));
    // Start each from the first contact selected, so that the commands that
    // need a selection act.
    driver.Click(155, 135);
    core.Run("click 155 135");
    ASSERT_TRUE(driver.Press(command.button));
    core.Press(command.button);
    ASSERT_EQ(shown.State(), core.State());
  }
  EXPECT_EQ(shown.dialogs->dialogs, (std::vector<std::string>{"open", "open"}));
}

}  // namespace
}  // namespace q7m::testing
