/*
 * Checks how a single rung is written and read as text. RungText joins elements into records
 * separated by ";", with fields separated by "|". It replaces separators and line breaks inside
 * fields so a rung stays on one line of the project file. DecodeRungText and LoadRungText read
 * records back with defaults for missing fields, or read the older bracket form when the text has
 * no pipe. SaveCurrentRung and EnsureRungCommentsMatchRungs keep Rungs and RungComments in step.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/Document.h"
#include "support/FakeServices.h"

namespace q7m {
namespace {

constexpr const char* kDefaultRung =
    "NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;COIL|motorRelay|15|2|OUT|1000|0";

class RungTextTest : public ::testing::Test {
 protected:
  std::string Field(Field f) const { return window.FieldText(f); }

  testing::FakeServices window;
  Document doc{window};
};

TEST_F(RungTextTest, InitRungBuildsTheDefaultFirstRung) {
  // Typed values placed in the fields first show which ones InitRung resets.
  window.SetFieldText(Field::LabelField, "typed");
  window.SetFieldText(Field::GPIOField, "9");
  window.SetFieldText(Field::RungCommentField, "old");
  doc.InitRung();
  EXPECT_EQ(doc.Rungs, std::vector<std::string>{kDefaultRung});
  EXPECT_EQ(doc.RungComments, std::vector<std::string>{""});
  EXPECT_EQ(doc.CurrentRungIndex, 0);
  EXPECT_EQ(doc.SelectedIndex, -1);
  ASSERT_EQ(doc.Elements.size(), 3u);
  EXPECT_EQ(doc.Elements[2], (LadderElement{"COIL", "motorRelay", "15", 2, "OUT", "1000", "0"}));
  EXPECT_EQ(Field(Field::LabelField), "");
  EXPECT_EQ(Field(Field::RungCommentField), "");
  // InitRung does not reset the other fields.
  EXPECT_EQ(Field(Field::GPIOField), "9");
  EXPECT_EQ(Field(Field::TimerPresetField), "1000");
  // InitRung refreshes the window once and asks for one redraw.
  EXPECT_EQ(window.refreshes, 1);
  EXPECT_EQ(window.redrawRequests, 1);
}

// A document that never ran InitRung holds no elements.
TEST_F(RungTextTest, RungTextOfAnEmptyRungIsEmpty) { EXPECT_EQ(doc.RungText(), ""); }

TEST_F(RungTextTest, SeparatorsInsideFieldsAreReplaced) {
  doc.AddElement("SET_STRING", "a|b;c", "1|2;3", 4, "OUT", "x|y;z", "0");
  // In label and pin, "|" and ";" become "_". In the preset they become "/" and "," instead.
  EXPECT_EQ(doc.RungText(), "SET_STRING|a_b_c|1_2_3|4|OUT|x/y,z|0");
  doc.LoadRungText(doc.RungText());
  // Reading the text back gives the replaced values, not the originals.
  EXPECT_EQ(doc.Elements[0], (LadderElement{"SET_STRING", "a_b_c", "1_2_3", 4, "OUT", "x/y,z", "0"}));
}

// A line break pasted into a field must not split the rung text, which is
// one line of the project file.
TEST_F(RungTextTest, LineBreaksInsideFieldsBecomeBlanks) {
  doc.AddElement("PRINT", "two\r\nlines\rand\nmore", "1\n2", 0, "OUT", "a\n\rb", "0");
  // A CR LF pair becomes one blank and each lone CR or LF becomes one, so "a\n\rb" gets two.
  EXPECT_EQ(doc.RungText(), "PRINT|two lines and more|1 2|0|OUT|a  b|0");
  doc.AddElement("SET_STRING", "x|\ny", "", 1, "OUT", "p;\r\nq|", "0");
  // Separator and line break replacements combine: "x|\ny" gives "x_ y" and "p;\r\nq|" gives "p,
  // q/".
  EXPECT_EQ(doc.RungText(), "PRINT|two lines and more|1 2|0|OUT|a  b|0;SET_STRING|x_ y||1|OUT|p, q/|0");
}

TEST_F(RungTextTest, LoadRungTextResetsFieldsSelectionAndRedraws) {
  // Every field is filled so that any reset shows up.
  for (int i = 0; i < kFieldCount; ++i) window.fields[i] = "typed";
  doc.InitRung();
  doc.SelectedIndex = 1;
  const int redraws = window.redrawRequests;
  doc.LoadRungText("");
  EXPECT_TRUE(doc.Elements.empty());
  EXPECT_EQ(doc.SelectedIndex, -1);
  EXPECT_EQ(Field(Field::LabelField), "");
  EXPECT_EQ(Field(Field::GPIOField), "");
  EXPECT_EQ(Field(Field::TimerPresetField), "");
  // The numeric fields reset to "0" rather than to empty.
  EXPECT_EQ(Field(Field::AnalogChannelField), "0");
  EXPECT_EQ(Field(Field::TempSensorField), "0");
  EXPECT_EQ(Field(Field::DebounceField), "0");
  EXPECT_EQ(Field(Field::RungCommentField), "");  // set by InitRung, untouched since
  EXPECT_EQ(window.redrawRequests, redraws + 1);
  // The rung list and the stored rungs are not touched.
  EXPECT_EQ(doc.Rungs, std::vector<std::string>{kDefaultRung});
}

TEST_F(RungTextTest, LoadRungTextLeavesTheCommentFieldAlone) {
  window.SetFieldText(Field::RungCommentField, "keep me");
  // LoadRungText never touches the comment field, even when it loads elements.
  doc.LoadRungText("NO|a");
  EXPECT_EQ(Field(Field::RungCommentField), "keep me");
}

struct DecodeCase {
  const char* name;
  const char* text;
  std::vector<LadderElement> elements;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeRungTextTest : public ::testing::TestWithParam<DecodeCase> {};

// The cases show the rules. Blank records are skipped, and so is a kind-only record among others.
// Missing fields default to no pin, the next group, "OUT", "1000" and "0". Fields are trimmed, and
// kind and mode are upper-cased. A group reading below zero means "next": "-2.5" gives 3 after a
// 2, while "-0.5" truncates to 0 and stays. Text with no pipe uses the bracket form: [x] is NO,
// [/x] is NC and (x) is COIL, and unknown tokens are ignored.
TEST_P(DecodeRungTextTest, Decodes) { EXPECT_EQ(DecodeRungText(GetParam().text), GetParam().elements); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeRungTextTest,
    ::testing::Values(
        DecodeCase{"Empty", "", {}},
        DecodeCase{"Blanks", "    ", {}},
        DecodeCase{"DoubleDash", "--", {}},
        DecodeCase{"BlankRecordsAndTrailingSeparator",
                   "NO|a|1|0|OUT|1000|0;   ;COIL|b|2|1|OUT|1000|0;",
                   {{"NO", "a", "1", 0, "OUT", "1000", "0"}, {"COIL", "b", "2", 1, "OUT", "1000", "0"}}},
        DecodeCase{"KindOnlyRecordAmongOthersIsSkipped", "NO|a;NC;COIL|b",
                   {{"NO", "a", "", 0, "OUT", "1000", "0"}, {"COIL", "b", "", 1, "OUT", "1000", "0"}}},
        DecodeCase{"KindOnlyRecordAloneIsLegacyAndIgnored", "NC", {}},
        DecodeCase{"TwoFieldsTakeDefaults", "NO|start",
                   {{"NO", "start", "", 0, "OUT", "1000", "0"}}},
        DecodeCase{"TrimsAndUpperCases", " coil | Motor | 5 | 3 | set | 250 | 0 ",
                   {{"COIL", "Motor", "5", 3, "SET", "250", "0"}}},
        DecodeCase{"ExtraFieldsIgnored", "NO|a|1|0|OUT|1000|0|extra|more",
                   {{"NO", "a", "1", 0, "OUT", "1000", "0"}}},
        DecodeCase{"FractionalGroups", "NO|a||2.9;NO|b||-2.5;NO|c||-0.5",
                   {{"NO", "a", "", 2, "OUT", "1000", "0"},
                    {"NO", "b", "", 3, "OUT", "1000", "0"},
                    {"NO", "c", "", 0, "OUT", "1000", "0"}}},
        DecodeCase{"CoilThenContactWithoutGroupsShareZero", "COIL|m;NO|a",
                   {{"COIL", "m", "", 0, "OUT", "1000", "0"}, {"NO", "a", "", 0, "OUT", "1000", "0"}}},
        DecodeCase{"GapsAndRepeatsStay", "NO|a||5;NO|b||5;NO|c",
                   {{"NO", "a", "", 5, "OUT", "1000", "0"},
                    {"NO", "b", "", 5, "OUT", "1000", "0"},
                    {"NO", "c", "", 6, "OUT", "1000", "0"}}},
        DecodeCase{"HugeGroupSaturates", "NO|a||99999999999999999999;NC|b",
                   {{"NO", "a", "", INT64_MAX, "OUT", "1000", "0"},
                    {"NC", "b", "", INT64_MAX, "OUT", "1000", "0"}}},
        DecodeCase{"PipeAnywhereMeansRecords", "[a|b]--(m)",
                   {{"[A", "b]--(m)", "", 0, "OUT", "1000", "0"}}},
        DecodeCase{"Legacy", "[/stop]--[start]--(motor)",
                   {{"NC", "stop", "", 0, "OUT", "1000", "0"},
                    {"NO", "start", "", 1, "OUT", "1000", "0"},
                    {"COIL", "motor", "", 2, "OUT", "1000", "0"}}},
        DecodeCase{"LegacyOnlyFirstClosingBracketIsRemoved", "[a]b]",
                   {{"NO", "ab]", "", 0, "OUT", "1000", "0"}}},
        DecodeCase{"LegacyEmptyName", "[]", {{"NO", "", "", 0, "OUT", "1000", "0"}}},
        DecodeCase{"LegacyUnknownTokensIgnored", "{x}--word-- [ a ] ",
                   {{"NO", "a", "", 0, "OUT", "1000", "0"}}}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });
// clang-format on

// The records as both the model and the preview read them: views of the
// fields as they stand, the count of all of them, and no records that name no
// element.
TEST(ForEachRungRecord, HandsOutTheFieldsOfEveryRecordWithTwoOrMore) {
  using Read = std::pair<std::vector<std::string>, std::size_t>;
  std::vector<Read> reads;
  const std::string text = " ; NO| a |;NC;||;COIL|m|1|2|set|5|0|x|y;\t";
  // The callback gets seven field views, untrimmed and padded with empty views, plus the count of
  // all fields, extras included. A record with fewer than two fields is never handed out.
  ForEachRungRecord(text, [&](const RungRecordFields& fields, std::size_t count) {
    reads.emplace_back(std::vector<std::string>(fields.begin(), fields.end()), count);
  });
  // "NO| a |" has three fields and "||" has three empty ones; " ", "NC" and the tab are skipped.
  const std::vector<Read> expected = {
      {{"NO", " a ", "", "", "", "", ""}, 3},
      {{"", "", "", "", "", "", ""}, 3},
      {{"COIL", "m", "1", "2", "set", "5", "0"}, 9},
  };
  EXPECT_EQ(reads, expected);
}

TEST_F(RungTextTest, ReadingALegacyRungWritesItBackAsRecords) {
  doc.LoadRungText("[/stop]--[start]--(motor)");
  // Legacy text read into the editor is written back in the record form, with ascending groups.
  EXPECT_EQ(doc.RungText(), "NC|stop||0|OUT|1000|0;NO|start||1|OUT|1000|0;COIL|motor||2|OUT|1000|0");
}

TEST_F(RungTextTest, SaveCurrentRungPadsComments) {
  doc.Rungs = {"", "", ""};
  doc.RungComments = {"first"};
  doc.CurrentRungIndex = 1;
  doc.AddElement("NO", "a", "", -1, "OUT", "1000", "0");
  // The current rung goes into slot 1, and the comments are padded with "" up to the number of
  // rungs.
  doc.SaveCurrentRung();
  EXPECT_EQ(doc.Rungs, (std::vector<std::string>{"", "NO|a||0|OUT|1000|0", ""}));
  EXPECT_EQ(doc.RungComments, (std::vector<std::string>{"first", "", ""}));
}

TEST_F(RungTextTest, SaveCurrentRungOutsideTheRungsDoesNothing) {
  doc.Rungs = {"x"};
  doc.RungComments = {};
  doc.CurrentRungIndex = -1;
  doc.SaveCurrentRung();
  doc.CurrentRungIndex = 1;
  // An index of -1 or one past the end changes nothing; not even the comments are padded.
  doc.SaveCurrentRung();
  EXPECT_EQ(doc.Rungs, std::vector<std::string>{"x"});
  EXPECT_TRUE(doc.RungComments.empty());
}

TEST_F(RungTextTest, EnsureRungCommentsNeverRemoves) {
  doc.Rungs = {"a"};
  doc.RungComments = {"1", "2"};
  // Extra comments are kept; the list is only ever lengthened.
  doc.EnsureRungCommentsMatchRungs();
  EXPECT_EQ(doc.RungComments.size(), 2u);
}

TEST_F(RungTextTest, DecodingAHugeRungIsLinear) {
  std::string text;
  // 200000 records with no groups, which therefore get the groups 0 to 199999.
  for (int i = 0; i < 200000; ++i) text += "NO|in" + std::to_string(i) + ";";
  const std::vector<LadderElement> elements = DecodeRungText(text);
  ASSERT_EQ(elements.size(), 200000u);
  // Only size and last group are asserted; the test's run time is what shows how decoding scales.
  EXPECT_EQ(elements.back().GroupIndex, 199999);
}

}  // namespace
}  // namespace q7m
