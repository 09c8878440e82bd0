/*
 * Checks how a whole project is saved as text and read back. ProjectText first stores the edited
 * current rung. For each rung it then writes a "RUNG n" line, a "COMMENT|" line when the cleaned
 * comment is not blank, the rung text, and a blank line, each ended by the native line ending.
 * LoadProjectText accepts loose input and then loads rung 0 into the editor and the window.
 */
#include <gtest/gtest.h>

#include "model/Document.h"
#include "model/Kinds.h"
#include "model/LineEnding.h"
#include "support/FakeServices.h"

namespace q7m {
namespace {

// Expected text is built with the native line ending, so the tests hold on hosts that use either
// LF or CR LF.
const std::string NL(kLineEnding);

// The rung InitRung creates, with its three elements in groups 0 to 2.
constexpr const char* kDefaultRung =
    "NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;COIL|motorRelay|15|2|OUT|1000|0";

// Joins lines, each ended by the native line ending.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  // The closing "" in a list still gets its line ending, which produces each rung's blank line.
  for (const std::string& line : lines) text += line + NL;
  return text;
}

class ProjectTextTest : public ::testing::Test {
 protected:
  void SetUp() override { doc.InitRung(); }

  void Load(const std::string& text) { doc.LoadProjectText(text); }

  testing::FakeServices window;
  Document doc{window};
};

TEST_F(ProjectTextTest, DefaultFirstRungSavesAsThreeLines) {
  EXPECT_EQ(doc.ProjectText(), Lines({"RUNG 1", kDefaultRung, ""}));
  doc.RungComments[0] = "Start motor";
  EXPECT_EQ(doc.ProjectText(), Lines({"RUNG 1", "COMMENT|Start motor", kDefaultRung, ""}));
}

TEST_F(ProjectTextTest, ThreeRungsTheSecondWithACommentSaveAsTenLinesAndLoadBack) {
  doc.Rungs = {"NO|a||0|OUT|1000|0", "NO|b||0|OUT|1000|0", "NO|c||0|OUT|1000|0"};
  doc.RungComments = {"", "second", ""};
  // The editor must hold rung 0, because ProjectText first writes the edited elements back into
  // the current rung.
  doc.LoadRungText(doc.Rungs[0]);
  const std::string text = doc.ProjectText();
  EXPECT_EQ(text, Lines({"RUNG 1", "NO|a||0|OUT|1000|0", "", "RUNG 2", "COMMENT|second", "NO|b||0|OUT|1000|0", "",
                         "RUNG 3", "NO|c||0|OUT|1000|0", ""}));
  Document other(window);
  other.LoadProjectText(text);
  EXPECT_EQ(other.Rungs, doc.Rungs);
  EXPECT_EQ(other.RungComments, doc.RungComments);
}

TEST_F(ProjectTextTest, CommentsAreCleanedOntoOneLine) {
  doc.RungComments[0] = " two\r\nlines | here ";
  // The comment is cleaned before writing; a comment of blanks produces no COMMENT line at all.
  EXPECT_EQ(doc.ProjectText(), Lines({"RUNG 1", "COMMENT|two lines / here", kDefaultRung, ""}));
  doc.RungComments[0] = "    ";
  EXPECT_EQ(doc.ProjectText(), Lines({"RUNG 1", kDefaultRung, ""}));
}

TEST_F(ProjectTextTest, SavingWritesTheEditedCurrentRung) {
  doc.AddElement("TON", "t", "", -1, "OUT", "500", "0");
  // The added TON takes group 2, the next index after the contacts at 0 and 1.
  EXPECT_EQ(doc.ProjectText(), Lines({"RUNG 1", std::string(kDefaultRung) + ";TON|t||2|OUT|500|0", ""}));
  // Saving also updates the stored copy of the current rung.
  EXPECT_EQ(doc.Rungs[0], std::string(kDefaultRung) + ";TON|t||2|OUT|500|0");
}

TEST_F(ProjectTextTest, ALabelWithALineBreakStaysInItsRung) {
  doc.Elements[0].LabelText = "start\nbutton";
  // A preset holding a path with a CR LF inside.
  doc.Elements[2].PresetMS = "C:\\one\r\ntwo.txt";
  const std::string text = doc.ProjectText();
  Load(text);
  ASSERT_EQ(doc.Rungs.size(), 1u);
  ASSERT_EQ(doc.Elements.size(), 3u);
  // The line break became a blank when written, so the element stays in its rung instead of
  // splitting the file.
  EXPECT_EQ(doc.Elements[0].LabelText, "start button");
  EXPECT_EQ(doc.Elements[2].PresetMS, "C:\\one two.txt");
  // After one cleaning, saving again yields the same text.
  EXPECT_EQ(doc.ProjectText(), text);
}

TEST_F(ProjectTextTest, EmptyRungsAndTheirCommentsSurviveSaveAndLoad) {
  doc.Rungs = {"NO|a||0|OUT|1000|0", "", "NO|c||0|OUT|1000|0", ""};
  doc.RungComments = {"", "empty one", "", "last empty"};
  doc.LoadRungText(doc.Rungs[0]);
  const std::string text = doc.ProjectText();
  // An empty rung still writes an empty rung-text line followed by the blank separator, so its
  // place and comment survive.
  EXPECT_EQ(text, Lines({"RUNG 1", "NO|a||0|OUT|1000|0", "", "RUNG 2", "COMMENT|empty one", "", "", "RUNG 3",
                         "NO|c||0|OUT|1000|0", "", "RUNG 4", "COMMENT|last empty", "", ""}));
  Load(text);
  EXPECT_EQ(doc.Rungs, (std::vector<std::string>{"NO|a||0|OUT|1000|0", "", "NO|c||0|OUT|1000|0", ""}));
  EXPECT_EQ(doc.RungComments, (std::vector<std::string>{"", "empty one", "", "last empty"}));
}

// name is also used as the test name, so it must consist of letters, digits and underscores only.
struct LoadCase {
  const char* name;
  std::string text;
  std::vector<std::string> rungs;
  std::vector<std::string> comments;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadProjectTextTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadProjectTextTest, Reads) {
  testing::FakeServices window;
  Document doc(window);
  // The cases show the rules. Each line starting with "rung" in any case starts a rung, whatever
  // follows it. "COMMENT|" counts only with no blank before the pipe, and the last one wins. A
  // comment is dropped if it comes before any RUNG line or after that rung's text. Each other
  // non-blank line becomes a rung of its own. Input with no rung yields one empty rung.
  doc.LoadProjectText(GetParam().text);
  EXPECT_EQ(doc.Rungs, GetParam().rungs);
  EXPECT_EQ(doc.RungComments, GetParam().comments);
  EXPECT_EQ(doc.CurrentRungIndex, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadProjectTextTest,
    ::testing::Values(
        LoadCase{"Empty", "", {""}, {""}},
        LoadCase{"BlankLinesOnly", "\n  \n\t\n", {""}, {""}},
        LoadCase{"AllRungsEmpty", "RUNG 1\n\n\nRUNG 2\n\n\n", {"", ""}, {"", ""}},
        LoadCase{"RungLineBeforeAnyRungStart", "NO|a\nRUNG 2\nNO|b\n", {"NO|a", "NO|b"}, {"", ""}},
        LoadCase{"TwoRungLinesAfterOneStart", "RUNG 1\nCOMMENT|c\nNO|a\nNO|b\n",
                 {"NO|a", "NO|b"}, {"c", ""}},
        LoadCase{"CommentBeforeAnyRungStartIsDropped", "COMMENT|lost\nRUNG 1\nNO|a\n", {"NO|a"}, {""}},
        LoadCase{"CommentAfterARungLineIsDroppedByTheNextRungStart",
                 "RUNG 1\nNO|a\nCOMMENT|lost\nRUNG 2\nNO|b\nCOMMENT|lost too\n", {"NO|a", "NO|b"},
                 {"", ""}},
        LoadCase{"SecondCommentWins", "RUNG 1\nCOMMENT|one\nCOMMENT|two\nNO|a\n", {"NO|a"}, {"two"}},
        LoadCase{"RungNumbersAreIgnored", "RUNG 7\nNO|a\nRUNG 2\nNO|b\n", {"NO|a", "NO|b"}, {"", ""}},
        LoadCase{"LowerCaseKeywords", "rung 1\ncomment|x\nNO|a\nRungs\nNO|b\n", {"NO|a", "NO|b"},
                 {"x", ""}},
        LoadCase{"BlankBetweenCommentAndPipeMakesARungLine", "RUNG 1\nCOMMENT |x\n",
                 {"COMMENT |x"}, {""}},
        LoadCase{"MixedLineEndingsAndBlanks", "  RUNG 1 \r  NO|a  \r\n\r\nRUNG 2\nCOMMENT| c \r\nNO|b\n",
                 {"NO|a", "NO|b"}, {"", "c"}},
        LoadCase{"ByteOrderMark", "\xEF\xBB\xBFRUNG 1\nNO|a\n", {"NO|a"}, {""}},
        LoadCase{"EmptyRungBetweenRungsKeepsItsPlace",
                 "RUNG 1\nNO|a\n\nRUNG 2\nCOMMENT|gap\n\n\nRUNG 3\nNO|c\n\n",
                 {"NO|a", "", "NO|c"}, {"", "gap", ""}},
        LoadCase{"LegacyRungLine", "RUNG 1\n[a]--(b)\n", {"[a]--(b)"}, {""}},
        LoadCase{"SeparatorsOnly", "|||;;;|\n;;\n", {"|||;;;|", ";;"}, {"", ""}}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });
// clang-format on

TEST_F(ProjectTextTest, LoadingSetsTheEditorToTheFirstRung) {
  // Attaching lets the document fill the fake window's fields, rung rows and preview.
  window.Attach(doc);
  window.SetFieldText(Field::TimerPresetField, "typed");
  doc.SelectedIndex = 2;
  // Taken now, so that only refreshes caused by the load are counted.
  const int refreshes = window.refreshes;
  Load("RUNG 1\nCOMMENT|first\nNO|a|5|0|OUT|1000|0\nRUNG 2\nNO|b\n");
  EXPECT_EQ(doc.CurrentRungIndex, 0);
  EXPECT_EQ(doc.SelectedIndex, -1);
  ASSERT_EQ(doc.Elements.size(), 1u);
  EXPECT_EQ(doc.Elements[0].LabelText, "a");
  // Loading clears the typed timer preset and puts the first rung's comment into the comment
  // field.
  EXPECT_EQ(window.FieldText(Field::TimerPresetField), "");
  EXPECT_EQ(window.FieldText(Field::RungCommentField), "first");
  EXPECT_EQ(window.refreshes, refreshes + 1);
  // The current rung's row is marked with "* ", and a comment follows its number.
  EXPECT_EQ(window.rungRows, (std::vector<std::string>{"* Rung 1 - first", "Rung 2"}));
  EXPECT_EQ(window.selectedRungRow, 0);
  // rfind at position 0 tests that the preview starts with this text.
  EXPECT_EQ(window.previewText.rfind("Rung 1: first", 0), 0u) << window.previewText;
}

TEST_F(ProjectTextTest, VariedProjectRoundTripsByteForByte) {
  doc.Rungs.clear();
  doc.RungComments.clear();
  // Every kind, in one rung each, with odd values.
  std::string everyKind;
  for (const KindInfo& info : kKinds) {
    // Cleared for each kind, so each RungText call returns a single record that is then joined
    // into one rung.
    doc.Elements.clear();
    doc.AddElement(std::string(info.code), "tag " + std::string(info.code), "7", -1, "OUT", "C:\\dir\\file.txt", "20");
    if (!everyKind.empty()) everyKind += ";";
    everyKind += doc.RungText();
  }
  // Covers an empty rung, a legacy rung, a RESET output and an empty last rung.
  doc.Rungs = {"NO|first||0|OUT|1000|0", everyKind, "", "[/stop]--[start]--(motor)", "COIL|m|9|4|RESET|1000|0", ""};
  doc.RungComments = {"", "comment | with pipe", "empty\r\nwith comment", "legacy", "", ""};
  doc.CurrentRungIndex = 0;
  doc.LoadRungText(doc.Rungs[0]);

  const std::string first = doc.ProjectText();
  testing::FakeServices otherWindow;
  Document other(otherWindow);
  other.LoadProjectText(first);
  EXPECT_EQ(other.Rungs.size(), 6u);
  EXPECT_EQ(other.RungComments[1], "comment / with pipe");
  EXPECT_EQ(other.RungComments[2], "empty with comment");
  // Stored legacy text stays unchanged after loading, because only the current rung is decoded.
  EXPECT_EQ(other.Rungs[3], "[/stop]--[start]--(motor)");
  // After the first load has cleaned the comments, saving must reproduce the same bytes.
  EXPECT_EQ(other.ProjectText(), first);
}

TEST_F(ProjectTextTest, MalformedInputLoadsWithoutCrashing) {
  std::string binary;
  // A fixed mix of byte values, giving the same input on every run.
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>(i * 7919 % 256));
  Load(binary);
  EXPECT_FALSE(doc.Rungs.empty());
  // Even on garbage, every rung has its own comment slot.
  EXPECT_EQ(doc.Rungs.size(), doc.RungComments.size());

  const std::string megabyteLine(1 << 20, 'x');
  Load("RUNG 1\n" + megabyteLine + "\n");
  EXPECT_EQ(doc.Rungs, std::vector<std::string>{megabyteLine});

  std::string records;
  while (records.size() < (1u << 20)) records += "NO|a|1|99999999999999999999|OUT|1|1;";
  Load(records);
  EXPECT_EQ(doc.Elements.size(), records.size() / 36);

  // One record of empty fields: an element without kind or label.
  Load(std::string(1 << 20, '|'));
  // A run of pipes is one record with all fields empty, which still yields one element.
  ASSERT_EQ(doc.Elements.size(), 1u);
  EXPECT_EQ(doc.Elements[0].Kind, "");
  Load(std::string(1 << 20, ';'));
  // Separators alone make only blank records, which are skipped.
  EXPECT_TRUE(doc.Elements.empty());
  Load(std::string(1 << 20, '\n'));
  // Line breaks alone leave one empty rung.
  EXPECT_EQ(doc.Rungs, std::vector<std::string>{""});
}

}  // namespace
}  // namespace q7m
