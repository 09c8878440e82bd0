/*
 * Tests exporting a project as a Q7M Basic .bas file, through the ExportBASButton command and
 * through SaveQ7MBasicText directly. A FakeServices window answers the save dialog and records
 * dialogs and messages, and a temporary folder holds the files. Each test starts from a fresh rung
 * with a selection and a typed label text, runs the command as the window would, and then checks
 * the dialogs, the messages, the files in the folder and the editor state. The expected file
 * content is produced by Q7MBasicProjectText on a second document loaded from the same project
 * text. A failed or impossible write leaves any old file in place and reports "The file was not
 * exported." together with the file name, instead of the confirmation.
 */
#include "codegen/basic/BasicExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "codegen/basic/Q7MBasicProjectText.h"
#include "model/Document.h"
#include "model/Names.h"
#include "support/FakeServices.h"
#include "support/FileSizeLimit.h"
#include "support/Lines.h"
#include "support/TempFolder.h"

namespace q7m {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that line endings are compared byte for byte.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BasicExportTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    window.Attach(doc);
    doc.InitRung();
    // A selection and a typed field text that must still be there after the command.
    doc.SelectedIndex = 2;
    window.SetFieldText(Field::LabelField, "typed");
  }

  // Runs the button's command the way the window does.
  void Press() {
    const NamedCommand* command = FindCommand("ExportBASButton");
    ASSERT_NE(command, nullptr);
    // Runs the command on doc; its dialogs and messages land in window.
    command->run(doc);
  }

  // The text the export writes, built on a copy of the same project.
  std::string ExpectedText() {
    testing::FakeServices otherWindow;
    Document other(otherWindow);
    // The copy has its own fake window, so building the expectation adds nothing to doc's dialogs
    // or messages.
    other.LoadProjectText(doc.ProjectText());
    return Q7MBasicProjectText(other);
  }

  std::size_t FileCount() const {
    // Counts every entry in the folder, so a leftover temporary file would show up.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }

  testing::FakeServices window;
  Document doc{window};
};

TEST_F(BasicExportTest, CancellingWritesNothingAndSaysNothing) {
  window.AnswerNextDialog(std::nullopt);
  Press();
  EXPECT_EQ(window.dialogs, (std::vector<std::string>{"save main.bas"}));
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(FileCount(), 0u);
  // The editor was put back before the dialog.
  EXPECT_EQ(doc.SelectedIndex, 2);
  EXPECT_EQ(window.FieldText(Field::LabelField), "typed");
}

TEST_F(BasicExportTest, SavingWritesTheTextExactlyAndConfirms) {
  // The old content is longer than nothing in particular, so a write that did not replace the file
  // whole would leave its tail behind.
  const std::string path = Write("main.bas", "an older, longer program that is replaced whole\n");
  window.AnswerNextDialog(path);
  Press();
  EXPECT_EQ(window.dialogs, (std::vector<std::string>{"save main.bas"}));
  EXPECT_EQ(window.messages, (std::vector<std::string>{"Q7M Basic .bas file exported."}));
  const std::string written = Slurp(path);
  EXPECT_EQ(written, ExpectedText());
  EXPECT_TRUE(written.starts_with("//*****"));
  EXPECT_TRUE(written.ends_with(testing::Code("wend\n")));
  EXPECT_EQ(FileCount(), 1u);
  EXPECT_EQ(doc.SelectedIndex, 2);
}

TEST_F(BasicExportTest, AFailedWriteKeepsTheOldFileAndDoesNotConfirm) {
  const std::string path = Write("main.bas", "old");
  window.AnswerNextDialog(path);
  {
    // Caps the file size at 64 bytes only while the command runs, so writing the export fails and
    // the cap is lifted before the checks.
    testing::ScopedFileSizeLimit limit(64);
    Press();
  }
  EXPECT_EQ(Slurp(path), "old");
  EXPECT_EQ(FileCount(), 1u) << "no temporary file is left behind";
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_NE(window.messages[0], "Q7M Basic .bas file exported.");
  EXPECT_TRUE(window.messages[0].starts_with("The file was not exported.")) << window.messages[0];
  EXPECT_NE(window.messages[0].find("main.bas"), std::string::npos) << window.messages[0];
}

TEST_F(BasicExportTest, AFolderThatDoesNotExistIsReportedNotConfirmed) {
  window.AnswerNextDialog(Path("missing/main.bas"));
  Press();
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_TRUE(window.messages[0].starts_with("The file was not exported.")) << window.messages[0];
  EXPECT_EQ(FileCount(), 0u);
}

TEST_F(BasicExportTest, TheChannelMessageComesBeforeTheDialog) {
  // An analog-input rung, written into the rung list and into the editor, makes the export show
  // kAdcChannelMessage.
  doc.Rungs[0] = "AIN|level|9|0|OUT|1000|0";
  doc.LoadRungText(doc.Rungs[0]);
  std::vector<std::size_t> dialogsAtMessage;
  // Records how many dialogs had opened when each message arrived; a recorded 0 proves the message
  // came before the save dialog.
  window.onMessage = [&](const std::string&) { dialogsAtMessage.push_back(window.dialogs.size()); };
  window.AnswerNextDialog(std::nullopt);
  Press();
  EXPECT_EQ(window.messages, (std::vector<std::string>{std::string(kAdcChannelMessage)}));
  EXPECT_EQ(dialogsAtMessage, (std::vector<std::size_t>{0}));
  EXPECT_EQ(window.dialogs.size(), 1u);
}

TEST_F(BasicExportTest, SavingAnEmptyTextGivesAnEmptyFile) {
  const std::string path = Write("empty.bas", "something");
  window.AnswerNextDialog(path);
  // The helper returns true once it has saved; an empty text gives an empty file rather than
  // leaving the old content.
  EXPECT_TRUE(SaveQ7MBasicText(window, "", "empty.bas"));
  EXPECT_EQ(window.dialogs, (std::vector<std::string>{"save empty.bas"}));
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(Slurp(path), "");
  EXPECT_TRUE(window.messages.empty()) << "saving alone confirms nothing";
}

TEST_F(BasicExportTest, SavingPassesTheSuggestedNameAndAddsNothing) {
  window.AnswerNextDialog(Path("prog"));
  // The text is written unchanged, with CRLF kept and no extension added to the chosen path.
  EXPECT_TRUE(SaveQ7MBasicText(window, "x\r\ny", "prog"));
  EXPECT_EQ(window.dialogs, (std::vector<std::string>{"save prog"}));
  EXPECT_EQ(Slurp(Path("prog")), "x\r\ny");

  window.AnswerNextDialog(std::nullopt);
  // A cancelled dialog returns false and leaves the earlier file as it was.
  EXPECT_FALSE(SaveQ7MBasicText(window, "text", "prog"));
  EXPECT_EQ(Slurp(Path("prog")), "x\r\ny");
}

}  // namespace
}  // namespace q7m
