#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>

#include <string>
#include <utility>
#include <vector>

#include "model/LineEnding.h"
#include "support/TempFolder.h"
#include "support/qt/QtTestSupport.h"

namespace q7m {
namespace {

// The editor fields the BASIC export puts back, with texts typed into them
// and not applied.
// clang-format off
const std::vector<std::pair<const char*, std::string>> kTyped = {
    {"LabelField", "typed label"},  {"GPIOField", "12"},     {"TimerPresetField", "2500"},
    {"AnalogChannelField", "2"},    {"TempSensorField", "5"}, {"DebounceField", "40"},
    {"RungCommentField", "unapplied comment"}};
// clang-format on

// The real window on the first of two rungs, an element selected and text
// typed into every field; then "Export Q7M Basic .bas" is clicked.
class BasicExportWindow : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    window->Press("AddRungButton");
    list = window->ControlAs<QListWidget>("RungList");
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(0);
    ASSERT_EQ(window->document().CurrentRungIndex, 0);
    window->document().SelectedIndex = 2;
    for (const auto& [field, text] : kTyped) window->ControlAs<QLineEdit>(field)->setText(QString::fromStdString(text));
  }

  void ExpectTheEditorAsItWas() {
    EXPECT_EQ(window->document().CurrentRungIndex, 0);
    EXPECT_EQ(window->document().Elements.size(), 3u) << "the first rung is loaded again";
    EXPECT_EQ(window->document().SelectedIndex, 2);
    for (const auto& [field, text] : kTyped) {
      EXPECT_EQ(window->ControlAs<QLineEdit>(field)->text().toStdString(), text) << field;
    }
    EXPECT_EQ(window.SelectedRow(), 0);
    EXPECT_EQ(window.Rows().size(), 2u);
  }

  testing::TestWindow window;
  QListWidget* list = nullptr;
};

TEST_F(BasicExportWindow, ACancelledExportLeavesTheEditorAsItWas) {
  window.dialogs().AnswerNextDialog(std::nullopt);
  window.Click("ExportBASButton");
  EXPECT_EQ(window.dialogs().dialogs, std::vector<std::string>{"save main.bas"});
  EXPECT_TRUE(window.dialogs().messages.empty());
  ExpectTheEditorAsItWas();
}

TEST_F(BasicExportWindow, AWrittenExportLeavesTheEditorAsItWas) {
  const std::string path = Path("main.bas");
  window.dialogs().AnswerNextDialog(path);
  window.Click("ExportBASButton");
  EXPECT_EQ(window.dialogs().messages, std::vector<std::string>{"Q7M Basic .bas file exported."});
  EXPECT_TRUE(Read(path).ends_with("wend" + std::string(kLineEnding)));
  ExpectTheEditorAsItWas();
}

}  // namespace
}  // namespace q7m
