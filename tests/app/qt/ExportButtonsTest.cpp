/*
 * Tests the six export buttons through a TestWindow whose dialogs answer from a script. Each
 * button must exist with its caption, with visibility and enablement matching. Cancelling its file
 * or folder dialog must write and report nothing, and a chosen path must produce output and
 * exactly one confirmation that starts with the expected text. Run clicks shown buttons and
 * presses hidden ones, and each test checks the one dialog the button asked for.
 */
#include <gtest/gtest.h>
#include <QPushButton>

#include "app/Commands.h"
#include "support/TempFolder.h"
#include "support/qt/QtTestSupport.h"

namespace q7m {
namespace {

// The export buttons: what each asks for and how it confirms. Shown buttons
// are clicked; the hidden, disabled ones run their command when pressed.
struct ExportButton {
  const char* button;
  const char* caption;
  // Shown buttons are also exactly the enabled ones, as ExistWithTheirCaptions checks.
  bool shown;           // shown buttons are clicked; hidden ones pressed
  const char* dialog;   // the dialog it shows
  const char* message;  // the start of its confirmation
};

void PrintTo(const ExportButton& c, std::ostream* out) { *out << c.button; }

class ExportButtons : public testing::TempFolderTest, public ::testing::WithParamInterface<ExportButton> {
 protected:
  void Run(testing::TestWindow& window) {
    if (GetParam().shown) {
      window.Click(GetParam().button);
    } else {
      // Hidden, disabled buttons cannot be clicked, so their command is run by name instead.
      window->Press(GetParam().button);
    }
  }
};

TEST_P(ExportButtons, ExistWithTheirCaptions) {
  testing::TestWindow window(false);
  auto* button = window->ControlAs<QPushButton>(GetParam().button);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text().toStdString(), GetParam().caption);
  EXPECT_EQ(button->isHidden(), !GetParam().shown);
  EXPECT_EQ(button->isEnabled(), GetParam().shown);
}

TEST_P(ExportButtons, CancellingTheDialogWritesNothingAndSaysNothing) {
  ASSERT_NE(FindCommand(GetParam().button), nullptr);
  testing::TestWindow window;
  // No answer makes the next dialog end as cancelled.
  window.dialogs().AnswerNextDialog(std::nullopt);
  Run(window);
  EXPECT_EQ(window.dialogs().dialogs, std::vector<std::string>{GetParam().dialog});
  EXPECT_TRUE(window.dialogs().messages.empty());
  // The project is untouched: still a single current rung.
  EXPECT_EQ(window.Rows(), std::vector<std::string>{"* Rung 1"});
}

TEST_P(ExportButtons, AChosenPathGetsTheFileAndTheConfirmation) {
  ASSERT_NE(FindCommand(GetParam().button), nullptr);
  testing::TestWindow window;
  const bool intoFolder = std::string(GetParam().dialog) == "folder";
  // A folder dialog gets the temporary folder itself, and a file dialog the path Path gives for
  // export.out.
  const std::string answer = intoFolder ? dir.string() : Path("export.out");
  window.dialogs().AnswerNextDialog(answer);
  Run(window);
  EXPECT_EQ(window.dialogs().dialogs, std::vector<std::string>{GetParam().dialog});
  ASSERT_EQ(window.dialogs().messages.size(), 1u);
  // rfind from position 0 matches only at the start, so this checks that the message begins with
  // the expected text.
  EXPECT_EQ(window.dialogs().messages[0].rfind(GetParam().message, 0), 0u) << window.dialogs().messages[0];
  if (intoFolder) {
    // The modular export must leave at least one entry in the folder.
    EXPECT_GE(EntryCount(), 1u);
  } else {
    EXPECT_FALSE(Read(answer).empty());
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Buttons, ExportButtons, ::testing::Values(
    ExportButton{"ExportBASButton", "Export Q7M Basic .bas", true, "save main.bas", "Q7M Basic .bas file exported."},
    ExportButton{"ExportArduinoButton", "Export Arduino .ino", true, "save Q7M_Ladder_Arduino.ino",
                 "Arduino .ino file exported."},
    ExportButton{"ExportArduinoCompressedButton", "Export Compressed Arduino .ino", false,
                 "save Q7M_Ladder_Arduino_Compressed.ino", "Compressed Arduino .ino file exported."},
    ExportButton{"btnExport", "Legacy Export", false, "save main.c", "Legacy export self-check passed."},
    ExportButton{"ExportQ7MCButton", "Legacy Compressed Export", false, "save main.c", "Legacy export completed."},
    ExportButton{"ExportModularQ7MCButton", "Legacy Modular Export", false, "folder",
                 "Legacy modular export complete."}),
    [](const ::testing::TestParamInfo<ExportButton>& info) { return std::string(info.param.button); });
// clang-format on

}  // namespace
}  // namespace q7m
