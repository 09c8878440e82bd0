/*
 * Drives the two single-file export commands against a fake window and a scratch project folder,
 * and checks the compacted text that one of them writes. Each parameterized test runs one command
 * and looks at dialogs, messages and folder entries. A self-check finding refuses before any
 * dialog. A cancelled save still stores the rung being edited and reloads it. A chosen path
 * receives the whole file with one confirmation. ProgramText must be called before the command,
 * because it clears the window's messages and refresh count so that only the command's own effects
 * are compared.
 */
#include "codegen/c/LegacyExports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/c/CompactedC.h"
#include "codegen/c/Q7MCProjectText.h"
#include "model/LineEnding.h"
#include "support/Lines.h"
#include "support/ProjectFixture.h"

namespace q7m {
namespace {

using testing::Lines;

// The expected refusal is this sentence, then the Lines text of two empty entries, then the
// finding as its own line.
constexpr std::string_view kRefusal = "Export self-check failed. main.c was not saved.";

// A print whose text holds one double quote: escaped, it still leaves the
// literal open, so the check finds the line.
const std::string kUnclosedPrint = "NO|a||0|OUT|1000|0;PRINT|say \"hi||1|OUT|1000|0";

// The two single-file commands and what each writes.
struct SingleFileCommand {
  // Used both as the suffix of each test's name and by PrintTo, so it must be a valid gtest name.
  const char* name;
  // The command under test; it works on the fixture's document and reports through that document's
  // window.
  void (*run)(Document&);
  // The only message expected after a successful write.
  const char* confirmation;
  // Turns the program text captured before the run into the exact content expected on disk.
  std::string (*file)(const std::string& program);
};

// Lets gtest show the parameter by its name instead of a byte dump of the struct.
void PrintTo(const SingleFileCommand& c, std::ostream* out) { *out << c.name; }

// The plain export is expected to write the program text unchanged, and the compressed one its
// compacted form.
std::string ProgramAsIs(const std::string& program) { return program; }
std::string ProgramCompressed(const std::string& program) { return LegacyCompressedFileText(program); }

class SingleFileExport : public testing::ProjectTest, public ::testing::WithParamInterface<SingleFileCommand> {
 protected:
  // The program text the command will build, and the window as it was
  // before, so that the command's own effects can be seen.
  std::string ProgramText() {
    // Built before clearing, so whatever this call leaves in the window is discarded as well.
    const std::string text = Q7MCProjectText(doc);
    window.messages.clear();
    window.refreshes = 0;
    return text;
  }

  // The 1-based number of the first line holding the text.
  static std::size_t LineNumberOf(const std::string& program, std::string_view text) {
    const std::size_t at = program.find(text);
    std::size_t number = 1;
    for (std::size_t i = 0; i < at; ++i) number += program[i] == '\n' ? 1 : 0;
    return number;
  }
};

TEST_P(SingleFileExport, AFindingRefusesTheExportBeforeAnyDialog) {
  Project({kUnclosedPrint});
  const std::string program = ProgramText();
  // The finding cites the program line holding the print's printf call, so the expected number
  // follows the generated text rather than a fixed value.
  const std::string finding =
      "Line " + std::to_string(LineNumberOf(program, "printf(")) + ": string quote is not closed.";

  GetParam().run(doc);

  // The check runs before the save dialog: no dialog opens and nothing lands in the folder.
  EXPECT_TRUE(window.dialogs.empty());
  EXPECT_EQ(window.messages, std::vector<std::string>{std::string(kRefusal) + Lines({"", ""}) + Lines({finding})});
  EXPECT_EQ(EntryCount(), 0u);
}

TEST_P(SingleFileExport, CancellingTheDialogWritesNothingButTheRungIsSavedAndReloaded) {
  // Two rungs with comments; the second is made current and gets an extra coil that exists only in
  // the edited elements and fields.
  Project({"NO|a||0|OUT|1000|0", "NO|b||0|OUT|1000|0"}, {"first", "second"});
  doc.CurrentRungIndex = 1;
  doc.LoadRungText(doc.Rungs[1]);
  doc.AddElement("COIL", "lamp", "", -1, "OUT", "1000", "0");
  doc.SelectedIndex = 1;
  window.FillFields("typed");
  // An empty answer stands for cancelling the save dialog.
  window.AnswerNextDialog(std::nullopt);

  GetParam().run(doc);

  EXPECT_EQ(window.dialogs, std::vector<std::string>{"save main.c"});
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(EntryCount(), 0u);
  // The coil added before the run is now part of the stored rung text, so the edit was saved even
  // though no file was written.
  EXPECT_EQ(doc.Rungs[1], "NO|b||0|OUT|1000|0;COIL|lamp||1|OUT|1000|0");
  EXPECT_EQ(doc.Elements, DecodeRungText(doc.Rungs[1]));
  EXPECT_EQ(doc.CurrentRungIndex, 1);
  // Reloading the rung clears the selection and leaves the fields as LoadRungText would after the
  // typed values.
  EXPECT_EQ(doc.SelectedIndex, -1);
  EXPECT_EQ(window.fields, testing::FakeServices::FieldsAfterLoadRungText("typed"));
  // The rung list is rebuilt with both rows, and the current rung is still selected.
  EXPECT_EQ(window.rungRows.size(), 2u);
  EXPECT_EQ(window.selectedRungRow, 1);
}

TEST_P(SingleFileExport, WritesTheFileAndConfirms) {
  doc.InitRung();
  const std::string program = ProgramText();
  const std::string path = Path("main.c");
  window.AnswerNextDialog(path);

  GetParam().run(doc);

  EXPECT_EQ(window.dialogs, std::vector<std::string>{"save main.c"});
  EXPECT_EQ(window.messages, std::vector<std::string>{GetParam().confirmation});
  EXPECT_EQ(Read(path), GetParam().file(program));
  EXPECT_EQ(EntryCount(), 1u) << "no temporary file is left behind";
}

TEST_P(SingleFileExport, AnExistingFileIsReplacedWhole) {
  doc.InitRung();
  const std::string program = ProgramText();
  // The old file is far longer than any new one, so a write that did not truncate would leave its
  // tail behind.
  const std::string path = Write("main.c", std::string(200000, 'x'));
  window.AnswerNextDialog(path);

  GetParam().run(doc);

  EXPECT_EQ(Read(path), GetParam().file(program));
}

TEST_P(SingleFileExport, AFileThatCannotBeWrittenIsReportedAndNotConfirmed) {
  doc.InitRung();
  // The parent folder does not exist, so the write has to fail.
  const std::string path = Path("missing folder/main.c");
  window.AnswerNextDialog(path);

  GetParam().run(doc);

  ASSERT_EQ(window.messages.size(), 1u);
  // Only the start of the message and the path inside it are fixed; the reason given after them is
  // left open.
  EXPECT_EQ(window.messages[0].rfind("The file was not exported.", 0), 0u) << window.messages[0];
  EXPECT_NE(window.messages[0].find(path), std::string::npos) << window.messages[0];
  // Nothing is left in the folder, not even a partial or temporary file.
  EXPECT_EQ(EntryCount(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commands, SingleFileExport, ::testing::Values(
  SingleFileCommand{"LegacyExport", &btnExport_Pressed, "Legacy export self-check passed.", &ProgramAsIs},
  SingleFileCommand{"LegacyCompressedExport", &ExportQ7MCButton_Pressed, "Legacy export completed.",
                    &ProgramCompressed}),
  [](const ::testing::TestParamInfo<SingleFileCommand>& info) { return std::string(info.param.name); });
// clang-format on

using CompressedFile = testing::ProjectTest;

TEST_F(CompressedFile, TheDefaultFirstRungCompacted) {
  doc.InitRung();
  const std::string file = LegacyCompressedFileText(Q7MCProjectText(doc));
  // The file is a comment line, a line ending, and then the whole program.
  const std::size_t lineEnd = file.find(kLineEnding);
  ASSERT_NE(lineEnd, std::string::npos);
  const std::string firstLine = file.substr(0, lineEnd);
  EXPECT_EQ(firstLine.rfind("//", 0), 0u);
  EXPECT_NE(firstLine.find("Q7M Ladder Editor"), std::string::npos);
  // Every blank and line break between tokens is dropped, and the program part ends without any
  // line ending.
  EXPECT_EQ(file.substr(lineEnd + kLineEnding.size()),
            "startButton_pin=13;stopButton_pin=14;motorRelay_pin=15;q7m_wait_time=10;q7m_logic_time=0;"
            "q7m_scan_time=0;q7m_tx=0;startButton=0;stopButton=0;motorRelay=0;make_input(startButton_pin);"
            "make_input(stopButton_pin);make_output(motorRelay_pin);while(1){q7m_tx=get_ticks(1);"
            "startButton=get_input(startButton_pin);stopButton=get_input(stopButton_pin);"
            "if(startButton==1&&stopButton==0){motorRelay=1;}else{motorRelay=0;}"
            "if(motorRelay==1){set_high(motorRelay_pin);}else{set_low(motorRelay_pin);}"
            "q7m_logic_time=get_ticks(1)-q7m_tx;wait(q7m_wait_time);q7m_scan_time=get_ticks(1)-q7m_tx;}");
}

TEST_F(CompressedFile, CallsKeepTheirBlankAndEveryCommentIsGone) {
  // An included file with a comment line and one statement; its statement should appear inline and
  // its comment not at all.
  const std::string include = Write("loop.txt", "  // from the file\n  x=1;\n");
  // One rung with a pre-loop function call, a contact, a function call and an include; the
  // expectations show that the last two both end up conditioned on the contact.
  Project({"PRELOOP_FUNC|init||0|OUT|1000|0;NO|a||0|OUT|1000|0;FUNC|pump||1|OUT|1000|0;"
           "INCLUDE_FILE|inc||1|OUT|" +
           include + "|0"},
          {"pump rung"});
  const std::string file = LegacyCompressedFileText(Q7MCProjectText(doc));
  const std::string second = file.substr(file.find(kLineEnding) + kLineEnding.size());
  // Calls keep the blank between call and function even though every other blank goes.
  EXPECT_NE(second.find("call function(\"init\");"), std::string::npos);
  EXPECT_NE(second.find("if(a==1){call function(\"pump\");}"), std::string::npos);
  EXPECT_NE(second.find("if(a==1){x=1;}"), std::string::npos);
  // No comment, generated heading, rung comment, include marker or line break survives in the
  // program part.
  for (const char* gone : {"//", "Generated", "RUNG", "pump rung", "Q7M_VERBATIM", "from the file", "\n", "\r"}) {
    EXPECT_EQ(second.find(gone), std::string::npos) << gone;
  }
  // The text ends with the loop's closing brace, with nothing after it.
  EXPECT_EQ(second.back(), '}');
}

}  // namespace
}  // namespace q7m
