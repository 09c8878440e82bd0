// The toolbar's add commands: every button with its default label and
// value, the values typed into the fields, and the file dialog of the
// include buttons.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/Commands.h"
#include "editing/EditingCommands.h"
#include "editing/EditorScript.h"
#include "model/Kinds.h"

namespace q7m::testing {
namespace {

// An empty rung: after loading, the value field is empty too.
constexpr const char* kEmpty = "RUNG 1\n\n";
constexpr const char* kTwoElements = "RUNG 1\nNO|a||0|OUT|1000|0;COIL|y||1|OUT|1000|0\n\n";

class AddCommands : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(AddCommands, LeaveTheirState) { CheckScriptCase(GetParam()); }

// clang-format off
const ScriptCase kAddCases[] = {
  // The four simple contacts and the coil take no typed input at all.
  {"SimpleAddsCountTheElementsBefore", kEmpty,
   "press AddNOButton\npress AddNOButton\npress AddCoilButton\npress AddRisingEdgeButton\n",
   R"(rung 1 "NO|input0||0|OUT|1000|0;NO|input1||1|OUT|1000|0;COIL|output2||2|OUT|1000|0;EDGE_RISE|riseInput3||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "riseInput3")", 4},
  {"FallingEdgeShowsItsDefaults", kEmpty,
   "type DebounceField 40\ntype GPIOField 7\npress AddFallingEdgeButton\n",
   R"(rung 1 "EDGE_FALL|fallInput0||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "fallInput0"
      GPIOField ""
      DebounceField "0")", 1},
  {"NcIgnoresEveryTypedField", nullptr,
   "type LabelField  pump \ntype GPIOField 7\ntype DebounceField 25\ntype TimerPresetField 55\npress AddNCButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;NC|input3||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "input3"
      GPIOField ""
      DebounceField "0"
      TimerPresetField "55")", 1},
  {"CoilOnTheDefaultRung", nullptr, "press AddCoilButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;COIL|output3||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "output3")", 1},

  // Timers and counters: typed name and preset, else the defaults.
  {"TonWithEmptyFields", kEmpty, "press AddTONButton\n",
   R"(rung 1 "TON|timer0||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "timer0"
      TimerPresetField "1000")", 1},
  {"TofTrimsNameAndPreset", kEmpty,
   "type LabelField   t1  \ntype TimerPresetField  250 \npress AddTOFButton\n",
   R"(rung 1 "TOF|t1||0|OUT|250|0"
      SelectedIndex 0
      LabelField "t1"
      TimerPresetField "250")", 1},
  {"RtoStoresLettersAsTyped", kEmpty, "type TimerPresetField  soon\npress AddRTOButton\n",
   R"(rung 1 "RTO|timer0||0|OUT|soon|0"
      SelectedIndex 0
      LabelField "timer0"
      TimerPresetField "soon")", 1},
  {"TpStoresANegativePreset", kEmpty, "type TimerPresetField -5\npress AddTPButton\n",
   R"(rung 1 "TP|timer0||0|OUT|-5|0"
      SelectedIndex 0
      LabelField "timer0"
      TimerPresetField "-5")", 1},
  {"CtuCountsTen", kEmpty, "type TimerPresetField    \npress AddCTUButton\n",
   R"(rung 1 "CTU|counter0||0|OUT|10|0"
      SelectedIndex 0
      LabelField "counter0"
      TimerPresetField "10")", 1},
  {"CtdOnTheDefaultRung", nullptr, "type TimerPresetField\npress AddCTDButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;CTD|counter3||2|OUT|10|0"
      SelectedIndex 3
      LabelField "counter3"
      TimerPresetField "10")", 1},
  {"TimerIgnoresPinAndDebounce", kEmpty,
   "type GPIOField 9\ntype DebounceField 30\npress AddTONButton\n",
   R"(rung 1 "TON|timer0||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "timer0"
      GPIOField ""
      DebounceField "30"
      TimerPresetField "1000")", 1},
  {"TimerSharesItsGroupWithTheNextContact", nullptr,
   "type TimerPresetField\npress AddTONButton\npress AddNOButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;TON|timer3||2|OUT|1000|0;NO|input4||2|OUT|1000|0"
      SelectedIndex 4
      LabelField "input4"
      TimerPresetField "1000")", 2},

  // Analog and temperature: the value field feeds GPIO through its check.
  {"AdcWithEmptyFields", kEmpty, "press AddAINButton\n",
   R"(rung 1 "AIN|analog0|0|0|OUT|1000|0"
      SelectedIndex 0
      LabelField "analog0"
      TimerPresetField "0")", 1},
  {"AdcOnChannelTwo", kEmpty, "type TimerPresetField  2 \ntype GPIOField 5\npress AddAINButton\n",
   R"(rung 1 "AIN|analog0|2|0|OUT|1000|0"
      SelectedIndex 0
      LabelField "analog0"
      TimerPresetField "2"
      AnalogChannelField "2")", 1},
  {"AdcOutOfRangeUsesChannelZero", kEmpty, "type LabelField level\ntype TimerPresetField 4\npress AddAINButton\n",
   R"(rung 1 "AIN|level|0|0|OUT|1000|0"
      SelectedIndex 0
      LabelField "level"
      TimerPresetField "0"
      message "ADC channel must be 0, 1, 2, or 3. Using ADC 0.")", 1},
  {"TempWithEmptyFields", kTwoElements, "press AddTEMPButton\n",
   R"(rung 1 "NO|a||0|OUT|1000|0;COIL|y||1|OUT|1000|0;TEMP|temperature2|4|1|OUT|1000|0"
      SelectedIndex 2
      LabelField "temperature2"
      TimerPresetField "4")", 1},

  // Compare contacts: default value "0", a group of their own.
  {"GtOnTheDefaultRung", nullptr, "type TimerPresetField\npress AddGTButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;GT|analog3||2|OUT|0|0"
      SelectedIndex 3
      LabelField "analog3"
      TimerPresetField "0")", 1},
  {"LtTrimsNameAndValue", kEmpty, "type LabelField  speed \ntype TimerPresetField  12.5 \npress AddLTButton\n",
   R"(rung 1 "LT|speed||0|OUT|12.5|0"
      SelectedIndex 0
      LabelField "speed"
      TimerPresetField "12.5")", 1},
  {"EqWithABlankValue", kEmpty, "type TimerPresetField    \npress AddEQButton\n",
   R"(rung 1 "EQ|analog0||0|OUT|0|0"
      SelectedIndex 0
      LabelField "analog0"
      TimerPresetField "0")", 1},
  {"GteStoresAValueThatIsNoNumber", kEmpty, "type TimerPresetField high\npress AddGTEButton\n",
   R"(rung 1 "GTE|analog0||0|OUT|high|0"
      SelectedIndex 0
      LabelField "analog0"
      TimerPresetField "high")", 1},
  {"LteWithEmptyFields", kEmpty, "press AddLTEButton\n",
   R"(rung 1 "LTE|analog0||0|OUT|0|0"
      SelectedIndex 0
      LabelField "analog0"
      TimerPresetField "0")", 1},
  {"NeqIgnoresPinAndDebounce", kEmpty, "type GPIOField 5\ntype DebounceField 9\npress AddNEQButton\n",
   R"(rung 1 "NEQ|analog0||0|OUT|0|0"
      SelectedIndex 0
      LabelField "analog0"
      GPIOField ""
      DebounceField "9"
      TimerPresetField "0")", 1},

  // Variables and sequencers.
  {"SetDoubleDefaults", kEmpty, "press SetDoubleButton\n",
   R"(rung 1 "SET_DBL|doubleVariable||0|OUT|0|0"
      SelectedIndex 0
      LabelField "doubleVariable"
      TimerPresetField "0")", 1},
  {"SetDoubleStoresLetters", kEmpty, "type TimerPresetField abc\npress SetDoubleButton\n",
   R"(rung 1 "SET_DBL|doubleVariable||0|OUT|abc|0"
      SelectedIndex 0
      LabelField "doubleVariable"
      TimerPresetField "abc")", 1},
  {"SetStringKeepsAnEmptyValue", nullptr, "type TimerPresetField\npress SetStringButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;SET_STRING|str||2|OUT||0"
      SelectedIndex 3
      LabelField "str"
      TimerPresetField "")", 1},
  {"SetStringTrimsItsText", kEmpty, "type TimerPresetField   Hello   \npress SetStringButton\n",
   R"(rung 1 "SET_STRING|str||0|OUT|Hello|0"
      SelectedIndex 0
      LabelField "str"
      TimerPresetField "Hello")", 1},
  {"SequencerDefaultsToFourSteps", kEmpty, "press SequencerButton\n",
   R"(rung 1 "SEQUENCER|seq0||0|OUT|4|0"
      SelectedIndex 0
      LabelField "seq0"
      TimerPresetField "4")", 1},
  {"SequencerLabelCountsTheRung", nullptr, "type LabelField    \ntype TimerPresetField\npress SequencerButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;SEQUENCER|seq3||2|OUT|4|0"
      SelectedIndex 3
      LabelField "seq3"
      TimerPresetField "4")", 1},
  {"SeqStepDefaultsToStepZero", kEmpty, "press SeqStepButton\n",
   R"(rung 1 "SEQ_STEP|seq0||0|OUT|0|0"
      SelectedIndex 0
      LabelField "seq0"
      TimerPresetField "0")", 1},
  {"SeqDoneIgnoresAndEmptiesTheValue", kEmpty, "type TimerPresetField 3\npress SeqDoneButton\n",
   R"(rung 1 "SEQ_DONE|seq0||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "seq0"
      TimerPresetField "")", 1},
  {"SeqResetIgnoresAndEmptiesTheValue", kTwoElements, "type LabelField mySeq\ntype TimerPresetField 3\npress SeqResetButton\n",
   R"(rung 1 "NO|a||0|OUT|1000|0;COIL|y||1|OUT|1000|0;SEQ_RESET|mySeq||1|OUT|1000|0"
      SelectedIndex 2
      LabelField "mySeq"
      TimerPresetField "")", 1},

  // Calls, prints and the one-shot: a label, and "1000" as the value.
  {"CallKeepsTheValueField", nullptr, "press FunctionCallButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;FUNC|myFunction||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "myFunction")", 1},
  {"CallInitializationKeepsTheValueField", kEmpty, "type TimerPresetField xyz\ntype GPIOField 4\npress PreLoopFunctionButton\n",
   R"(rung 1 "PRELOOP_FUNC|myFunction||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "myFunction"
      GPIOField ""
      TimerPresetField "xyz")", 1},
  {"PrintDefaultText", kEmpty, "type LabelField    \npress PrintButton\n",
   R"(rung 1 "PRINT|Hello from Q7M Basic||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "Hello from Q7M Basic")", 1},
  {"PrintTrimsButKeepsQuotes", kEmpty, "type LabelField   \"Hi there\"  \npress PrintButton\n",
   R"(rung 1 "PRINT|"Hi there"||0|OUT|1000|0"
      SelectedIndex 0
      LabelField ""Hi there"")", 1},
  {"PrintVariableDefault", kEmpty, "press PrintDoubleButton\n",
   R"(rung 1 "PRINT_DOUBLE|doubleVariable||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "doubleVariable")", 1},
  {"OneShotEmptiesTheValueField", kTwoElements, "type TimerPresetField 9\npress OneShotButton\n",
   R"(rung 1 "NO|a||0|OUT|1000|0;COIL|y||1|OUT|1000|0;ONE_SHOT|oneShot2||1|OUT|1000|0"
      SelectedIndex 2
      LabelField "oneShot2"
      TimerPresetField "")", 1},

  // An add command never inserts at the selection.
  {"AddAppendsBehindASelection", kEmpty, "press AddNOButton\npress AddNCButton\npress AddNOButton\npress AddCTUButton\n",
   R"(rung 1 "NO|input0||0|OUT|1000|0;NC|input1||1|OUT|1000|0;NO|input2||2|OUT|1000|0;CTU|input2||3|OUT|10|0"
      SelectedIndex 3
      LabelField "input2"
      TimerPresetField "10")", 4},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, AddCommands, ::testing::ValuesIn(kAddCases), ScriptCaseName);

class IncludeCommands : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(IncludeCommands, LeaveTheirState) { CheckScriptCase(GetParam()); }

// clang-format off
const ScriptCase kIncludeCases[] = {
  {"FileNameGivesTheLabel", kEmpty, "type TimerPresetField 42\nanswer /work/blocks/main.bas\npress IncludeFileButton\n",
   R"(rung 1 "INCLUDE_FILE|main||0|OUT|/work/blocks/main.bas|0"
      SelectedIndex 0
      LabelField "main"
      TimerPresetField "/work/blocks/main.bas")", 1},
  {"OnlyTheFirstDotCounts", kEmpty, "answer /b/lib.v2.bas\npress PreLoopIncludeFileButton\n",
   R"(rung 1 "INCLUDE_PRELOOP_FILE|lib||0|OUT|/b/lib.v2.bas|0"
      SelectedIndex 0
      LabelField "lib"
      TimerPresetField "/b/lib.v2.bas")", 1},
  {"ALeadingDotTakesTheWholeName", kEmpty, "answer /b/.setup.txt\npress IncludeFileButton\n",
   R"(rung 1 "INCLUDE_FILE|.setup.txt||0|OUT|/b/.setup.txt|0"
      SelectedIndex 0
      LabelField ".setup.txt"
      TimerPresetField "/b/.setup.txt")", 1},
  {"ANameWithoutDotIsTakenWhole", kEmpty, "answer /b.d/README\npress IncludeFileButton\n",
   R"(rung 1 "INCLUDE_FILE|README||0|OUT|/b.d/README|0"
      SelectedIndex 0
      LabelField "README"
      TimerPresetField "/b.d/README")", 1},
  {"ATypedLabelWins", kEmpty,
   "type LabelField  blk \ntype GPIOField 3\ntype TimerPresetField 99\nanswer /b/main.bas\npress PreLoopIncludeFileButton\n",
   R"(rung 1 "INCLUDE_PRELOOP_FILE|blk||0|OUT|/b/main.bas|0"
      SelectedIndex 0
      LabelField "blk"
      GPIOField ""
      TimerPresetField "/b/main.bas")", 1},
  {"CancelChangesNothing", nullptr,
   "type LabelField x\ntype TimerPresetField 7\nanswer cancel\npress IncludeFileButton\npress PreLoopIncludeFileButton\n",
   R"(LabelField "x"
      TimerPresetField "7")", 0},
  {"CancelKeepsTheSelection", kEmpty, "press AddNOButton\nanswer cancel\npress IncludeFileButton\n",
   R"(rung 1 "NO|input0||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "input0")", 1},
  // The rung text turns ";" into "," in a path and "_" in a label; the
  // element and the field keep the path until the rung is loaded again.
  {"APathWithASemicolon", kEmpty, "answer /b/a;b.txt\npress IncludeFileButton\n",
   R"(rung 1 "INCLUDE_FILE|a_b||0|OUT|/b/a,b.txt|0"
      SelectedIndex 0
      LabelField "a;b"
      TimerPresetField "/b/a;b.txt")", 1},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, IncludeCommands, ::testing::ValuesIn(kIncludeCases), ScriptCaseName);

class ReferenceCommands : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(ReferenceCommands, LeaveTheirState) { CheckScriptCase(GetParam()); }

// clang-format off
const ScriptCase kReferenceCases[] = {
  {"TypedNameWithoutSelection", kEmpty, "type LabelField   lamp  \npress CoilStateNOButton\n",
   R"(rung 1 "STATE_NO|lamp||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "lamp")", 1},
  {"SelectedNameBeatsTheTypedOne", nullptr, "press AddNOButton\ntype LabelField other\npress CoilStateNOButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;NO|input3||2|OUT|1000|0;STATE_NO|input3||3|OUT|1000|0"
      SelectedIndex 4
      LabelField "input3")", 2},
  {"CoilStateDefaultOnAnEmptyRung", kEmpty, "press CoilStateNCButton\n",
   R"(rung 1 "STATE_NC|coilState0||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "coilState0")", 1},
  {"CoilStateDefaultCountsTheRung", nullptr, "press CoilStateNCButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;STATE_NC|coilState3||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "coilState3")", 1},
  {"TimerRestartDefault", nullptr, "type TimerPresetField 250\npress TimerRestartButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;TIMER_RESTART|timer0||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "timer0"
      TimerPresetField "1000")", 1},
  {"CounterResetDefault", nullptr, "type TimerPresetField 250\npress CounterResetButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;CTR_RESET|counter0||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "counter0"
      TimerPresetField "1000")", 1},
  {"TimerDoneShowsItsFixedValue", kEmpty, "type TimerPresetField 250\ntype LabelField motor\npress TimerDoneNOButton\n",
   R"(rung 1 "TIMER_NO|motor||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "motor"
      TimerPresetField "1000")", 1},
  {"TimerDoneNcDefault", kEmpty, "press TimerDoneNCButton\n",
   R"(rung 1 "TIMER_NC|timer0||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "timer0"
      TimerPresetField "1000")", 1},
  {"CounterDoneKeepsTheValueField", kEmpty, "type TimerPresetField 250\npress CounterDoneNOButton\n",
   R"(rung 1 "COUNTER_NO|counter0||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "counter0"
      TimerPresetField "250")", 1},
  {"CounterDoneNcTypedName", kEmpty, "type LabelField  c1 \ntype GPIOField 6\npress CounterDoneNCButton\n",
   R"(rung 1 "COUNTER_NC|c1||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "c1"
      GPIOField "")", 1},
  {"DoneAndRestartNameTheSelectedTimer", kEmpty,
   "type LabelField motor\ntype TimerPresetField 500\npress AddTONButton\npress TimerDoneNOButton\npress TimerRestartButton\n",
   R"(rung 1 "TON|motor||0|OUT|500|0;TIMER_NO|motor||0|OUT|1000|0;TIMER_RESTART|motor||1|OUT|1000|0"
      SelectedIndex 2
      LabelField "motor"
      TimerPresetField "1000")", 3},
  // Selections made by a click on the canvas.
  {"ASelectedElementWithAnEmptyLabel", "RUNG 1\nNO|||0|OUT|1000|0\n\n",
   "click 155 135\ntype LabelField typed\npress TimerDoneNCButton\n",
   R"(rung 1 "NO|||0|OUT|1000|0;TIMER_NC|timer0||1|OUT|1000|0"
      SelectedIndex 1
      LabelField "timer0"
      TimerPresetField "1000")", 1},
  {"TheClickedCoilNamesTheState", nullptr, "click 983 93\npress CoilStateNOButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;STATE_NO|motorRelay||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "motorRelay")", 1},
  {"AMissedClickLeavesTheDefault", nullptr, "click 600 300\npress CounterResetButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;CTR_RESET|counter0||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "counter0"
      TimerPresetField "1000")", 1},
  {"DebounceFieldKeepsItsText", kEmpty, "type DebounceField 30\npress CoilStateNOButton\npress CounterDoneNCButton\n",
   R"(rung 1 "STATE_NO|coilState0||0|OUT|1000|0;COUNTER_NC|coilState0||1|OUT|1000|0"
      SelectedIndex 1
      LabelField "coilState0"
      DebounceField "30")", 2},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, ReferenceCommands, ::testing::ValuesIn(kReferenceCases), ScriptCaseName);

// Values that pass a check on their way into a new element.
struct AddValueCase {
  const char* button;
  const char* typed;   // the value field's text
  const char* stored;  // GPIO for the readings, PresetMS for the sequencer
  bool message;        // the ADC channel's message
};

void PrintTo(const AddValueCase& c, std::ostream* out) {
  *out << c.button << " with \"" << c.typed << "\"";
}

class AddValues : public ::testing::TestWithParam<AddValueCase> {};

TEST_P(AddValues, AreCheckedAsTheyGoIn) {
  const AddValueCase& c = GetParam();
  Editor editor(kEmpty);
  editor.window.SetFieldText(Field::TimerPresetField, c.typed);
  editor.Press(c.button);
  ASSERT_EQ(editor.document.Elements.size(), 1u);
  const LadderElement& added = editor.document.Elements[0];
  const bool sequencer = added.Kind == "SEQUENCER";
  EXPECT_EQ(sequencer ? added.PresetMS : added.GPIO, c.stored);
  EXPECT_EQ(sequencer ? added.GPIO : added.PresetMS, sequencer ? "" : "1000");
  EXPECT_EQ(editor.window.FieldText(Field::TimerPresetField), c.stored);
  EXPECT_EQ(editor.window.messages.size(), c.message ? 1u : 0u);
}

// clang-format off
const AddValueCase kAddValueCases[] = {
  {"AddAINButton", "",                      "0", false},
  {"AddAINButton", "3",                     "3", false},
  {"AddAINButton", "2.9",                   "2", false},
  {"AddAINButton", "-0.5",                  "0", false},
  {"AddAINButton", "4",                     "0", true},
  {"AddAINButton", "-1",                    "0", true},
  {"AddAINButton", "nan",                   "0", false},
  {"AddAINButton", "inf",                   "0", false},
  {"AddAINButton", "1e999",                 "1", false},
  {"AddAINButton", "12345678901234567890",  "0", true},
  {"AddAINButton", "-12345678901234567890", "0", true},
  {"AddTEMPButton", "12",                   "12", false},
  {"AddTEMPButton", "a1b2",                 "12", false},
  {"AddTEMPButton", "-3",                   "3", false},
  {"AddTEMPButton", "2.5",                  "25", false},
  {"AddTEMPButton", "1000",                 "1000", false},
  {"AddTEMPButton", "",                     "4", false},
  {"AddTEMPButton", "abc",                  "4", false},
  {"SequencerButton", "",                   "4", false},
  {"SequencerButton", "1",                  "2", false},
  {"SequencerButton", "0",                  "2", false},
  {"SequencerButton", "-3",                 "2", false},
  {"SequencerButton", "1.99",               "2", false},
  {"SequencerButton", "2",                  "2", false},
  {"SequencerButton", "2.5",                "2.5", false},
  {"SequencerButton", " 8 ",                "8", false},
  {"SequencerButton", "007",                "007", false},
  {"SequencerButton", "3.0",                "3.0", false},
  {"SequencerButton", "nan",                "2", false},
  {"SequencerButton", "inf",                "2", false},
  {"SequencerButton", "1e999",              "2", false},
  {"SequencerButton", "abc",                "2", false},
  {"SequencerButton", "12345678901234567890", "12345678901234567890", false},
  {"SequencerButton", "-12345678901234567890", "2", false},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, AddValues, ::testing::ValuesIn(kAddValueCases));

struct LabelCase {
  const char* kind;
  const char* label;  // in a rung of two elements
};

class DefaultLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(DefaultLabels, FollowTheKind) {
  Editor editor(kTwoElements);
  EXPECT_EQ(DefaultLabel(editor.document, GetParam().kind), GetParam().label);
}

// clang-format off
const LabelCase kLabelCases[] = {
  {"COIL", "output2"},
  {"FUNC", "myFunction"}, {"PRELOOP_FUNC", "myFunction"},
  {"PRINT", "Hello from Q7M Basic"},
  {"PRINT_DOUBLE", "doubleVariable"}, {"SET_DBL", "doubleVariable"},
  {"SET_STRING", "str"},
  {"ONE_SHOT", "oneShot2"},
  {"SEQUENCER", "seq2"}, {"SEQ_RESET", "seq2"}, {"SEQ_STEP", "seq2"}, {"SEQ_DONE", "seq2"},
  {"TON", "timer2"}, {"TOF", "timer2"}, {"TP", "timer2"}, {"RTO", "timer2"},
  {"CTU", "counter2"}, {"CTD", "counter2"},
  {"AIN", "analog2"},
  {"TEMP", "temperature2"},
  {"GT", "analog2"}, {"LT", "analog2"}, {"EQ", "analog2"}, {"GTE", "analog2"}, {"LTE", "analog2"}, {"NEQ", "analog2"},
  {"EDGE_RISE", "riseInput2"}, {"EDGE_FALL", "fallInput2"},
  {"NO", "input2"}, {"NC", "input2"},
  // every code the table does not list
  {"STATE_NO", "input2"}, {"TIMER_NO", "input2"}, {"COUNTER_NC", "input2"}, {"TIMER_RESTART", "input2"},
  {"CTR_RESET", "input2"}, {"INCLUDE_FILE", "input2"}, {"INCLUDE_PRELOOP_FILE", "input2"},
  {"WIDGET", "input2"}, {"", "input2"},
  // codes are compared without letter case
  {"coil", "output2"}, {"Ton", "timer2"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, DefaultLabels, ::testing::ValuesIn(kLabelCases));

TEST(EditingCommandTable, HoldsEveryEditingButtonOnce) {
  const std::set<std::string> expected = {
      "AddNOButton", "AddNCButton", "AddRisingEdgeButton", "AddFallingEdgeButton", "AddCoilButton",
      "AddTONButton", "AddTOFButton", "AddRTOButton", "AddTPButton", "AddCTUButton", "AddCTDButton",
      "AddAINButton", "AddTEMPButton",
      "AddGTButton", "AddLTButton", "AddEQButton", "AddGTEButton", "AddLTEButton", "AddNEQButton",
      "IncludeFileButton", "PreLoopIncludeFileButton",
      "SetDoubleButton", "SetStringButton", "SequencerButton", "SeqStepButton", "SeqDoneButton",
      "SeqResetButton",
      "FunctionCallButton", "PreLoopFunctionButton", "PrintButton", "PrintDoubleButton", "OneShotButton",
      "CoilStateNOButton", "CoilStateNCButton", "TimerDoneNOButton", "TimerDoneNCButton",
      "TimerRestartButton", "CounterDoneNOButton", "CounterDoneNCButton", "CounterResetButton",
      "EditButton", "DeleteButton", "ClearButton",
      "CoilNormalButton", "CoilSetButton", "CoilResetButton",
      "AddParallelNOButton", "AddParallelNCButton", "AddParallelStateNOButton",
      "AddParallelStateNCButton", "AddParallelRisingEdgeButton", "AddParallelFallingEdgeButton",
      "DeleteBranchButton"};
  ASSERT_EQ(expected.size(), 53u);
  std::set<std::string> found;
  for (const NamedCommand& command : EditingCommands()) {
    EXPECT_TRUE(found.insert(std::string(command.button)).second) << command.button << " twice";
    EXPECT_NE(command.run, nullptr) << command.button;
    EXPECT_EQ(FindCommand(command.button), &command) << command.button;
  }
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace q7m::testing
