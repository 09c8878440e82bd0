/*
 * Checks RungToQ7MBasic, which turns the text of one rung (elements separated by ';', fields by
 * '|'), a rung number and a comment into Q7M BASIC code. Every expected text starts with a banner
 * from Header. After it comes one group of lines per output element, each ending with an empty
 * line, or the NoOutput comment when no element writes code. The translation runs against a
 * Document bound to a FakeServices window, and one test checks the state that Document is left in
 * afterwards. Parametrised suites pin the whole group of each output kind and the single lines
 * that a preset, tag or mode decides. RungIncludeTest reads include files from a temporary folder.
 */
#include "codegen/basic/RungToQ7MBasic.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/Document.h"
#include "model/TextUtil.h"
#include "support/FakeServices.h"
#include "support/Lines.h"
#include "support/TempFolder.h"

namespace q7m {
namespace {

using testing::Code;

// Expected banner: a rule, the RUNG line with the number, a comment line only when commentLine is
// non-empty, and a closing rule. The comment is written as passed, so callers give it already
// cleaned, e.g. "a/b c" for the raw "  a|b\r\nc  ".
std::string Header(std::int64_t number, std::string_view commentLine = "") {
  std::string text =
      "    //==================================================\n    // RUNG " + std::to_string(number) + "\n";
  if (!commentLine.empty()) text += "    // " + std::string(commentLine) + "\n";
  text += "    //==================================================\n";
  return Code(text);
}

// Closing comment of a rung in which no element writes code; it follows the banner directly and
// ends with an empty line.
std::string NoOutput(std::int64_t number) {
  return Code("    // Rung " + std::to_string(number) + " has no output element.\n\n");
}

class RungToQ7MBasicTest : public ::testing::Test {
 protected:
  // The defaults are rung 1 with no comment, so most expected texts start with Header(1).
  std::string Translate(std::string_view rungText, std::int64_t number = 1, std::string_view comment = "") {
    return RungToQ7MBasic(doc, rungText, number, comment);
  }

  // Declared before doc because members are initialised in declaration order and doc is
  // constructed from window.
  testing::FakeServices window;
  Document doc{window};
};

// --- Worked examples --------------------------------------------------------

TEST_F(RungToQ7MBasicTest, AOneShotAndACoil) {
  // The NO contact gives the condition start==1 for both outputs. The one-shot sets pulse only
  // while start is 1 and pulse_prev is still 0, then stores the condition in pulse_prev, so pulse
  // is 1 for a single scan per rising edge. Its group comes before the coil's.
  EXPECT_EQ(Translate("NO|start||0|OUT|1000|0;ONE_SHOT|pulse||1|OUT|1000|0;COIL|motor||1|OUT|1000|0"),
            Header(1) + Code(R"~(
    if start==1&&pulse_prev==0 then
        pulse=1;
    else
        pulse=0;
    endif
    pulse_prev=start==1;

    if start==1 then
        motor=1;
    else
        motor=0;
    endif

)~"));
}

// The contact carries 5 and 50 in its third and last fields and is tested as start_db instead of
// start; the comment goes into the banner.
TEST_F(RungToQ7MBasicTest, ADebouncedStartAndACoilWithAComment) {
  EXPECT_EQ(Translate("NO|start|5|0|OUT|1000|50;COIL|motor|12|1|OUT|1000|0", 1, "Start the motor"),
            Header(1, "Start the motor") + Code(R"~(
    if start_db==1 then
        motor=1;
    else
        motor=0;
    endif

)~"));
}

// An analog input writes no code, so rung 2 gets only its banner and closing comment.
TEST_F(RungToQ7MBasicTest, AnAnalogReadingAloneHasNoOutput) {
  EXPECT_EQ(Translate("AIN|level|0|0|OUT|1000|0", 2), Header(2) + NoOutput(2));
}

// --- Every output block -----------------------------------------------------

// One output element after the contact "a" (rung condition a==1), and the
// lines of its group.
struct BlockCase {
  const char* name;
  // Rung text of one output element, appended after the contact "a".
  const char* element;
  // Expected code after the banner: the element's whole group, ending with its empty line.
  const char* code;
};

// Lets gtest name a failing case by its name field instead of printing the struct's bytes.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class BlockTemplateTest : public RungToQ7MBasicTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTemplateTest, WritesEveryLineOfTheGroup) {
  // The contact has 0 in its fourth field and every element has 1, so each group tests a==1.
  const std::string rung = std::string("NO|a||0|OUT|1000|0;") + GetParam().element;
  // A full comparison, so an extra or missing line anywhere in the group fails the case.
  EXPECT_EQ(Translate(rung), Header(1) + Code(GetParam().code));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OutputKinds, BlockTemplateTest, ::testing::Values(
    BlockCase{"TimerRestart", "TIMER_RESTART|t||1|OUT|1000|0", R"~(
    if a==1 then
        t_running=1;
        t_done=0;
        t_accum=0;
        t_start=getTicks(1);
    endif

)~"},
    BlockCase{"OnDelay", "TON|t||1|OUT| 250 |0", R"~(
    // TON timer: t
    if a==1 then
        if t_running==0 then
            t_running=1;
            t_start=getTicks(1);
        endif
        if getTicks(1)-t_start>=250 then
            t_done=1;
        endif
    else
        t_running=0;
        t_done=0;
    endif

)~"},
    BlockCase{"OffDelay", "TOF|t||1|OUT|300|0", R"~(
    // TOF timer: t
    if a==1 then
        t_done=1;
        t_running=0;
    else
        if t_running==0 then
            t_running=1;
            t_start=getTicks(1);
        endif
        if getTicks(1)-t_start>=300 then
            t_done=0;
        endif
    endif

)~"},
    BlockCase{"Pulse", "TP|t||1|OUT|400|0", R"~(
    // TP pulse timer: t
    if a==1 then
        if t_running==0 then
            t_running=1;
            t_done=1;
            t_start=getTicks(1);
        endif
    endif
    if t_running==1&&getTicks(1)-t_start>=400 then
        t_done=0;
        t_running=0;
    endif

)~"},
    BlockCase{"Retentive", "RTO|t||1|OUT|500|0", R"~(
    // RTO retentive timer: t
    if a==1 then
        if t_running==0 then
            t_running=1;
            t_start=getTicks(1);
        endif
        if t_accum+(getTicks(1)-t_start)>=500 then
            t_done=1;
        endif
    else
        if t_running==1 then
            t_accum=t_accum+(getTicks(1)-t_start);
        endif
        t_running=0;
    endif

)~"},
    BlockCase{"UpCounter", "CTU|c||1|OUT|5|0", R"~(
    if a==1&&c_prev==0 then
        c_count=c_count+1;
    endif
    if c_count>=5 then
        c_done=1;
    endif
    c_prev=a==1;

)~"},
    BlockCase{"DownCounter", "CTD|c||1|OUT|3|0", R"~(
    if c_count==0 then
        c_count=3;
    endif
    if a==1&&c_prev==0 then
        c_count=c_count-1;
    endif
    if c_count<=0 then
        c_done=1;
    else
        c_done=0;
    endif
    c_prev=a==1;

)~"},
    BlockCase{"CounterReset", "CTR_RESET|c||1|OUT|1000|0", R"~(
    if a==1 then
        c_count=0;
        c_done=0;
        c_prev=0;
    endif

)~"},
    BlockCase{"OneShot", "ONE_SHOT|p||1|OUT|1000|0", R"~(
    if a==1&&p_prev==0 then
        p=1;
    else
        p=0;
    endif
    p_prev=a==1;

)~"},
    BlockCase{"Sequencer", "SEQUENCER|seq||1|OUT|6|0", R"~(
    if a==1&&seq_prev==0 then
        seq_step=seq_step+1;
        if seq_step>=6 then
            seq_step=0;
        endif
    endif
    seq_prev=a==1;
    seq_done=0;
    if seq_step==6-1 then
        seq_done=1;
    endif

)~"},
    BlockCase{"SequencerReset", "SEQ_RESET|seq 1||1|OUT|1000|0", R"~(
    if a==1 then
        seq_1_step=0;
        seq_1_done=0;
        seq_1_prev=0;
    endif

)~"},
    BlockCase{"FunctionCall", "FUNC|3d print||1|OUT|1000|0", R"~(
    if a==1 then
        q7m_tmp=tag_3d_print();
    endif

)~"},
    BlockCase{"PrintText", "PRINT|Hello \"you\"||1|OUT|1000|0", R"~(
    if a==1 then
        print "Hello \"you\"";
    endif

)~"},
    BlockCase{"PrintNumber", "PRINT_DOUBLE|level||1|OUT|1000|0", R"~(
    if a==1 then
        print level;
    endif

)~"},
    BlockCase{"SetNumber", "SET_DBL|speed||1|OUT| 2.5 |0", R"~(
    if a==1 then
        speed=2.5;
    endif

)~"},
    BlockCase{"SetText", "SET_STRING|msg||1|OUT|C:\\dir|0", R"~(
    if a==1 then
        let msg$="C:\\dir";
    endif

)~"},
    BlockCase{"CoilOut", "COIL|m||1|OUT|1000|0", R"~(
    if a==1 then
        m=1;
    else
        m=0;
    endif

)~"},
    BlockCase{"CoilSet", "COIL|m||1|SET|1000|0", R"~(
    if a==1 then
        m=1;
    endif

)~"},
    BlockCase{"CoilReset", "COIL|m||1|RESET|1000|0", R"~(
    if a==1 then
        m=0;
    endif

)~"}));

// --- Values, names and modes ---------------------------------------------------

// The one statement or test line of a group that a value or a name decides.
struct ValueCase {
  const char* name;
  // The whole rung, with no contact before it, so the group's condition is the plain 1.
  const char* element;
  const char* line;  // a whole line of the group, with its indentation
};

// Names a failing case by its name field, as for BlockCase.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ValueTest : public RungToQ7MBasicTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueTest, WritesTheDerivedText) {
  // Only a substring check: the expected line plus a line ending must occur somewhere in the
  // output, which is printed on failure.
  const std::string code = Translate(GetParam().element);
  EXPECT_NE(code.find(Code(std::string(GetParam().line) + "\n")), std::string::npos) << code;
}

// A blank or all-blank timer preset gives 1000, a blank counter preset gives 10 and a blank
// sequencer count gives 4. A sequencer count of 1.9 or a word gives 2, while "07" and a timer
// preset word such as "later" are kept as typed. A tag with a leading digit gets tag_ and its
// blanks become underscores. Coil modes match in any letter case, and a blank mode or TOGGLE
// writes the else branch.
INSTANTIATE_TEST_SUITE_P(Values, ValueTest, ::testing::Values(
    ValueCase{"TimerBlankPreset", "TON|t||0|OUT||0", "        if getTicks(1)-t_start>=1000 then"},
    ValueCase{"TimerBlanksOnlyPreset", "TOF|t||0|OUT|   |0", "        if getTicks(1)-t_start>=1000 then"},
    ValueCase{"TimerZeroPreset", "TP|t||0|OUT|0|0", "    if t_running==1&&getTicks(1)-t_start>=0 then"},
    ValueCase{"TimerWordPreset", "RTO|t||0|OUT|later|0", "        if t_accum+(getTicks(1)-t_start)>=later then"},
    ValueCase{"UpCounterBlankPreset", "CTU|c||0|OUT||0", "    if c_count>=10 then"},
    ValueCase{"DownCounterBlankPreset", "CTD|c||0|OUT||0", "        c_count=10;"},
    ValueCase{"DownCounterNegativePreset", "CTD|c||0|OUT|-2|0", "        c_count=-2;"},
    ValueCase{"SequencerBlankCount", "SEQUENCER|s||0|OUT||0", "        if s_step>=4 then"},
    ValueCase{"SequencerBlankCountDone", "SEQUENCER|s||0|OUT||0", "    if s_step==4-1 then"},
    ValueCase{"SequencerCountOfEight", "SEQUENCER|s||0|OUT|8|0", "        if s_step>=8 then"},
    ValueCase{"SequencerCountOfEightDone", "SEQUENCER|s||0|OUT|8|0", "    if s_step==8-1 then"},
    ValueCase{"SequencerCountOfTwo", "SEQUENCER|s||0|OUT|2|0", "    if s_step==2-1 then"},
    ValueCase{"SequencerCountBelowTwo", "SEQUENCER|s||0|OUT|1.9|0", "        if s_step>=2 then"},
    ValueCase{"SequencerCountNotANumber", "SEQUENCER|s||0|OUT|many|0", "    if s_step==2-1 then"},
    ValueCase{"SequencerCountAsTyped", "SEQUENCER|s||0|OUT|07|0", "        if s_step>=07 then"},
    ValueCase{"TagWithDigitAndBlank", "TON|1 st||0|OUT|5|0", "        if getTicks(1)-tag_1_st_start>=5 then"},
    ValueCase{"BlankFunction", "FUNC|||0|OUT|1000|0", "        q7m_tmp=unnamed();"},
    ValueCase{"BlankPrint", "PRINT|||0|OUT|1000|0", "        print \"Q7M Ladder Print\";"},
    ValueCase{"PrintStringVariableAtEnd", "PRINT|msg$||0|OUT|1000|0", "        print msg$;"},
    ValueCase{"PrintStringVariableInFront", "PRINT|$msg||0|OUT|1000|0", "        print msg$;"},
    ValueCase{"PrintQuotedText", "PRINT|\"a\"b\"||0|OUT|1000|0", "        print \"a\"b\";"},
    ValueCase{"BlankPrintNumber", "PRINT_DOUBLE|||0|OUT|1000|0", "        print unnamed;"},
    ValueCase{"SetNumberBlank", "SET_DBL|x||0|OUT||0", "        x=0;"},
    ValueCase{"SetNumberExpression", "SET_DBL|x||0|OUT|x+1|0", "        x=x+1;"},
    ValueCase{"SetTextEmpty", "SET_STRING|s||0|OUT||0", "        let s$=\"\";"},
    ValueCase{"SetTextQuote", "SET_STRING|$s||0|OUT|say \"hi\"|0", "        let s$=\"say \\\"hi\\\"\";"},
    ValueCase{"SetTextBlankLabel", "SET_STRING|||0|OUT|x|0", "        let str$=\"x\";"},
    ValueCase{"CoilLowerCaseSet", "COIL|m||0|set|1000|0", "        m=1;\n    endif\n"},
    ValueCase{"CoilMixedCaseReset", "COIL|m||0|Reset|1000|0", "        m=0;\n    endif\n"},
    ValueCase{"CoilBlankMode", "COIL|m||0||1000|0", "    else\n        m=0;"},
    ValueCase{"CoilOtherMode", "COIL|m||0|TOGGLE|1000|0", "    else\n        m=0;"}));
// clang-format on

// A line break inside a stored text value becomes one blank, so the
// literal stays on its line.
TEST_F(RungToQ7MBasicTest, ALineBreakInATextValueBecomesABlank) {
  // Builds the rung from a stored element so that its value can hold both CR LF and a lone LF;
  // RungText then gives the text passed to the translator, and each break comes out as one blank.
  doc.Elements.clear();
  doc.AddElement("SET_STRING", "s", "", -1, "OUT", "one\r\ntwo\nthree", "0");
  const std::string code = Translate(doc.RungText());
  EXPECT_NE(code.find(Code("        let s$=\"one two three\";\n")), std::string::npos) << code;
}

// --- The frame ----------------------------------------------------------------

TEST_F(RungToQ7MBasicTest, ARungWithoutContactsTestsOne) {
  // Without contacts the condition is 1, in the if lines and in each prev assignment alike. The
  // groups come out as counter, one-shot, sequencer rather than in the element order one-shot,
  // sequencer, counter.
  EXPECT_EQ(Translate("ONE_SHOT|p||0|OUT|1000|0;SEQUENCER|s||0|OUT|4|0;CTU|c||0|OUT|2|0"), Header(1) + Code(R"~(
    if 1&&c_prev==0 then
        c_count=c_count+1;
    endif
    if c_count>=2 then
        c_done=1;
    endif
    c_prev=1;

    if 1&&p_prev==0 then
        p=1;
    else
        p=0;
    endif
    p_prev=1;

    if 1&&s_prev==0 then
        s_step=s_step+1;
        if s_step>=4 then
            s_step=0;
        endif
    endif
    s_prev=1;
    s_done=0;
    if s_step==4-1 then
        s_done=1;
    endif

)~"));
}

TEST_F(RungToQ7MBasicTest, GroupsAreJoinedInAscendingOrder) {
  const std::string code = Translate(
      "NO|a||5|OUT|1000|0;NO|b||0|OUT|1000|0;NO|c||2|OUT|1000|0;NC|d||0|OUT|1000|0;"
      "COIL|q||6|SET|1000|0");
  // Contacts b and d share 0 in their fourth field and are joined with ||, and the groups 0, 2 and
  // 5 are joined with && in ascending order. The NC contact tests d==0, and the SET coil writes no
  // else branch.
  EXPECT_EQ(code, Header(1) + Code(R"~(
    if (b==1||d==0)&&c==1&&a==1 then
        q=1;
    endif

)~"));
}

TEST_F(RungToQ7MBasicTest, TheConditionIsInsertedUnchangedAfterPrev) {
  const std::string code =
      Translate("NO|a||0|OUT|1000|0;NO|b||0|OUT|1000|0;NO|c||1|OUT|1000|0;ONE_SHOT|p||2|OUT|1000|0");
  // The prev line receives the condition text as built, parentheses included: (a==1||b==1)&&c==1.
  EXPECT_NE(code.find(Code("    p_prev=(a==1||b==1)&&c==1;\n\n")), std::string::npos) << code;
}

TEST_F(RungToQ7MBasicTest, ContactsOfEveryKindMakeTheCondition) {
  const std::string code = Translate(
      "EDGE_RISE|r||0|OUT|1000|0;TIMER_NO|t||1|OUT|1000|0;SEQ_STEP|s||2|OUT|3|0;GTE|v||3|OUT|2.5|0;"
      "COIL|q||4|SET|1000|0");
  // Each contact kind writes its own test: the rising edge compares r with r_last, the timer
  // contact tests t_done, the step contact compares s_step with its value 3 and GTE compares v
  // with 2.5.
  EXPECT_NE(code.find(Code("    if (r==1&&r_last==0)&&t_done==1&&s_step==3&&v>=2.5 then\n")), std::string::npos)
      << code;
}

TEST_F(RungToQ7MBasicTest, BlocksFollowTheOrderOfKindsNotOfElements) {
  const std::string code = Translate(
      "COIL|m||0|SET|1000|0;PRINT|hi||0|OUT|1000|0;CTR_RESET|c||0|OUT|1000|0;CTU|c||0|OUT|1|0;"
      "TON|t2||0|OUT|1|0;TON|t1||0|OUT|1|0");
  const std::size_t ctu = code.find("c_count=c_count+1;");
  const std::size_t reset = code.find("c_count=0;");
  const std::size_t second = code.find("// TON timer: t2");
  const std::size_t first = code.find("// TON timer: t1");
  const std::size_t print = code.find("print \"hi\";");
  const std::size_t coil = code.find("m=1;");
  ASSERT_NE(coil, std::string::npos);
  // TON t2 stays before t1 as in the elements, and the blocks then run timers, counter, counter
  // reset, print, coil, whatever the element order.
  EXPECT_LT(second, first);
  EXPECT_LT(first, ctu);
  EXPECT_LT(ctu, reset);
  EXPECT_LT(reset, print);
  EXPECT_LT(print, coil);
}

TEST_F(RungToQ7MBasicTest, TwoElementsWithTheSameTagGiveTwoGroups) {
  // The same tag twice gives two separate groups in element order, not one merged block.
  const std::string code = Translate("COIL|m||0|SET|1000|0;COIL|m||0|RESET|1000|0");
  EXPECT_EQ(code, Header(1) + Code(R"~(
    if 1 then
        m=1;
    endif

    if 1 then
        m=0;
    endif

)~"));
}

TEST_F(RungToQ7MBasicTest, TheCommentLineIsCleaned) {
  // The comment is trimmed, '|' is replaced by '/' and CR LF by one blank; empty rung text still
  // yields the banner and the closing comment.
  EXPECT_EQ(Translate("", 1, "  a|b\r\nc  "), Header(1, "a/b c") + NoOutput(1));
  // A comment of blanks alone leaves out the comment line.
  EXPECT_EQ(Translate("", 1, "   "), Header(1) + NoOutput(1));
}

TEST_F(RungToQ7MBasicTest, TheRungNumberStandsInTheHeaderAndTheClosingComment) {
  // Contacts alone write nothing, so rung 3 ends with its closing comment.
  EXPECT_EQ(Translate("NO|a||0|OUT|1000|0;NC|b||1|OUT|1000|0", 3), Header(3) + NoOutput(3));
  // A number beyond 32 bits is written in full in both places.
  EXPECT_EQ(Translate("", 1234567890123), Header(1234567890123) + NoOutput(1234567890123));
}

TEST_F(RungToQ7MBasicTest, ElementsOutsideTheRungCodeLeaveTheClosingComment) {
  // None of these kinds, nor an unknown kind, writes rung code.
  EXPECT_EQ(Translate("PRELOOP_FUNC|init||0|OUT|1000|0;INCLUDE_PRELOOP_FILE|x||0|OUT|/none|0;"
                      "AIN|lvl|1|0|OUT|1000|0;TEMP|t|4|0|OUT|1000|0;WHATEVER|w||0|OUT|1000|0",
                      2),
            Header(2) + NoOutput(2));
}

TEST_F(RungToQ7MBasicTest, LeavesTheTranslatedRungLoaded) {
  // Start with a rung, a selected element and unapplied text in two fields, and remember how many
  // redraws were requested.
  doc.InitRung();
  doc.SelectedIndex = 1;
  window.SetFieldText(Field::LabelField, "typed");
  window.SetFieldText(Field::RungCommentField, "kept");
  const int redraws = window.redrawRequests;
  Translate("TON|t||0|OUT|5|0;coil|m||1|set|1000|0", 7);
  // Translation loads the rung's elements into the document, with kind and mode upper-cased from
  // "coil" and "set".
  ASSERT_EQ(doc.Elements.size(), 2u);
  EXPECT_EQ(doc.Elements[1].Kind, "COIL");
  EXPECT_EQ(doc.Elements[1].CoilMode, "SET");
  // The selection is cleared and the first rung is current. The label field is emptied while the
  // rung comment field keeps its text, exactly one redraw is requested and no rung is added.
  EXPECT_EQ(doc.SelectedIndex, -1);
  EXPECT_EQ(doc.CurrentRungIndex, 0);
  EXPECT_EQ(window.FieldText(Field::LabelField), "");
  EXPECT_EQ(window.FieldText(Field::RungCommentField), "kept");
  EXPECT_EQ(window.redrawRequests, redraws + 1);
  EXPECT_EQ(doc.Rungs.size(), 1u);
}

// --- Include files ------------------------------------------------------------

class RungIncludeTest : public testing::TempFolderTest {
 protected:
  std::string Translate(const std::string& path) {
    // Contact a, then an include element whose label does not appear in the code; the file path is
    // stored as its value and RungText builds the rung text.
    doc.Elements.clear();
    doc.AddElement("NO", "a", "", -1, "OUT", "1000", "0");
    doc.AddElement("INCLUDE_FILE", "ignored title", "", -1, "OUT", path, "0");
    return RungToQ7MBasic(doc, doc.RungText(), 1, "");
  }

  testing::FakeServices window;
  // Declared after window for the same construction order as in the fixture above.
  Document doc{window};
};

// The group written when the include text is empty or white space alone: a comment line inside the
// if block.
const std::string kUnreadable = Code(R"~(
    if a==1 then
        // Include file was empty or could not be read.
    endif

)~");

TEST_F(RungIncludeTest, AFileOfTwoLinesStandsAtColumnZero) {
  // File lines go in at column zero with their own indentation. CR LF and LF each end a line, and
  // the final break leaves an empty line before endif.
  EXPECT_EQ(Translate(Write("inc.txt", "x=1;\r\n  y=2;\n")), Header(1) + Code(R"~(
    if a==1 then
x=1;
  y=2;

    endif

)~"));
}

TEST_F(RungIncludeTest, AFileWithoutAFinalLineBreakGetsNoEmptyLine) {
  // Two CRs give an empty line between, and with no final break endif follows the last line
  // directly.
  EXPECT_EQ(Translate(Write("inc.txt", "x=1;\r\rz=3;")), Header(1) + Code(R"~(
    if a==1 then
x=1;

z=3;
    endif

)~"));
}

TEST_F(RungIncludeTest, BlankMissingAndWhiteSpaceFilesGiveTheCommentLine) {
  EXPECT_EQ(Translate(""), Header(1) + kUnreadable);
  EXPECT_EQ(Translate("   "), Header(1) + kUnreadable);
  EXPECT_EQ(Translate(Path("missing.txt")), Header(1) + kUnreadable);
  EXPECT_EQ(Translate(Write("blank.txt", " \r\n\t\n")), Header(1) + kUnreadable);
  // A folder path yields the comment as well.
  EXPECT_EQ(Translate(dir.string()), Header(1) + kUnreadable);
}

TEST_F(RungIncludeTest, ThePathIsTrimmedAndTheFileReadAtEveryTranslation) {
  const std::string path = Write("inc.txt", "first;\n");
  // Blanks around the path are trimmed before the file is read.
  EXPECT_NE(Translate("  " + path + "  ").find(Code("first;\n")), std::string::npos);
  Write("inc.txt", "second;\n");
  // The file is read again at each translation, so the rewritten text shows.
  EXPECT_NE(Translate(path).find(Code("second;\n")), std::string::npos);
}

}  // namespace
}  // namespace q7m
