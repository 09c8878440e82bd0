/*
 * Checks RungToQ7MC, which turns one rung's text into a commented C block that starts with a
 * banner header. The rung text holds records split by ';' and fields split by '|'. Each fixture
 * builds a Document on a FakeServices window, and Translate passes that document to the
 * translator. Expected text is put together from Header, NoOutput and Code. The suites cover
 * worked examples, every block template, defaults derived from blank or odd values, coil modes,
 * the frame's ordering and formatting, the effects on the document and window, and include files
 * read from a temporary folder.
 */
#include "codegen/c/RungToQ7MC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "model/Document.h"
#include "model/LineEnding.h"
#include "model/TextUtil.h"
#include "support/FakeServices.h"
#include "support/Lines.h"
#include "support/TempFolder.h"

namespace q7m {
namespace {

// Expected code is written with "\n" line ends and four blanks per level.
using testing::Code;

// Builds the banner the translator writes before any block, indented one level. The comment line
// appears only when commentLine is non-empty. The whole text goes through Code so its "\n" breaks
// compare equal to the translator's line endings.
std::string Header(std::int64_t number, std::string_view commentLine = "") {
  std::string text =
      "    //==================================================\n    // RUNG " + std::to_string(number) + "\n";
  if (!commentLine.empty()) text += "    // " + std::string(commentLine) + "\n";
  text +=
      "    // Parallel contacts in the same branch group are ORed. Edge contacts are true for one scan.\n"
      "    //==================================================\n";
  return Code(text);
}

// The note line plus one empty line. It closes a rung whose records give no block, and it carries
// the same number as the header.
std::string NoOutput(std::int64_t number) {
  return Code("    // Rung " + std::to_string(number) + " has no coil, timer, or counter output.\n\n");
}

class RungToQ7MCTest : public ::testing::Test {
 protected:
  // Defaults to rung number 1 with no comment, which is why most expectations start with Header(1)
  // and no comment line.
  std::string Translate(std::string_view rungText, std::int64_t number = 1, std::string_view comment = "") {
    return RungToQ7MC(doc, rungText, number, comment);
  }

  // Declared before doc on purpose: members are built in declaration order, and doc is constructed
  // from a reference to window, so swapping the two lines would hand doc an unbuilt window.
  testing::FakeServices window;
  Document doc{window};
};

// --- Worked examples --------------------------------------------------------

TEST_F(RungToQ7MCTest, TheDefaultFirstRung) {
  // InitRung fills Rungs[0] with the default rung. Its NO start contact and NC stop contact give
  // the condition startButton==1&&stopButton==0 driving motorRelay.
  doc.InitRung();
  EXPECT_EQ(Translate(doc.Rungs[0]), Header(1) + Code(R"~(
    if(startButton==1&&stopButton==0){
        motorRelay=1;
    }else{
        motorRelay=0;
    }

)~"));
}

// The label "pump delay" becomes the tag pump_delay, with the blank turned into an underscore.
// When in1 drops, both running and done are cleared, so the timer starts over on the next rising
// condition.
TEST_F(RungToQ7MCTest, AnOnDelayTimer) {
  EXPECT_EQ(Translate("NO|in1||0|OUT|1000|0;TON|pump delay||1|OUT|2500|0"), Header(1) + Code(R"~(
    // TON timer: pump_delay preset 2500 ms
    if(in1==1){
        if(pump_delay_running==0){
            pump_delay_running=1;
            pump_delay_start=get_ticks(1);
        }
        if(get_ticks(1)-pump_delay_start>=2500){
            pump_delay_done=1;
        }
    }else{
        pump_delay_running=0;
        pump_delay_done=0;
    }

)~"));
}

// The contacts sit in groups 0 and 1, so they are ANDed. Done rises with the condition and falls
// after 500 ms. Running clears only after that time has passed and the repeated condition, tested
// as (...)==0, is false, so a held input cannot retrigger the pulse.
TEST_F(RungToQ7MCTest, APulseTimer) {
  EXPECT_EQ(Translate("NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;"
                      "TP|lamp pulse||2|OUT|500|0"),
            Header(1) + Code(R"~(
    // TP pulse timer: lamp_pulse pulse 500 ms
    if(startButton==1&&stopButton==0){
        if(lamp_pulse_running==0){
            lamp_pulse_running=1;
            lamp_pulse_done=1;
            lamp_pulse_start=get_ticks(1);
        }
    }
    if(lamp_pulse_running==1&&get_ticks(1)-lamp_pulse_start>=500){
        lamp_pulse_done=0;
        if((startButton==1&&stopButton==0)==0){
            lamp_pulse_running=0;
        }
    }

)~"));
}

// The blank preset falls back to 1000 ms. When the condition drops, elapsed time is added into
// fan_run_accum, and done is never cleared in this block, so time builds up across separate on
// periods.
TEST_F(RungToQ7MCTest, ARetentiveTimerWithABlankPreset) {
  EXPECT_EQ(Translate("NO|in1||0|OUT|1000|0;RTO|fan run||1|OUT||0"), Header(1) + Code(R"~(
    // RTO retentive timer: fan_run preset 1000 ms
    if(in1==1){
        if(fan_run_running==0){
            fan_run_running=1;
            fan_run_start=get_ticks(1);
        }
        if(fan_run_accum+(get_ticks(1)-fan_run_start)>=1000){
            fan_run_done=1;
        }
    }else{
        if(fan_run_running==1){
            fan_run_accum=fan_run_accum+(get_ticks(1)-fan_run_start);
        }
        fan_run_running=0;
    }

)~"));
}

// The blank preset falls back to 10. box_count_prev holds last scan's condition, so the count
// rises once per rising edge, not once per scan.
TEST_F(RungToQ7MCTest, AnUpCounterWithABlankPreset) {
  EXPECT_EQ(Translate("NO|start||0|OUT|1000|0;CTU|box count||1|OUT||0"), Header(1) + Code(R"~(
    // CTU counter: box_count preset 10
    if(start==1){
        if(box_count_prev==0){
            box_count_count=box_count_count+1;
        }
        box_count_prev=1;
    }else{
        box_count_prev=0;
    }
    if(box_count_count>=10){
        box_count_done=1;
    }else{
        box_count_done=0;
    }

)~"));
}

// The step wraps to 0 when it reaches the count, and done is set on the last step. With 3 the
// steps run 0, 1, 2, 0, and done is 1 only while seq1_step is 2.
TEST_F(RungToQ7MCTest, ASequencer) {
  EXPECT_EQ(Translate("NO|start||0|OUT|1000|0;SEQUENCER|seq1||1|OUT|3|0"), Header(1) + Code(R"~(
    // PLC sequencer: seq1 steps 3
    if(start==1){
        if(seq1_prev==0){
            seq1_step=seq1_step+1;
            if(seq1_step>=3){
                seq1_step=0;
            }
        }
        seq1_prev=1;
    }else{
        seq1_prev=0;
    }
    if(seq1_step==3-1){
        seq1_done=1;
    }else{
        seq1_done=0;
    }

)~"));
}

// Based on TempFolderTest so the include tests can use Write, Path and dir for real files on disk.
class RungIncludeTest : public testing::TempFolderTest {
 protected:
  std::string Translate(std::string_view rungText) { return RungToQ7MC(doc, rungText, 1, ""); }

  testing::FakeServices window;
  Document doc{window};
};

// The file's lines are placed unindented between the marker lines. Each line of the file ends with
// a line break, including the empty piece after its final break, so "x=x+1;\ny=0;\n" gives three
// lines, the last one empty.
TEST_F(RungIncludeTest, AnIncludedFile) {
  const std::string path = Write("blink.c", "x=x+1;\ny=0;\n");
  EXPECT_EQ(Translate("NO|run||0|OUT|1000|0;INCLUDE_FILE|blink||1|OUT|" + path + "|0"), Header(1) + Code(R"~(
    // Include file: blink
    // Source: )~" + path + R"~(
    if(run==1){
        // Q7M_VERBATIM_LOOP_BEGIN
x=x+1;
y=0;

        // Q7M_VERBATIM_LOOP_END
    }

)~"));
}

// --- Every block template, under a rung condition of two groups -------------

struct BlockCase {
  // Used only to name the generated test case.
  const char* kind;
  // The output's record in the rung text.
  const char* record;
  // The expected text after the header, written with "\n" breaks.
  const char* block;
};

class BlockTemplateTest : public RungToQ7MCTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTemplateTest, WritesEveryLineOfTheTemplate) {
  // NO a in group 0 and NC b in group 1 give the condition a==1&&b==0. The output record sits in
  // group 2 and is not a contact, so it adds nothing to the condition.
  const std::string rung = std::string("NO|a||0|OUT||0;NC|b||1|OUT||0;") + GetParam().record;
  // The whole output must match exactly, so a missing or extra line in any template fails.
  EXPECT_EQ(Translate(rung), Header(1) + Code(GetParam().block));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OutputKinds, BlockTemplateTest, ::testing::Values(
BlockCase{"TIMER_RESTART", "TIMER_RESTART|t1||2|OUT|5|0", R"~(
    // Timer restart: t1
    if(a==1&&b==0){
        t1_running=1;
        t1_done=0;
        t1_accum=0;
        t1_start=get_ticks(1);
    }

)~"},
BlockCase{"TOF", "TOF|t1||2|OUT|300|0", R"~(
    // TOF timer off delay: t1 preset 300 ms
    if(a==1&&b==0){
        t1_done=1;
        t1_running=0;
    }else{
        if(t1_running==0){
            t1_running=1;
            t1_start=get_ticks(1);
        }
        if(get_ticks(1)-t1_start>=300){
            t1_done=0;
        }
    }

)~"},
BlockCase{"CTD", "CTD|c1||2|OUT|3|0", R"~(
    // CTD counter down: c1 preset 3
    if(c1_count==0){
        c1_count=3;
    }
    if(a==1&&b==0){
        if(c1_prev==0){
            if(c1_count>0){
                c1_count=c1_count-1;
            }
        }
        c1_prev=1;
    }else{
        c1_prev=0;
    }
    if(c1_count<=0){
        c1_done=1;
    }else{
        c1_done=0;
    }

)~"},
BlockCase{"CTR_RESET", "CTR_RESET|c1||2|OUT|3|0", R"~(
    // Counter reset: c1
    if(a==1&&b==0){
        c1_count=0;
        c1_done=0;
        c1_prev=0;
    }

)~"},
BlockCase{"ONE_SHOT", "ONE_SHOT|pulse||2|OUT||0", R"~(
    // One-shot pulse: pulse
    if(a==1&&b==0&&pulse_prev==0){
        pulse=1;
    }else{
        pulse=0;
    }
    if(a==1&&b==0){
        pulse_prev=1;
    }else{
        pulse_prev=0;
    }

)~"},
BlockCase{"SEQ_RESET", "SEQ_RESET|seq1||2|OUT|4|0", R"~(
    // Sequencer reset: seq1
    if(a==1&&b==0){
        seq1_step=0;
        seq1_done=0;
        seq1_prev=0;
    }

)~"},
BlockCase{"FUNC", "FUNC|my func||2|OUT||0", R"~(
    // Function call: my_func
    if(a==1&&b==0){
        call function("my_func");
    }

)~"},
BlockCase{"PRINT", "PRINT|Hello {world} $1||2|OUT||0", R"~(
    // Print message
    if(a==1&&b==0){
        printf("Hello {world} $1");
    }

)~"},
BlockCase{"PRINT_DOUBLE", "PRINT_DOUBLE|level||2|OUT||0", R"~(
    // Print double variable: level
    if(a==1&&b==0){
        printf(level);
    }

)~"},
BlockCase{"SET_DBL", "SET_DBL|speed||2|OUT|12.5|0", R"~(
    // Set double variable: speed
    if(a==1&&b==0){
        speed=12.5;
    }

)~"},
BlockCase{"SET_STRING", "SET_STRING|msg||2|OUT|Hello there|0", R"~(
    // Set string variable: $msg
    if(a==1&&b==0){
        $msg="Hello there";
    }

)~"},
BlockCase{"COIL_SET", "COIL|lamp||2|SET||0", R"~(
    if(a==1&&b==0){
        lamp=1;
    }

)~"},
BlockCase{"COIL_RESET", "COIL|lamp||2|RESET||0", R"~(
    if(a==1&&b==0){
        lamp=0;
    }

)~"},
BlockCase{"COIL_OUT", "COIL|lamp||2|OUT||0", R"~(
    if(a==1&&b==0){
        lamp=1;
    }else{
        lamp=0;
    }

)~"}),
  [](const auto& info) { return std::string(info.param.kind); });
// clang-format on

// --- Defaults and blank or odd values, kind by kind -------------------------

struct ValueCase {
  // Names the generated test case.
  const char* name;
  // The rung text; a rung without contacts has the condition "1".
  const char* rung;
  // Lines that must stand in the code, whole, with their indentation.
  std::vector<std::string> lines;
};

// Shares the RungToQ7MCTest fixture, so each case translates as rung 1 with no comment.
class ValueTest : public RungToQ7MCTest, public ::testing::WithParamInterface<ValueCase> {};

// Only checks that the listed lines are present, so each case pins the values derived from one
// field without restating the whole template.
TEST_P(ValueTest, WritesTheDerivedValues) {
  const std::string code = Translate(GetParam().rung);
  std::vector<std::string> lines;
  // Splitting into whole lines means a match must also have the right indentation; a substring
  // search would accept a wrongly indented line.
  for (std::string_view line : SplitLines(code)) lines.emplace_back(line);
  // Reports every missing line along with the full output, not just the first miss.
  for (const std::string& expected : GetParam().lines) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
        << "missing line \"" << expected << "\" in\n"
        << code;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OutputKinds, ValueTest, ::testing::Values(
  ValueCase{"TonBlankPreset", "TON|t||0|OUT||0",
            {"    // TON timer: t preset 1000 ms", "    if(1){", "        if(get_ticks(1)-t_start>=1000){"}},
  ValueCase{"TonBlanksAroundPreset", "TON|t||0|OUT|  250  |0",
            {"    // TON timer: t preset 250 ms", "        if(get_ticks(1)-t_start>=250){"}},
  ValueCase{"TonTextPreset", "TON|t||0|OUT|abc|0",
            {"    // TON timer: t preset abc ms", "        if(get_ticks(1)-t_start>=abc){"}},
  ValueCase{"TonEmptyLabel", "TON|||0|OUT|5|0",
            {"    // TON timer: unnamed preset 5 ms", "            unnamed_running=1;", "        unnamed_done=0;"}},
  ValueCase{"TofBlankPreset", "TOF|t||0|OUT| |0",
            {"    // TOF timer off delay: t preset 1000 ms", "        if(get_ticks(1)-t_start>=1000){"}},
  ValueCase{"TpBlankPresetNoContacts", "TP|p||0|OUT||0",
            {"    // TP pulse timer: p pulse 1000 ms", "    if(1){",
             "    if(p_running==1&&get_ticks(1)-p_start>=1000){", "        if((1)==0){"}},
  ValueCase{"TpTextPreset", "TP|p||0|OUT|abc|0",
            {"    // TP pulse timer: p pulse abc ms", "    if(p_running==1&&get_ticks(1)-p_start>=abc){"}},
  ValueCase{"RtoTextPreset", "RTO|r||0|OUT|abc|0",
            {"    // RTO retentive timer: r preset abc ms", "        if(r_accum+(get_ticks(1)-r_start)>=abc){"}},
  ValueCase{"RestartEmptyLabel", "TIMER_RESTART|||0|OUT||0",
            {"    // Timer restart: unnamed", "        unnamed_accum=0;"}},
  ValueCase{"RestartSharesTheTimersTag", "TIMER_RESTART|pump-delay||0|OUT||0",
            {"    // Timer restart: pump_delay", "        pump_delay_start=get_ticks(1);"}},
  ValueCase{"CtuBlankPreset", "CTU|c||0|OUT||0",
            {"    // CTU counter: c preset 10", "    if(c_count>=10){"}},
  ValueCase{"CtuLeadingZeros", "CTU|c||0|OUT| 007 |0",
            {"    // CTU counter: c preset 007", "    if(c_count>=007){"}},
  ValueCase{"CtdBlankPreset", "CTD|c||0|OUT||0",
            {"    // CTD counter down: c preset 10", "        c_count=10;"}},
  ValueCase{"CtdTextPreset", "CTD|c||0|OUT|many|0",
            {"    // CTD counter down: c preset many", "        c_count=many;"}},
  ValueCase{"CounterEmptyLabel", "CTU|||0|OUT||0;CTR_RESET|||0|OUT||0",
            {"            unnamed_count=unnamed_count+1;", "    // Counter reset: unnamed", "        unnamed_prev=0;"}},
  ValueCase{"OneShotNoContacts", "ONE_SHOT|||0|OUT||0",
            {"    // One-shot pulse: unnamed", "    if(1&&unnamed_prev==0){", "    if(1){"}},
  ValueCase{"SequencerBlank", "SEQUENCER|s||0|OUT||0",
            {"    // PLC sequencer: s steps 4", "            if(s_step>=4){", "    if(s_step==4-1){"}},
  ValueCase{"SequencerOne", "SEQUENCER|s||0|OUT|1|0", {"    // PLC sequencer: s steps 2", "    if(s_step==2-1){"}},
  ValueCase{"SequencerZero", "SEQUENCER|s||0|OUT|0|0", {"    // PLC sequencer: s steps 2"}},
  ValueCase{"SequencerNegative", "SEQUENCER|s||0|OUT|-3|0", {"    // PLC sequencer: s steps 2"}},
  ValueCase{"SequencerFraction", "SEQUENCER|s||0|OUT|1.9|0", {"    // PLC sequencer: s steps 2"}},
  ValueCase{"SequencerTwo", "SEQUENCER|s||0|OUT|2|0", {"    // PLC sequencer: s steps 2"}},
  ValueCase{"SequencerNotANumber", "SEQUENCER|s||0|OUT|abc|0", {"    // PLC sequencer: s steps 2"}},
  ValueCase{"SequencerAsTyped", "SEQUENCER|s||0|OUT|  07  |0",
            {"    // PLC sequencer: s steps 07", "            if(s_step>=07){", "    if(s_step==07-1){"}},
  ValueCase{"SequencerDecimal", "SEQUENCER|s||0|OUT|4.0|0", {"    // PLC sequencer: s steps 4.0"}},
  ValueCase{"SequencerResetEmptyLabel", "SEQ_RESET|||0|OUT||0",
            {"    // Sequencer reset: unnamed", "        unnamed_step=0;"}},
  ValueCase{"FuncCleanedName", "FUNC|2nd (fast).run||0|OUT||0",
            {"    // Function call: tag_2nd__fast__run", "        call function(\"tag_2nd__fast__run\");"}},
  ValueCase{"FuncEmptyLabel", "FUNC|||0|OUT||0", {"        call function(\"unnamed\");"}},
  ValueCase{"PrintEmptyLabel", "PRINT|  ||0|OUT||0", {"    // Print message", "        printf(\"Q7M Ladder Print\");"}},
  ValueCase{"PrintEscapes", "PRINT|path C:\\new \"x\"||0|OUT||0",
            {"        printf(\"path C:\\\\new \\\"x\\\"\");"}},
  ValueCase{"PrintDoubleEmptyLabel", "PRINT_DOUBLE|||0|OUT||0",
            {"    // Print double variable: unnamed", "        printf(unnamed);"}},
  ValueCase{"SetDoubleBlank", "SET_DBL|v||0|OUT||0", {"        v=0;"}},
  ValueCase{"SetDoubleExpression", "SET_DBL|v||0|OUT|analog0*2+1|0", {"        v=analog0*2+1;"}},
  ValueCase{"SetStringEmpty", "SET_STRING|msg||0|OUT||0", {"        $msg=\"\";"}},
  ValueCase{"SetStringSigil", "SET_STRING|$msg||0|OUT|hi|0",
            {"    // Set string variable: $msg", "        $msg=\"hi\";"}},
  ValueCase{"SetStringEmptyLabel", "SET_STRING|||0|OUT|hi|0", {"        $unnamed=\"hi\";"}},
  ValueCase{"SetStringEscapes", "SET_STRING|m||0|OUT|a\\b \"c\" {$}|0",
            {"        $m=\"a\\\\b \\\"c\\\" {$}\";"}},
  ValueCase{"CoilNoContacts", "COIL|lamp||0|OUT||0", {"    if(1){", "        lamp=1;", "    }else{"}},
  ValueCase{"CoilCleanedName", "COIL|1 motor-a||0|SET||0", {"        tag_1_motor_a=1;"}},
  ValueCase{"CoilEmptyLabel", "COIL|||0|RESET||0", {"        unnamed=0;"}}),
  [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct CoilModeCase {
  // The mode text placed in the coil record's mode field.
  const char* mode;
  // True when the mode writes a single assignment with no else branch.
  bool latchForm;
  // The one assignment written in the latch form; empty for modes that follow the rung.
  const char* assignment;
};

// A coil with no contacts, so the condition is always "1".
class CoilModeTest : public RungToQ7MCTest, public ::testing::WithParamInterface<CoilModeCase> {};

// Only SET and RESET, in any letter case, latch. OUT, an empty mode and an unknown mode all give
// the two-branch form that copies the condition into q.
TEST_P(CoilModeTest, SetAndResetLatchEverythingElseFollowsTheRung) {
  // Modes in other letter case are the same modes.
  const std::string code = Translate(std::string("COIL|q||0|") + GetParam().mode + "||0");
  // SET and RESET assign only when the condition holds, so the coil keeps its value otherwise.
  const std::string latched = Code(std::string("    if(1){\n        ") + GetParam().assignment + "\n    }\n\n");
  // The follow form writes q=0 in an else branch, so the coil tracks the condition on every scan.
  const std::string follows = Code("    if(1){\n        q=1;\n    }else{\n        q=0;\n    }\n\n");
  // The whole output is compared, so any extra line beside the expected form fails.
  EXPECT_EQ(code, Header(1) + (GetParam().latchForm ? latched : follows));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Modes, CoilModeTest,
                         ::testing::Values(CoilModeCase{"SET", true, "q=1;"},
                                           CoilModeCase{"set", true, "q=1;"},
                                           CoilModeCase{"RESET", true, "q=0;"},
                                           CoilModeCase{"Reset", true, "q=0;"},
                                           CoilModeCase{"OUT", false, ""},
                                           CoilModeCase{"", false, ""},
                                           CoilModeCase{"TOGGLE", false, ""}),
                         [](const auto& info) { return "Mode" + std::to_string(info.index); });
// clang-format on

TEST_F(RungToQ7MCTest, ARestartIgnoresItsPreset) {
  // A numeric preset, a blank one and a text one must give identical output, so the restart
  // template never uses the value field.
  const std::string withValue = Translate("TIMER_RESTART|t||0|OUT|999|0");
  EXPECT_EQ(Translate("TIMER_RESTART|t||0|OUT||0"), withValue);
  EXPECT_EQ(Translate("TIMER_RESTART|t||0|OUT|abc|0"), withValue);
}

// The stored value is typed with ';' and '|', which would otherwise split the record. The
// assertion shows they arrive as ',' and '/' with the surrounding blanks gone.
TEST_F(RungToQ7MCTest, SeparatorsTypedInAStringValueArriveReplaced) {
  doc.AddElement("SET_STRING", "msg", "", -1, "OUT", "  a;b|c  ", "0");
  const std::string rung = doc.RungText();
  // Found anywhere in the output, on an eight-blank line.
  EXPECT_NE(Translate(rung).find(Code("        $msg=\"a,b/c\";\n")), std::string::npos);
}

// --- The frame ----------------------------------------------------------------

TEST_F(RungToQ7MCTest, AnEmptyRungGetsTheNoOutputLine) { EXPECT_EQ(Translate(""), Header(1) + NoOutput(1)); }

TEST_F(RungToQ7MCTest, ContactsWithoutOutputGetTheNoOutputLine) {
  // GT is a contact, not an output, so two contacts alone give the no-output line. Rung number 3
  // shows up in both the header and that line.
  EXPECT_EQ(Translate("NO|a||0|OUT||0;GT|analog0||1|OUT|5|0", 3), Header(3) + NoOutput(3));
}

TEST_F(RungToQ7MCTest, ReadingsAndUnknownKindsAreNoOutputs) {
  // AIN, TEMP and the unknown FOO produce neither a block nor a contact term.
  EXPECT_EQ(Translate("AIN|analog0|1|0|OUT||0;TEMP|t1|0|0|OUT||0;FOO|x||0|OUT||0"), Header(1) + NoOutput(1));
}

// Preloop outputs give no block here, yet they still count as outputs, so the output is the bare
// header.
TEST_F(RungToQ7MCTest, PreLoopOutputsGiveNoBlockAndNoNoOutputLine) {
  EXPECT_EQ(Translate("NO|a||0|OUT||0;PRELOOP_FUNC|setup||1|OUT||0"), Header(1));
  // The path points at no file and no error text appears, so nothing is read for a preloop include
  // during this translation.
  EXPECT_EQ(Translate("INCLUDE_PRELOOP_FILE|init||0|OUT|/no/such/file.c|0"), Header(1));
}

// Outputs that are neither a coil, a timer with a done flag nor a counter
// still make the rung one with an output.
struct LoneOutputCase {
  // A single output record with no contacts.
  const char* record;
  // The block's first line, expected right after the header.
  const char* firstLine;
};

class LoneOutputTest : public RungToQ7MCTest, public ::testing::WithParamInterface<LoneOutputCase> {};

// Checks three things: no note line, the header at the very start, and the block's first line
// starting exactly where the header ends.
TEST_P(LoneOutputTest, GivesItsBlockAndNoNoOutputLine) {
  const std::string code = Translate(GetParam().record);
  EXPECT_EQ(code.find("has no coil"), std::string::npos);
  // rfind with start position 0 can only match at 0, so this tests that the output starts with the
  // header.
  EXPECT_EQ(code.rfind(Header(1), 0), 0u);
  EXPECT_EQ(code.find(GetParam().firstLine), Header(1).size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoneOutputTest,
                         ::testing::Values(LoneOutputCase{"ONE_SHOT|p||0|OUT||0", "    // One-shot pulse: p"},
                                           LoneOutputCase{"TP|p||0|OUT||0", "    // TP pulse timer: p"},
                                           LoneOutputCase{"RTO|p||0|OUT||0", "    // RTO retentive timer: p"}));

// Groups 5, 2, 5, 0 must come out as 0, 2, 5. The two contacts in group 5 are ORed inside
// parentheses, while single-contact groups stand bare. The coil's group 6 adds no term.
TEST_F(RungToQ7MCTest, GroupsAreJoinedInAscendingOrder) {
  const std::string code =
      Translate("NO|five||5|OUT||0;NO|two||2|OUT||0;NC|alsoFive||5|OUT||0;NO|zero||0|OUT||0;COIL|q||6|OUT||0");
  EXPECT_NE(code.find(Code("    if(zero==1&&two==1&&(five==1||alsoFive==0)){\n")), std::string::npos);
}

// A non-zero last field makes a contact read the tag plus _db. The rising-edge contact compares
// key_db with key_db_last. plain has 0 in that field and reads its raw tag. The blank in "Start
// Button" becomes an underscore.
TEST_F(RungToQ7MCTest, DebouncedContactsReadTheFilteredCopy) {
  const std::string code =
      Translate("NO|Start Button|5|0|OUT||20;EDGE_RISE|key|6|1|OUT||50;NO|plain|7|1|OUT||0;COIL|q||2|OUT||0");
  EXPECT_NE(code.find(Code("    if(Start_Button_db==1&&((key_db==1&&key_db_last==0)||plain==1)){\n")),
            std::string::npos);
}

// Blocks are grouped by kind in a fixed order, TON before TOF before the coil. Within one kind
// they keep rung order, so "second" comes before "first".
TEST_F(RungToQ7MCTest, BlocksFollowTheOrderOfKindsThenTheOrderOfElements) {
  const std::string code = Translate("COIL|q||0|OUT||0;TON|second||0|OUT||0;TON|first||0|OUT||0;TOF|off||0|OUT||0");
  const std::size_t second = code.find("// TON timer: second");
  const std::size_t first = code.find("// TON timer: first");
  const std::size_t off = code.find("// TOF timer");
  // Each block is found by text, so a missing one gives npos. The coil is asserted first because
  // the comparisons below assume it is found.
  const std::size_t coil = code.find("    if(1){\n        q=1;");
  ASSERT_NE(coil, std::string::npos);
  EXPECT_LT(second, first);
  EXPECT_LT(first, off);
  EXPECT_LT(off, coil);
}

// One element of each kind, listed against block order, so the output order cannot come from rung
// order. Blank presets give the defaults 1000 ms, 10 and 4 steps.
TEST_F(RungToQ7MCTest, EveryOutputKindInTheFixedOrder) {
  // The rung lists the kinds in reverse; the code puts them in block order.
  const std::string code = Translate(
      "NO|a||0|OUT||0;"
      "INCLUDE_PRELOOP_FILE|init||1|OUT||0;PRELOOP_FUNC|boot||1|OUT||0;"
      "COIL|q||1|OUT||0;SET_STRING|s||1|OUT|x|0;SET_DBL|d||1|OUT|1|0;PRINT_DOUBLE|d||1|OUT||0;"
      "PRINT|hi||1|OUT||0;FUNC|f||1|OUT||0;INCLUDE_FILE|inc||1|OUT||0;SEQ_RESET|sq||1|OUT||0;"
      "SEQUENCER|sq||1|OUT||0;ONE_SHOT|os||1|OUT||0;CTR_RESET|c||1|OUT||0;CTD|cd||1|OUT||0;"
      "CTU|cu||1|OUT||0;RTO|r||1|OUT||0;TP|p||1|OUT||0;TOF|tf||1|OUT||0;TON|tn||1|OUT||0;"
      "TIMER_RESTART|tr||1|OUT||0;AIN|analog0|0|1|OUT||0");
  // clang-format off
  const std::vector<std::string> firstLines = {
      "    // Timer restart: tr",        "    // TON timer: tn preset 1000 ms",
      "    // TOF timer off delay: tf preset 1000 ms", "    // TP pulse timer: p pulse 1000 ms",
      "    // RTO retentive timer: r preset 1000 ms",  "    // CTU counter: cu preset 10",
      "    // CTD counter down: cd preset 10",         "    // Counter reset: c",
      "    // One-shot pulse: os",                     "    // PLC sequencer: sq steps 4",
      "    // Sequencer reset: sq",                    "    // Include file: inc",
      "    // Function call: f",                       "    // Print message",
      "    // Print double variable: d",               "    // Set double variable: d",
      "    // Set string variable: $s",                "        q=1;"};
  // clang-format on
  std::size_t previous = 0;
  // Each first line must appear after the one before. previous starts at 0, and the header comes
  // first, so the first match must be past it.
  for (const std::string& line : firstLines) {
    const std::size_t at = code.find(Code(line + "\n"));
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_GT(at, previous) << line;
    previous = at;
  }
  // Preloop outputs and the AIN reading leave no text at all, not even their labels inside the
  // condition.
  EXPECT_EQ(code.find("has no coil"), std::string::npos);
  EXPECT_EQ(code.find("boot"), std::string::npos);
  EXPECT_EQ(code.find("init"), std::string::npos);
  EXPECT_EQ(code.find("analog0"), std::string::npos);

  // Every line ends with the line ending, is indented by whole levels outside
  // the include text, and none ends in a blank except the Source line of an
  // include without a path.
  ASSERT_TRUE(code.size() >= kLineEnding.size() &&
              code.compare(code.size() - kLineEnding.size(), kLineEnding.size(), kLineEnding) == 0);
  // Lines of the unreadable-include note are indented eight blanks, so they pass the whole-level
  // check too.
  for (const std::string_view line : SplitLines(code)) {
    // The include here has a blank path, and its Source line is the only place a trailing blank is
    // allowed.
    if (line == "    // Source: ") continue;
    EXPECT_TRUE(line.empty() || line.back() != ' ') << "[" << line << "]";
    // An empty line has no non-blank character and skips the indent check.
    const std::size_t indent = line.find_first_not_of(' ');
    if (indent != std::string_view::npos) {
      EXPECT_EQ(indent % 4, 0u) << line;
    }
  }
  // Three line endings in a row mean two empty lines; blocks must be parted by exactly one.
  const std::string twoEmptyLines = std::string(kLineEnding) + std::string(kLineEnding) + std::string(kLineEnding);
  EXPECT_EQ(code.find(twoEmptyLines), std::string::npos);
}

TEST_F(RungToQ7MCTest, TheCommentLine) {
  // A comment of only blanks gives no comment line in the header.
  EXPECT_EQ(Translate("", 1, "   "), Header(1) + NoOutput(1));
  // The comment is trimmed, '|' becomes '/', and the CR LF break becomes a single space, so it
  // stays on one comment line.
  EXPECT_EQ(Translate("", 1, "  Start | stop\r\nthe motor  "), Header(1, "Start / stop the motor") + NoOutput(1));
}

// The number is written in full decimal in both places, with no cut or grouping.
TEST_F(RungToQ7MCTest, TheRungNumberStandsInTheHeaderAndTheNoOutputLine) {
  const std::string code = Translate("", 1234567);
  EXPECT_EQ(code, Header(1234567) + NoOutput(1234567));
}

// Translating loads the rung into the editor state. Elements hold the decoded rung and the
// selection clears to -1. Rungs, comments and the current index stay as they were. The label field
// empties, the debounce field becomes "0", the rung comment field keeps its text, one redraw is
// requested and no message is shown.
TEST_F(RungToQ7MCTest, LeavesTheTranslatedRungLoaded) {
  doc.InitRung();
  // Added as rung index 1 while the current rung stays 0, so the check below shows the translated
  // rung is loaded without becoming current.
  doc.Rungs.push_back("NO|x||0|OUT||0;TON|t||1|OUT|5|0");
  doc.RungComments.push_back("second");
  doc.SelectedIndex = 1;
  window.SetFieldText(Field::RungCommentField, "kept");
  window.SetFieldText(Field::LabelField, "typed");
  window.SetFieldText(Field::DebounceField, "30");
  // Copied before translating so the check can show the rung list is left untouched.
  const std::vector<std::string> rungs = doc.Rungs;
  const int redraws = window.redrawRequests;

  Translate(doc.Rungs[1], 2, doc.RungComments[1]);

  EXPECT_EQ(doc.Elements, DecodeRungText(rungs[1]));
  EXPECT_EQ(doc.SelectedIndex, -1);
  EXPECT_EQ(doc.Rungs, rungs);
  // The first comment is the empty one InitRung created.
  EXPECT_EQ(doc.RungComments, (std::vector<std::string>{"", "second"}));
  EXPECT_EQ(doc.CurrentRungIndex, 0);
  EXPECT_EQ(window.FieldText(Field::RungCommentField), "kept");
  EXPECT_EQ(window.FieldText(Field::LabelField), "");
  EXPECT_EQ(window.FieldText(Field::DebounceField), "0");
  EXPECT_EQ(window.redrawRequests, redraws + 1);
  EXPECT_TRUE(window.messages.empty());
}

// Identical records are not merged; each element gives its own block, comment line included.
TEST_F(RungToQ7MCTest, TwoElementsOfOneKindWithTheSameLabelGiveTwoBlocks) {
  const std::string block = Code("    if(1){\n        v=2;\n    }\n\n");
  const std::string code = Translate("SET_DBL|v||0|OUT|2|0;SET_DBL|v||0|OUT|2|0");
  const std::string one = Code("    // Set double variable: v\n") + block;
  EXPECT_EQ(code, Header(1) + one + one);
}

// Tests order and scale, not time, directly.
TEST_F(RungToQ7MCTest, ALargeRungTranslatesInOnePass) {
  // Thousands of contacts, groups and outputs: a translator that rescans the
  // rung per group or per output would crawl here.
  constexpr int kCount = 20000;
  std::string contacts;
  std::string outputs;
  for (int i = 0; i < kCount; ++i) {
    // Contact ci sits in group kCount-i, so c0 is in group 20000 and c19999 in group 1. Ascending
    // groups therefore put c19999 first and c0 last.
    contacts += "NO|c" + std::to_string(i) + "||" + std::to_string(kCount - i) + "|OUT||0;";
    outputs += "SET_DBL|v" + std::to_string(i) + "||0|OUT|" + std::to_string(i) + "|0;";
  }
  const std::string manyContacts = Translate(contacts + "COIL|q||0|OUT||0");
  // The condition line must begin right after the header, with the highest-numbered contact first.
  EXPECT_EQ(manyContacts.find("    if(c19999==1&&c19998==1&&"), Header(1).size());
  EXPECT_NE(manyContacts.find("&&c1==1&&c0==1){"), std::string::npos);

  const std::string manyOutputs = Translate("NO|a||0|OUT||0;" + outputs);
  // Found anywhere, so this checks that the last of the outputs keeps its own value under the
  // shared condition, not its place among the blocks.
  EXPECT_NE(manyOutputs.find(Code("    if(a==1){\n        v19999=19999;\n")), std::string::npos);
}

// --- Include files ------------------------------------------------------------

struct IncludeCase {
  // Names the generated test case.
  const char* name;
  // The file's bytes; nullptr for no file at the path.
  const char* bytes;
  // What stands between the two marker lines.
  const char* between;
};

// Runs in a temporary folder so the cases can write the file or leave it out.
class IncludeFileTest : public RungIncludeTest, public ::testing::WithParamInterface<IncludeCase> {};

// The placeholder written between the markers when the file is missing, empty, only blanks or only
// a byte order mark.
constexpr const char* kUnreadable = "        // Include file was empty or could not be read.\n";

TEST_P(IncludeFileTest, PlacesTheFileBetweenTheMarkers) {
  // With no bytes the path names a file that was never written, so the read fails.
  const std::string path = GetParam().bytes ? Write("inc.c", GetParam().bytes) : Path("missing.c");
  const std::string code = Translate("INCLUDE_FILE|my block||0|OUT|" + path + "|0");
  // The title keeps the label's blank, unlike tags. The file text sits unindented between the
  // eight-blank markers inside an if(1) block.
  EXPECT_EQ(code, Header(1) + Code("    // Include file: my block\n    // Source: " + path +
                                   "\n    if(1){\n        // Q7M_VERBATIM_LOOP_BEGIN\n" + GetParam().between +
                                   "        // Q7M_VERBATIM_LOOP_END\n    }\n\n"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, IncludeFileTest,
    ::testing::Values(IncludeCase{"Missing", nullptr, kUnreadable},
                      IncludeCase{"Empty", "", kUnreadable},
                      IncludeCase{"BlankLinesOnly", "  \r\n\t\n\n", kUnreadable},
                      IncludeCase{"Lf", "a=1;\nb=2;\n", "a=1;\nb=2;\n\n"},
                      IncludeCase{"CrLf", "a=1;\r\nb=2;\r\n", "a=1;\nb=2;\n\n"},
                      IncludeCase{"Cr", "a=1;\rb=2;\r", "a=1;\nb=2;\n\n"},
                      IncludeCase{"Mixed", "a=1;\r\nb=2;\rc=3;\nd=4;", "a=1;\nb=2;\nc=3;\nd=4;\n"},
                      IncludeCase{"NoFinalBreak", "a=1;", "a=1;\n"},
                      IncludeCase{"ByteOrderMark", "\xEF\xBB\xBF" "a=1;\r\n", "a=1;\n\n"},
                      IncludeCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", kUnreadable},
                      IncludeCase{"KeptAsWritten",
                                  "\n  if(x){ // Q7M_VERBATIM_LOOP_END\n\tprintf(\"$\");  \n  }\n\n",
                                  "\n  if(x){ // Q7M_VERBATIM_LOOP_END\n\tprintf(\"$\");  \n  }\n\n\n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(RungIncludeTest, ABlankPathAndABlankLabel) {
  // A blank label gives the title includeBlock. A blank path still writes the Source line, which
  // then ends in a blank, and the read gives the placeholder.
  EXPECT_EQ(Translate("INCLUDE_FILE|||0|OUT||0"),
            Header(1) +
                Code("    // Include file: includeBlock\n    // Source: \n    if(1){\n"
                     "        // Q7M_VERBATIM_LOOP_BEGIN\n") +
                Code(kUnreadable) + Code("        // Q7M_VERBATIM_LOOP_END\n    }\n\n"));
}

// A folder path is treated like an unreadable file, with the placeholder line and no message in
// the window.
TEST_F(RungIncludeTest, AFolderReadsAsUnreadable) {
  const std::string code = Translate("INCLUDE_FILE|x||0|OUT|" + dir.string() + "|0");
  EXPECT_NE(code.find(Code(kUnreadable)), std::string::npos);
  EXPECT_TRUE(window.messages.empty());
}

// The label is trimmed but its parentheses, dot and inner blanks stay, unlike the tag cleaning
// used for FUNC names.
TEST_F(RungIncludeTest, TheTitleKeepsItsCharacters) {
  const std::string code = Translate("INCLUDE_FILE|  my (block) 2.0 ||0|OUT||0");
  EXPECT_NE(code.find(Code("    // Include file: my (block) 2.0\n")), std::string::npos);
}

// Both elements name the same path, and the file text must appear once for each.
TEST_F(RungIncludeTest, TheFileIsReadAtEveryTranslationAndOncePerElement) {
  const std::string path = Write("inc.c", "one;");
  const std::string rung = "INCLUDE_FILE|a||0|OUT|" + path + "|0;INCLUDE_FILE|b||0|OUT|" + path + "|0";
  const std::string first = Translate(rung);
  const std::string once = Code("        // Q7M_VERBATIM_LOOP_BEGIN\none;\n        // Q7M_VERBATIM_LOOP_END\n");
  // Searching again from one past the first match proves the text occurs at least twice.
  const std::size_t at = first.find(once);
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(first.find(once, at + 1), std::string::npos);
  // The file is rewritten between translations, and the new text must appear, so its contents are
  // not kept from the earlier read.
  Write("inc.c", "two;");
  EXPECT_NE(Translate(rung).find(Code("two;\n")), std::string::npos);
}

}  // namespace
}  // namespace q7m
