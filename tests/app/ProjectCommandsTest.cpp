/*
 * Tests the Save and Load commands against real files in a temporary folder, with FakeServices
 * answering each file dialog in advance. Every test starts from the default first rung, presses
 * buttons, then checks the file bytes, the document, the fields and the messages. DocumentState
 * snapshots show what a command left unchanged. Failure cases cover cancelled dialogs, a folder
 * that does not exist, a write cut short by a file size limit, and paths that cannot be read as
 * files.
 */
#include "app/ProjectCommands.h"

#include <gtest/gtest.h>

#include "app/Commands.h"
#include "app/DocumentState.h"
#include "app/RungCommands.h"
#include "model/LineEnding.h"
#include "support/FakeServices.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace q7m {
namespace {

using testing::DocumentState;

// Ends every line with kLineEnding, the last included. An empty entry gives an empty line, which
// follows each rung in a project file.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += kLineEnding;
  }
  return text;
}

// The project file of the default first rung.
const std::string kDefaultProject = Lines(
    {"RUNG 1", "NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;COIL|motorRelay|15|2|OUT|1000|0", ""});

class ProjectCommandsTest : public testing::TempFolderTest {
 protected:
  // Each test starts with the default rung current, so saving at once writes exactly
  // kDefaultProject.
  ProjectCommandsTest() {
    window.Attach(doc);
    doc.InitRung();
  }

  DocumentState State() const { return DocumentState::Of(doc, window); }

  // Declared before doc, so the window exists when doc is built from it and outlives doc when the
  // fixture is destroyed.
  testing::FakeServices window;
  Document doc{window};
};

TEST_F(ProjectCommandsTest, SaveWritesTheProjectTextExactly) {
  const std::string path = Path("ladder_app.txt");
  window.AnswerNextDialog(path);

  SaveButton_Pressed(doc);

  // The save dialog is recorded with the file name it suggests.
  EXPECT_EQ(window.dialogs, std::vector<std::string>{"save ladder_app.txt"});
  EXPECT_EQ(Read(path), kDefaultProject);
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(EntryCount(), 1u) << "no temporary file is left behind";
}

TEST_F(ProjectCommandsTest, SaveTakesTheLiveRungAndCommentsAndChangesNoField) {
  doc.AddElement("COIL", "lamp", "", -1, "SET", "1000", "0");
  doc.SelectedIndex = 3;
  // ApplyRungCommentButton_Pressed takes the comment from the value field, which is why it ends up
  // as rung 1's COMMENT line.
  window.SetFieldText(Field::TimerPresetField, "A comment");
  ApplyRungCommentButton_Pressed(doc);
  // Adding a rung stores rung 1 with its new coil, as the file shows, and makes rung 2 current.
  AddRungButton_Pressed(doc);
  doc.AddElement("NO", "x", "", -1, "OUT", "1000", "0");
  doc.SelectedIndex = 0;
  window.SetFieldText(Field::LabelField, "typed");
  const std::string path = Path("p.txt");
  window.AnswerNextDialog(path);
  DocumentState expected = State();
  // Saving brings only the current rung's entry up from the live Elements. The typed label and the
  // selection stay as they were.
  expected.rungs[1] = "NO|x||0|OUT|1000|0";

  SaveButton_Pressed(doc);

  EXPECT_EQ(Read(path),
            Lines({"RUNG 1", "COMMENT|A comment",
                   "NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;COIL|motorRelay|15|2|OUT|1000|0;"
                   "COIL|lamp||2|SET|1000|0",
                   "", "RUNG 2", "NO|x||0|OUT|1000|0", ""}));
  EXPECT_EQ(State(), expected) << "only the current rung's entry is brought up to date";
}

TEST_F(ProjectCommandsTest, SavingTwiceGivesIdenticalFilesAndReplacesTheOldContent) {
  // The old 10000-byte file is longer than the project text. The equal result therefore shows the
  // content is replaced as a whole, with no old tail left behind.
  const std::string path = Write("p.txt", std::string(10000, 'x'));
  window.AnswerNextDialog(path);
  SaveButton_Pressed(doc);
  const std::string first = Read(path);
  window.AnswerNextDialog(path);
  SaveButton_Pressed(doc);
  EXPECT_EQ(first, kDefaultProject);
  EXPECT_EQ(Read(path), first);
}

TEST_F(ProjectCommandsTest, CancellingSaveWritesAndChangesNothing) {
  doc.AddElement("COIL", "unsaved", "", -1, "OUT", "1000", "0");
  const DocumentState before = State();
  // An empty answer cancels the dialog.
  window.AnswerNextDialog(std::nullopt);

  SaveButton_Pressed(doc);

  EXPECT_EQ(State(), before) << "not even the current rung's entry of Rungs";
  EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(ProjectCommandsTest, ASaveThatCannotWriteSaysSoAndCreatesNothing) {
  // The folder "missing" does not exist, so the file cannot be created.
  const std::string path = Path("missing/p.txt");
  window.AnswerNextDialog(path);

  SaveButton_Pressed(doc);

  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].rfind("The project was not saved.", 0), 0u) << window.messages[0];
  EXPECT_NE(window.messages[0].find(path), std::string::npos) << window.messages[0];
  EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(ProjectCommandsTest, ASaveThatFailsHalfwayKeepsThePreviousFile) {
  const std::string path = Write("p.txt", "previous project");
  // Each rung writes at least a RUNG line and an empty line. With 2001 rungs the text therefore
  // goes well past the 1024-byte limit below.
  for (int i = 0; i < 2000; ++i) AddRungButton_Pressed(doc);  // a project text of some kilobytes
  window.AnswerNextDialog(path);
  {
    // The limit lasts only for this block, so the reads below are not limited by it.
    testing::ScopedFileSizeLimit limit(1024);
    SaveButton_Pressed(doc);
  }
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].rfind("The project was not saved.", 0), 0u) << window.messages[0];
  EXPECT_EQ(Read(path), "previous project");
  EXPECT_EQ(EntryCount(), 1u) << "the temporary file is removed";
}

TEST_F(ProjectCommandsTest, LoadReplacesTheProjectAndMakesItsFirstRungCurrent) {
  // The three rungs end their lines with CRLF, LF and CR in turn, so the load must accept all
  // three.
  const std::string path = Write("five.txt",
                                 "RUNG 1\r\nCOMMENT|first\r\nNO|a||0|OUT|1000|0\r\n\r\nRUNG 2\nNO|b||0|OUT|1000|0\n\n"
                                 "RUNG 3\rNO|c||0|OUT|1000|0\r\r");
  // Five rungs, rung 3 current, a selection and every field filled, so the checks below show what
  // loading clears or resets.
  for (int i = 0; i < 4; ++i) AddRungButton_Pressed(doc);
  SelectRung(doc, 2);
  doc.SelectedIndex = 0;
  window.SetFieldText(Field::LabelField, "typed");
  window.SetFieldText(Field::GPIOField, "7");
  window.SetFieldText(Field::DebounceField, "20");
  window.SetFieldText(Field::AnalogChannelField, "3");
  window.SetFieldText(Field::TempSensorField, "1");
  window.SetFieldText(Field::TimerPresetField, "500");
  window.AnswerNextDialog(path);

  LoadButton_Pressed(doc);

  EXPECT_EQ(window.dialogs, std::vector<std::string>{"open"});
  EXPECT_EQ(doc.Rungs, (std::vector<std::string>{"NO|a||0|OUT|1000|0", "NO|b||0|OUT|1000|0", "NO|c||0|OUT|1000|0"}));
  EXPECT_EQ(doc.RungComments, (std::vector<std::string>{"first", "", ""}));
  EXPECT_EQ(doc.CurrentRungIndex, 0);
  EXPECT_EQ(doc.SelectedIndex, -1);
  EXPECT_EQ(doc.RungText(), "NO|a||0|OUT|1000|0");
  EXPECT_EQ(window.fields[static_cast<int>(Field::LabelField)], "");
  EXPECT_EQ(window.fields[static_cast<int>(Field::GPIOField)], "");
  EXPECT_EQ(window.fields[static_cast<int>(Field::TimerPresetField)], "")
      << "the value field does not show the first rung's comment";
  // These three fields go back to "0" rather than empty.
  EXPECT_EQ(window.fields[static_cast<int>(Field::DebounceField)], "0");
  EXPECT_EQ(window.fields[static_cast<int>(Field::AnalogChannelField)], "0");
  EXPECT_EQ(window.fields[static_cast<int>(Field::TempSensorField)], "0");
  EXPECT_EQ(window.fields[static_cast<int>(Field::RungCommentField)], "first");
  EXPECT_EQ(window.rungRows, (std::vector<std::string>{"* Rung 1 - first", "Rung 2", "Rung 3"}));
  EXPECT_TRUE(window.messages.empty());
}

TEST_F(ProjectCommandsTest, LoadingAFileWithoutRungsGivesOneEmptyRung) {
  const std::string path = Write("empty.txt", "");
  window.AnswerNextDialog(path);
  LoadButton_Pressed(doc);
  // A file with no RUNG line still yields one empty rung with an empty comment.
  EXPECT_EQ(doc.Rungs, std::vector<std::string>{""});
  EXPECT_EQ(doc.RungComments, std::vector<std::string>{""});
  EXPECT_TRUE(doc.Elements.empty());
  EXPECT_EQ(window.rungRows, std::vector<std::string>{"* Rung 1"});
}

TEST_F(ProjectCommandsTest, SaveThenLoadGivesTheSameProject) {
  // The comment holds the project file's field separator. The expected loaded comment shows it
  // replaced by "/".
  window.SetFieldText(Field::TimerPresetField, "Motor | start");
  ApplyRungCommentButton_Pressed(doc);
  AddRungButton_Pressed(doc);
  doc.AddElement("TON", "t1", "", -1, "OUT", "2500", "0");
  doc.SaveCurrentRung();
  const std::string path = Path("round.txt");
  window.AnswerNextDialog(path);
  SaveButton_Pressed(doc);
  const std::vector<std::string> rungs = doc.Rungs;

  // Resets the document, so the rungs compared after loading come from the file.
  doc.InitRung();
  window.AnswerNextDialog(path);
  LoadButton_Pressed(doc);

  EXPECT_EQ(doc.Rungs, rungs);
  EXPECT_EQ(doc.RungComments, (std::vector<std::string>{"Motor / start", ""}))
      << "the project file keeps comments on one field";
}

// An include block named after its file, whose name has a blank before the
// dot, is saved as the next load reads it back.
class IncludeNamedAfterItsFile : public ProjectCommandsTest, public ::testing::WithParamInterface<const char*> {};

// The block file's name has a blank before the dot. The element's label is expected to be just
// "a", with neither the blank nor the extension.
TEST_P(IncludeNamedAfterItsFile, SavesLoadsAndSavesTheSameBytes) {
  const std::string block = Write("a .txt", "x = 1\n");
  window.AnswerNextDialog(block);
  FindCommand(GetParam())->run(doc);
  EXPECT_EQ(doc.Elements.back().LabelText, "a");
  const std::string first = Path("first.txt");
  window.AnswerNextDialog(first);
  SaveButton_Pressed(doc);

  window.AnswerNextDialog(first);
  LoadButton_Pressed(doc);
  const std::string second = Path("second.txt");
  window.AnswerNextDialog(second);
  SaveButton_Pressed(doc);

  EXPECT_TRUE(window.messages.empty());
  // The block's full path stands in the saved element's line. Loading and saving again must give
  // the same bytes.
  EXPECT_NE(Read(first).find("|a||2|OUT|" + block + "|0"), std::string::npos) << Read(first);
  EXPECT_EQ(Read(second), Read(first));
}

INSTANTIATE_TEST_SUITE_P(Buttons, IncludeNamedAfterItsFile,
                         ::testing::Values("IncludeFileButton", "PreLoopIncludeFileButton"));

TEST_F(ProjectCommandsTest, CancellingLoadChangesNothing) {
  AddRungButton_Pressed(doc);
  const DocumentState before = State();
  window.AnswerNextDialog(std::nullopt);
  LoadButton_Pressed(doc);
  EXPECT_EQ(State(), before);
  EXPECT_EQ(window.dialogs, std::vector<std::string>{"open"});
}

// Files that cannot be read: the project stays as it was and a message says
// why.
class UnreadableProject : public ProjectCommandsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableProject, LeavesTheProjectUntouchedAndSaysSo) {
  // "a folder" exists as a directory and "missing.txt" does not exist at all. Neither can be read
  // as a project file.
  std::filesystem::create_directories(dir / "a folder");
  AddRungButton_Pressed(doc);
  doc.AddElement("NO", "unsaved", "", -1, "OUT", "1000", "0");
  DocumentState expected = State();
  const std::string path = Path(GetParam());
  window.AnswerNextDialog(path);

  LoadButton_Pressed(doc);

  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].rfind("The project was not loaded.", 0), 0u) << window.messages[0];
  EXPECT_NE(window.messages[0].find(path), std::string::npos) << window.messages[0];
  // The message is the only expected change, so it is copied into the expected snapshot before the
  // comparison.
  expected.messages = window.messages;
  EXPECT_EQ(State(), expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, UnreadableProject, ::testing::Values("missing.txt", "a folder"));

TEST_F(ProjectCommandsTest, BothCommandsAreButtonsOfTheWindow) {
  const std::string path = Path("p.txt");
  window.AnswerNextDialog(path);
  // Looked up by name, these are the same commands the window's buttons run.
  FindCommand("SaveButton")->run(doc);
  window.AnswerNextDialog(path);
  FindCommand("LoadButton")->run(doc);
  EXPECT_EQ(window.dialogs, (std::vector<std::string>{"save ladder_app.txt", "open"}));
  EXPECT_EQ(Read(path), kDefaultProject);
}

}  // namespace
}  // namespace q7m
