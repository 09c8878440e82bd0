// Apply, Delete, Clear, the coil modes and the parallel branches, and the
// editor fields as one command leaves them for the next.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "editing/EditingCommands.h"
#include "editing/EditorScript.h"
#include "model/Kinds.h"

namespace q7m::testing {
namespace {

constexpr const char* kEmpty = "RUNG 1\n\n";

#define GROUP_MESSAGE                                                                         \
  "message \"Click/select any contact or coil-state contact in the branch group first. Then " \
  "press ADD PARALLEL. You can add more than two parallel paths.\"\n"
#define BRANCH_MESSAGE "message \"Click/select a branch contact first.\"\n"
#define ONLY_CONTACT_MESSAGE "message \"This is the only contact in the group. Use Delete to remove it.\"\n"
#define CLICK_MESSAGE "message \"Click an element first.\"\n"
#define ADC_MESSAGE "message \"ADC channel must be 0, 1, 2, or 3. Using ADC 0.\"\n"

class EditCommands : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(EditCommands, LeaveTheirState) { CheckScriptCase(GetParam()); }

// clang-format off
const ScriptCase kEditCases[] = {
  // Apply
  {"ApplyWithoutSelectionIsRefused", nullptr, "type LabelField x\npress EditButton\n",
   "LabelField \"x\"\n" CLICK_MESSAGE, 0},
  {"ApplyAfterDeleteIsRefused", kEmpty, "press AddNOButton\npress DeleteButton\ntype LabelField x\npress EditButton\n",
   "LabelField \"x\"\n" CLICK_MESSAGE, 2},
  {"ApplyAfterClearIsRefused", nullptr, "press ClearButton\ntype LabelField x\npress EditButton\n",
   "rung 1 \"\"\nLabelField \"x\"\n" CLICK_MESSAGE, 1},
  {"ApplyWithABlankNameStopsSilently", kEmpty,
   "press AddNOButton\ntype LabelField   \ntype GPIOField 5\ntype DebounceField 10\npress EditButton\n",
   R"(rung 1 "NO|input0||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "  "
      GPIOField "5"
      DebounceField "10")", 1},
  {"ApplyOnAContact", kEmpty,
   "press AddNOButton\ntype LabelField  start \ntype GPIOField  13 \ntype DebounceField 12.7\ntype TimerPresetField 99\npress EditButton\n",
   R"(rung 1 "NO|start|13|0|OUT|1000|12"
      SelectedIndex 0
      LabelField " start "
      GPIOField " 13 "
      DebounceField "12"
      TimerPresetField "99")", 2},
  {"ApplyOnACoilIgnoresDebounceAndValue", kEmpty,
   "press AddCoilButton\ntype LabelField lamp\ntype DebounceField 50\ntype TimerPresetField 77\npress EditButton\n",
   R"(rung 1 "COIL|lamp||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "lamp"
      DebounceField "50"
      TimerPresetField "77")", 2},
  {"ApplyABlankPresetOnATimer", kEmpty, "press AddTONButton\ntype TimerPresetField   \npress EditButton\n",
   R"(rung 1 "TON|timer0||0|OUT||0"
      SelectedIndex 0
      LabelField "timer0"
      TimerPresetField "  ")", 2},
  {"ApplyKeepsASequencerStepCountBelowTwo", kEmpty, "press SequencerButton\ntype TimerPresetField 1\npress EditButton\n",
   R"(rung 1 "SEQUENCER|seq0||0|OUT|1|0"
      SelectedIndex 0
      LabelField "seq0"
      TimerPresetField "1")", 2},
  {"ApplyAnAdcChannel", kEmpty, "press AddAINButton\ntype GPIOField 9\ntype TimerPresetField  3 \npress EditButton\n",
   R"(rung 1 "AIN|analog0|3|0|OUT|1000|0"
      SelectedIndex 0
      LabelField "analog0"
      GPIOField "9"
      TimerPresetField "3"
      AnalogChannelField "3")", 2},
  {"ApplyAnAdcChannelOutOfRange", kEmpty, "press AddAINButton\ntype TimerPresetField 7\npress EditButton\n",
   "rung 1 \"AIN|analog0|0|0|OUT|1000|0\"\nSelectedIndex 0\nLabelField \"analog0\"\nTimerPresetField \"0\"\n"
   ADC_MESSAGE, 2},
  {"ApplyASensorNumber", kEmpty, "press AddTEMPButton\ntype TimerPresetField a1b2\npress EditButton\n",
   R"(rung 1 "TEMP|temperature0|12|0|OUT|1000|0"
      SelectedIndex 0
      LabelField "temperature0"
      TimerPresetField "12")", 2},
  {"ApplyAnIncludePathWithoutDialog", kEmpty,
   "answer /b/one.bas\npress IncludeFileButton\ntype TimerPresetField  /b/two.bas \npress EditButton\n",
   R"(rung 1 "INCLUDE_FILE|one||0|OUT|/b/two.bas|0"
      SelectedIndex 0
      LabelField "one"
      TimerPresetField " /b/two.bas ")", 2},
  {"ApplyACompareValue", kEmpty, "press AddGTEButton\ntype LabelField level\ntype TimerPresetField 40\npress EditButton\n",
   R"(rung 1 "GTE|level||0|OUT|40|0"
      SelectedIndex 0
      LabelField "level"
      TimerPresetField "40")", 2},

  {"ApplyAfterAMissIsRefused", nullptr, "click 600 300\ntype LabelField x\npress EditButton\n",
   "LabelField \"x\"\nTimerPresetField \"10\"\n" CLICK_MESSAGE, 0},
  {"ApplyOnTheClickedCoilKeepsItsMode", nullptr,
   "click 983 93\npress CoilResetButton\ntype LabelField lamp\npress EditButton\n",
   R"(rung 1 "NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;COIL|lamp|15|2|RESET|1000|0"
      SelectedIndex 2
      LabelField "lamp"
      GPIOField "15")", 2},

  // Delete and Clear
  {"DeleteWithoutSelectionDoesNothing", nullptr, "press DeleteButton\n", "", 0},
  {"DeleteRemovesTheSelectedElement", kEmpty,
   "press AddNOButton\npress AddNOButton\ntype DebounceField 20\ntype TimerPresetField 7\npress DeleteButton\npress DeleteButton\n",
   R"(rung 1 "NO|input0||0|OUT|1000|0"
      SelectedIndex -1
      LabelField ""
      GPIOField ""
      DebounceField "20"
      TimerPresetField "7")", 3},
  {"DefaultLabelsRepeatAfterADelete", kEmpty, "press AddNOButton\npress AddNOButton\npress DeleteButton\npress AddNOButton\n",
   R"(rung 1 "NO|input0||0|OUT|1000|0;NO|input1||1|OUT|1000|0"
      SelectedIndex 1
      LabelField "input1")", 4},
  {"DeletingRowOneMovesRowTwoUp", kEmpty,
   "press AddNOButton\npress AddParallelNOButton\nclick 155 135\npress DeleteButton\nclick 155 135\n",
   R"(rung 1 "NO|input1||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "input1"
      TimerPresetField "1000")", 3},
  {"DeletingAGroupsOnlyContactKeepsTheOtherGroups", nullptr, "click 155 135\npress DeleteButton\npress AddNOButton\n",
   R"(rung 1 "NC|stopButton|14|1|OUT|1000|0;COIL|motorRelay|15|2|OUT|1000|0;NO|input2||2|OUT|1000|0"
      SelectedIndex 2
      LabelField "input2")", 2},
  {"ADeletedLabelComesBack", kEmpty,
   "press AddNOButton\npress AddNOButton\nclick 155 135\npress DeleteButton\npress AddNOButton\n",
   R"(rung 1 "NO|input1||1|OUT|1000|0;NO|input1||2|OUT|1000|0"
      SelectedIndex 1
      LabelField "input1"
      TimerPresetField "1000")", 4},
  {"ClearEmptiesOnlyTheCurrentRung",
   "RUNG 1\nCOMMENT|first\nNO|a||0|OUT|1000|0\n\nRUNG 2\nCOMMENT|second\nCOIL|b||0|OUT|1000|0\n\n",
   "press AddNOButton\ntype TimerPresetField 5\npress ClearButton\n",
   R"(rung 1 ""
      SelectedIndex -1
      LabelField ""
      GPIOField ""
      DebounceField "0"
      TimerPresetField "5")", 2},
  {"ClearOnAnEmptyRungStillEnds", kEmpty, "press ClearButton\n", "", 1},

  // Coil modes
  {"ModeButtonWithoutACoilAddsOne", nullptr,
   "type LabelField x\ntype TimerPresetField 5\ntype DebounceField 9\ntype GPIOField 3\npress CoilSetButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;COIL|output3||2|SET|1000|0"
      SelectedIndex 3
      LabelField "output3"
      GPIOField ""
      DebounceField "9"
      TimerPresetField "5")", 1},
  {"ModeButtonsSetTheSelectedCoil", kEmpty,
   "press AddCoilButton\ntype LabelField zz\npress CoilSetButton\npress CoilResetButton\n",
   R"(rung 1 "COIL|output0||0|RESET|1000|0"
      SelectedIndex 0
      LabelField "zz")", 3},
  {"OutResetsTheSelectedCoil", kEmpty, "press CoilResetButton\npress CoilNormalButton\n",
   R"(rung 1 "COIL|output0||0|OUT|1000|0"
      SelectedIndex 0
      LabelField "output0")", 2},
  {"SetOnASetCoilStillEnds", kEmpty, "press CoilSetButton\npress CoilSetButton\n",
   R"(rung 1 "COIL|output0||0|SET|1000|0"
      SelectedIndex 0
      LabelField "output0")", 2},
  {"ModeOfTheClickedCoil", nullptr, "click 983 93\npress CoilSetButton\n",
   R"(rung 1 "NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;COIL|motorRelay|15|2|SET|1000|0"
      SelectedIndex 2
      LabelField "motorRelay"
      GPIOField "15")", 1},
  {"ModeButtonOnTheClickedContactAddsACoil", nullptr, "click 330 107\npress CoilNormalButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;COIL|output3||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "output3"
      GPIOField "")", 1},
  {"ResetWithAContactSelectedAddsACoil", nullptr, "press AddNOButton\npress CoilResetButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;NO|input3||2|OUT|1000|0;COIL|output4||3|RESET|1000|0"
      SelectedIndex 4
      LabelField "output4")", 2},
  {"OutOnAnEmptyRungThenAContact", kEmpty, "press CoilNormalButton\npress AddNOButton\n",
   R"(rung 1 "COIL|output0||0|OUT|1000|0;NO|input1||0|OUT|1000|0"
      SelectedIndex 1
      LabelField "input1")", 2},

  // Parallel branches
  {"BranchButtonsWithoutSelectionAreRefused", nullptr,
   "press AddParallelNOButton\npress AddParallelNCButton\npress AddParallelStateNOButton\n"
   "press AddParallelStateNCButton\npress AddParallelRisingEdgeButton\npress AddParallelFallingEdgeButton\n"
   "press DeleteBranchButton\n",
   GROUP_MESSAGE GROUP_MESSAGE GROUP_MESSAGE GROUP_MESSAGE GROUP_MESSAGE GROUP_MESSAGE BRANCH_MESSAGE, 0},
  {"BranchButtonsOnOutputsAreRefused", kEmpty,
   "press AddCoilButton\npress AddParallelNCButton\npress DeleteBranchButton\n"
   "press AddTONButton\npress AddParallelStateNOButton\npress PrintButton\npress AddParallelRisingEdgeButton\n",
   "rung 1 \"COIL|output0||0|OUT|1000|0;TON|output0||0|OUT|1000|0;PRINT|output0||0|OUT|1000|0\"\n"
   "SelectedIndex 2\nLabelField \"output0\"\nTimerPresetField \"1000\"\n"
   GROUP_MESSAGE BRANCH_MESSAGE GROUP_MESSAGE GROUP_MESSAGE, 3},
  {"BranchOnATimerDoneContact", kEmpty, "press TimerDoneNOButton\npress AddParallelNOButton\n",
   R"(rung 1 "TIMER_NO|timer0||0|OUT|1000|0;NO|input1||0|OUT|1000|0"
      SelectedIndex 1
      LabelField "input1"
      TimerPresetField "1000")", 2},
  {"BranchOnASequencerStepContact", kEmpty, "press SeqStepButton\npress AddParallelNCButton\n",
   R"(rung 1 "SEQ_STEP|seq0||0|OUT|0|0;NC|input1||0|OUT|1000|0"
      SelectedIndex 1
      LabelField "input1"
      TimerPresetField "0")", 2},
  {"BranchOnACompareContact", kEmpty, "press AddGTButton\npress AddParallelFallingEdgeButton\n",
   R"(rung 1 "GT|analog0||0|OUT|0|0;EDGE_FALL|fallInput1||0|OUT|1000|0"
      SelectedIndex 1
      LabelField "fallInput1"
      TimerPresetField "0")", 2},
  {"BranchJoinsGroupTwoOfFiveElements",
   "RUNG 1\nNO|a||0|OUT|1000|0;NO|b||1|OUT|1000|0;COIL|c||2|OUT|1000|0;TON|t||2|OUT|1000|0\n\n",
   "press AddNOButton\ntype LabelField typed\ntype TimerPresetField 8\ntype DebounceField 40\ntype GPIOField 2\npress AddParallelNCButton\n",
   R"(rung 1 "NO|a||0|OUT|1000|0;NO|b||1|OUT|1000|0;COIL|c||2|OUT|1000|0;TON|t||2|OUT|1000|0;NO|input4||2|OUT|1000|0;NC|input5||2|OUT|1000|0"
      SelectedIndex 5
      LabelField "input5"
      GPIOField ""
      DebounceField "0"
      TimerPresetField "8")", 2},
  {"BranchOnTheClickedStopContact", nullptr, "click 330 107\npress AddParallelNOButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;NO|input3||1|OUT|1000|0"
      SelectedIndex 3
      LabelField "input3")", 1},
  {"BranchCoilStateFallsBackOnItsDefault", "RUNG 1\nNO|||0|OUT|1000|0;COIL|y||1|OUT|1000|0\n\n",
   "click 155 135\npress AddParallelStateNCButton\n",
   R"(rung 1 "NO|||0|OUT|1000|0;COIL|y||1|OUT|1000|0;STATE_NC|coilState2||0|OUT|1000|0"
      SelectedIndex 2
      LabelField "coilState2"
      TimerPresetField "1000")", 1},
  {"BranchCoilStateTakesTheTypedNameFirst", nullptr,
   "press AddNOButton\ntype LabelField  lamp \npress AddParallelStateNOButton\ntype LabelField\npress AddParallelStateNCButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;NO|input3||2|OUT|1000|0;STATE_NO|lamp||2|OUT|1000|0;STATE_NC|lamp||2|OUT|1000|0"
      SelectedIndex 5
      LabelField "lamp")", 3},
  {"ABranchGroupGrowsToFourPaths", kEmpty,
   "press AddNOButton\npress AddParallelRisingEdgeButton\npress AddParallelRisingEdgeButton\npress AddParallelRisingEdgeButton\n",
   R"(rung 1 "NO|input0||0|OUT|1000|0;EDGE_RISE|riseInput1||0|OUT|1000|0;EDGE_RISE|riseInput2||0|OUT|1000|0;EDGE_RISE|riseInput3||0|OUT|1000|0"
      SelectedIndex 3
      LabelField "riseInput3")", 4},
  {"DeleteBranchOfATwoContactGroup", kEmpty,
   "press AddNOButton\npress AddParallelNCButton\ntype TimerPresetField 6\ntype DebounceField 12\n"
   "press DeleteBranchButton\npress DeleteBranchButton\n",
   "rung 1 \"NO|input0||0|OUT|1000|0\"\nSelectedIndex -1\nLabelField \"\"\nGPIOField \"\"\n"
   "DebounceField \"12\"\nTimerPresetField \"6\"\n" BRANCH_MESSAGE, 3},
  {"DeleteBranchKeepsTheOnlyContact", kEmpty, "press AddNOButton\npress DeleteBranchButton\n",
   "rung 1 \"NO|input0||0|OUT|1000|0\"\nSelectedIndex 0\nLabelField \"input0\"\n" ONLY_CONTACT_MESSAGE, 1},
  {"TheLastContactOfAGroupStays", kEmpty,
   "press AddNOButton\npress AddParallelNCButton\npress DeleteBranchButton\nclick 155 135\npress DeleteBranchButton\n",
   "rung 1 \"NO|input0||0|OUT|1000|0\"\nSelectedIndex 0\nLabelField \"input0\"\nTimerPresetField \"1000\"\n"
   ONLY_CONTACT_MESSAGE, 3},
  {"AnOutputOfTheGroupIsNoBranch", kEmpty, "press AddCoilButton\npress AddNOButton\npress DeleteBranchButton\n",
   "rung 1 \"COIL|output0||0|OUT|1000|0;NO|input1||0|OUT|1000|0\"\nSelectedIndex 1\nLabelField \"input1\"\n"
   ONLY_CONTACT_MESSAGE, 2},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, EditCommands, ::testing::ValuesIn(kEditCases), ScriptCaseName);

// The fields are never reset: each command reads what the last one left.
class FieldsCarryOver : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(FieldsCarryOver, IntoTheNextCommand) { CheckScriptCase(GetParam()); }

// clang-format off
const ScriptCase kCarryOverCases[] = {
  {"CounterAfterTimerTakesItsNameAndPreset", kEmpty, "press AddTONButton\npress AddCTUButton\n",
   R"(rung 1 "TON|timer0||0|OUT|1000|0;CTU|timer0||0|OUT|1000|0"
      SelectedIndex 1
      LabelField "timer0"
      TimerPresetField "1000")", 2},
  {"TimerTwiceGivesTwoEqualTimers", kEmpty, "press AddTONButton\npress AddTONButton\n",
   R"(rung 1 "TON|timer0||0|OUT|1000|0;TON|timer0||0|OUT|1000|0"
      SelectedIndex 1
      LabelField "timer0"
      TimerPresetField "1000")", 2},
  {"AdcAfterTimerWarnsAboutItsPreset", kEmpty, "press AddTONButton\npress AddAINButton\n",
   "rung 1 \"TON|timer0||0|OUT|1000|0;AIN|timer0|0|0|OUT|1000|0\"\nSelectedIndex 1\n"
   "LabelField \"timer0\"\nTimerPresetField \"0\"\n" ADC_MESSAGE, 2},
  {"SecondCompareRepeatsTheFirst", kEmpty, "press AddGTButton\npress AddLTEButton\n",
   R"(rung 1 "GT|analog0||0|OUT|0|0;LTE|analog0||1|OUT|0|0"
      SelectedIndex 1
      LabelField "analog0"
      TimerPresetField "0")", 2},
  {"IncludeAfterTimerTakesItsName", kEmpty, "press AddTONButton\nanswer /b/main.bas\npress IncludeFileButton\n",
   R"(rung 1 "TON|timer0||0|OUT|1000|0;INCLUDE_FILE|timer0||0|OUT|/b/main.bas|0"
      SelectedIndex 1
      LabelField "timer0"
      TimerPresetField "/b/main.bas")", 2},
  {"CoilStateNamesTheElementJustAdded", kEmpty, "type LabelField pumpOn\npress FunctionCallButton\npress CoilStateNOButton\n",
   R"(rung 1 "FUNC|pumpOn||0|OUT|1000|0;STATE_NO|pumpOn||0|OUT|1000|0"
      SelectedIndex 1
      LabelField "pumpOn")", 2},
  {"AfterAMissTheValueFieldGivesTen", nullptr, "click 600 300\npress AddTONButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;TON|timer3||2|OUT|10|0"
      SelectedIndex 3
      LabelField "timer3"
      TimerPresetField "10")", 1},
  {"TheClickedElementsTextsFeedTheNextAdd", nullptr, "click 155 135\npress SetDoubleButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;SET_DBL|startButton||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "startButton"
      GPIOField "")", 1},
  {"AppliedTextsFeedTheNextAdd", kEmpty,
   "press AddNOButton\ntype LabelField door\ntype GPIOField 4\npress EditButton\npress AddTONButton\n",
   R"(rung 1 "NO|door|4|0|OUT|1000|0;TON|door||1|OUT|1000|0"
      SelectedIndex 1
      LabelField "door"
      GPIOField ""
      TimerPresetField "1000")", 3},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, FieldsCarryOver, ::testing::ValuesIn(kCarryOverCases), ScriptCaseName);

// "Apply" on one element of each kind: the fields it writes per kind.
struct ApplyKindCase {
  const char* kind;
  const char* applied;  // the element's record after Apply
};

void PrintTo(const ApplyKindCase& c, std::ostream* out) { *out << c.kind; }

class ApplyByKind : public ::testing::TestWithParam<ApplyKindCase> {};

TEST_P(ApplyByKind, WritesTheFieldsOfItsKind) {
  const ApplyKindCase& c = GetParam();
  Editor editor(OneRungProject(std::string(c.kind) + "|old|1|0|OUT|1000|5").c_str());
  editor.document.SelectedIndex = 0;  // as a click on the element leaves it
  editor.window.refreshes = 0;
  editor.window.SetFieldText(Field::LabelField, " L ");
  editor.window.SetFieldText(Field::GPIOField, " 9 ");
  editor.window.SetFieldText(Field::DebounceField, " 77.9 ");
  editor.window.SetFieldText(Field::TimerPresetField, " 2 ");
  editor.Press("EditButton");

  EXPECT_EQ(editor.document.Rungs[0], c.applied);
  const LadderElement& e = editor.document.Elements[0];
  const bool contact = IsContact(e.Kind);
  const bool reading = e.Kind == "AIN" || e.Kind == "TEMP";
  EXPECT_EQ(editor.window.FieldText(Field::LabelField), " L ");
  EXPECT_EQ(editor.window.FieldText(Field::GPIOField), " 9 ");
  EXPECT_EQ(editor.window.FieldText(Field::DebounceField), contact ? "77" : " 77.9 ");
  EXPECT_EQ(editor.window.FieldText(Field::TimerPresetField), reading ? "2" : " 2 ");
  EXPECT_EQ(editor.window.FieldText(Field::AnalogChannelField), e.Kind == "AIN" ? "2" : "0");
  EXPECT_EQ(editor.document.SelectedIndex, 0);
  EXPECT_TRUE(editor.window.messages.empty());
  EXPECT_EQ(editor.window.refreshes, 1);
}

// clang-format off
const ApplyKindCase kApplyKindCases[] = {
  // contacts: debounce checked; the value only for the step and compare contacts
  {"NO",         "NO|L|9|0|OUT|1000|77"},
  {"NC",         "NC|L|9|0|OUT|1000|77"},
  {"STATE_NO",   "STATE_NO|L|9|0|OUT|1000|77"},
  {"STATE_NC",   "STATE_NC|L|9|0|OUT|1000|77"},
  {"EDGE_RISE",  "EDGE_RISE|L|9|0|OUT|1000|77"},
  {"EDGE_FALL",  "EDGE_FALL|L|9|0|OUT|1000|77"},
  {"TIMER_NO",   "TIMER_NO|L|9|0|OUT|1000|77"},
  {"TIMER_NC",   "TIMER_NC|L|9|0|OUT|1000|77"},
  {"COUNTER_NO", "COUNTER_NO|L|9|0|OUT|1000|77"},
  {"COUNTER_NC", "COUNTER_NC|L|9|0|OUT|1000|77"},
  {"SEQ_DONE",   "SEQ_DONE|L|9|0|OUT|1000|77"},
  {"SEQ_STEP",   "SEQ_STEP|L|9|0|OUT|2|77"},
  {"GT",         "GT|L|9|0|OUT|2|77"},
  {"LT",         "LT|L|9|0|OUT|2|77"},
  {"EQ",         "EQ|L|9|0|OUT|2|77"},
  {"GTE",        "GTE|L|9|0|OUT|2|77"},
  {"LTE",        "LTE|L|9|0|OUT|2|77"},
  {"NEQ",        "NEQ|L|9|0|OUT|2|77"},
  // outputs with a value
  {"TON",        "TON|L|9|0|OUT|2|5"},
  {"TOF",        "TOF|L|9|0|OUT|2|5"},
  {"TP",         "TP|L|9|0|OUT|2|5"},
  {"RTO",        "RTO|L|9|0|OUT|2|5"},
  {"CTU",        "CTU|L|9|0|OUT|2|5"},
  {"CTD",        "CTD|L|9|0|OUT|2|5"},
  {"SET_DBL",    "SET_DBL|L|9|0|OUT|2|5"},
  {"SET_STRING", "SET_STRING|L|9|0|OUT|2|5"},
  {"SEQUENCER",  "SEQUENCER|L|9|0|OUT|2|5"},
  {"INCLUDE_FILE",         "INCLUDE_FILE|L|9|0|OUT|2|5"},
  {"INCLUDE_PRELOOP_FILE", "INCLUDE_PRELOOP_FILE|L|9|0|OUT|2|5"},
  // readings: the value becomes the checked channel or sensor
  {"AIN",        "AIN|L|2|0|OUT|1000|5"},
  {"TEMP",       "TEMP|L|2|0|OUT|1000|5"},
  // outputs without a value, and a code of no known kind
  {"COIL",          "COIL|L|9|0|OUT|1000|5"},
  {"FUNC",          "FUNC|L|9|0|OUT|1000|5"},
  {"PRELOOP_FUNC",  "PRELOOP_FUNC|L|9|0|OUT|1000|5"},
  {"PRINT",         "PRINT|L|9|0|OUT|1000|5"},
  {"PRINT_DOUBLE",  "PRINT_DOUBLE|L|9|0|OUT|1000|5"},
  {"ONE_SHOT",      "ONE_SHOT|L|9|0|OUT|1000|5"},
  {"SEQ_RESET",     "SEQ_RESET|L|9|0|OUT|1000|5"},
  {"TIMER_RESTART", "TIMER_RESTART|L|9|0|OUT|1000|5"},
  {"CTR_RESET",     "CTR_RESET|L|9|0|OUT|1000|5"},
  {"WIDGET",        "WIDGET|L|9|0|OUT|1000|5"},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, ApplyByKind, ::testing::ValuesIn(kApplyKindCases));

// The values that "Apply" passes through a check.
struct ApplyValueCase {
  const char* kind;
  Field field;
  const char* typed;
  const char* stored;  // DebounceMS for a contact, GPIO for a reading
  bool message;
};

void PrintTo(const ApplyValueCase& c, std::ostream* out) {
  *out << c.kind << " " << FieldName(c.field) << " \"" << c.typed << "\"";
}

class ApplyValues : public ::testing::TestWithParam<ApplyValueCase> {};

TEST_P(ApplyValues, AreChecked) {
  const ApplyValueCase& c = GetParam();
  Editor editor(OneRungProject(std::string(c.kind) + "|x||0|OUT|1000|0").c_str());
  editor.document.SelectedIndex = 0;
  editor.window.refreshes = 0;
  editor.window.SetFieldText(Field::LabelField, "x");
  editor.window.SetFieldText(c.field, c.typed);
  editor.Press("EditButton");
  const LadderElement& e = editor.document.Elements[0];
  const bool debounce = c.field == Field::DebounceField;
  EXPECT_EQ(debounce ? e.DebounceMS : e.GPIO, c.stored);
  EXPECT_EQ(editor.window.FieldText(c.field), c.stored);
  EXPECT_EQ(editor.window.messages.size(), c.message ? 1u : 0u);
  EXPECT_EQ(editor.window.refreshes, 1);
}

// clang-format off
const ApplyValueCase kApplyValueCases[] = {
  {"NO", Field::DebounceField, "",                      "0",    false},
  {"NO", Field::DebounceField, " 25 ",                  "25",   false},
  {"NO", Field::DebounceField, "-5",                    "0",    false},
  {"NO", Field::DebounceField, "12.7",                  "12",   false},
  {"NO", Field::DebounceField, "5000",                  "5000", false},
  {"NO", Field::DebounceField, "6000",                  "5000", false},
  {"NO", Field::DebounceField, "nan",                   "0",    false},
  {"NO", Field::DebounceField, "inf",                   "0",    false},
  {"NO", Field::DebounceField, "1e999",                 "1",    false},
  {"NO", Field::DebounceField, "abc",                   "0",    false},
  {"NO", Field::DebounceField, "12345678901234567890",  "5000", false},
  {"NO", Field::DebounceField, "-12345678901234567890", "0",    false},
  {"EDGE_FALL", Field::DebounceField, "250",            "250",  false},
  {"AIN", Field::TimerPresetField, "1",                     "1", false},
  {"AIN", Field::TimerPresetField, "3.7",                   "3", false},
  {"AIN", Field::TimerPresetField, "4",                     "0", true},
  {"AIN", Field::TimerPresetField, "-1",                    "0", true},
  {"AIN", Field::TimerPresetField, "nan",                   "0", false},
  {"AIN", Field::TimerPresetField, "12345678901234567890",  "0", true},
  {"TEMP", Field::TimerPresetField, "",                     "4",  false},
  {"TEMP", Field::TimerPresetField, "x7y",                  "7",  false},
  {"TEMP", Field::TimerPresetField, "-2.5",                 "25", false},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, ApplyValues, ::testing::ValuesIn(kApplyValueCases));

// A selection outside Elements counts as none, whichever side it is on.
struct OutOfRangeCase {
  const char* button;
  const char* message;  // nullptr: none
  bool adds;            // appends an element
};

class SelectionOutOfRange : public ::testing::TestWithParam<std::tuple<std::int64_t, OutOfRangeCase>> {};

TEST_P(SelectionOutOfRange, CountsAsNoSelection) {
  const auto& [selected, c] = GetParam();
  Editor editor;
  editor.document.SelectedIndex = selected;
  editor.window.refreshes = 0;
  editor.window.SetFieldText(Field::LabelField, "typed");
  editor.Press(c.button);
  EXPECT_EQ(editor.window.refreshes, c.adds ? 1 : 0);
  const std::size_t size = editor.document.Elements.size();
  EXPECT_EQ(size, c.adds ? 4u : 3u);
  if (c.message != nullptr) {
    ASSERT_EQ(editor.window.messages.size(), 1u);
    EXPECT_EQ(editor.window.messages[0], c.message);
  } else {
    EXPECT_TRUE(editor.window.messages.empty());
  }
  if (c.adds) {
    EXPECT_EQ(editor.document.SelectedIndex, 3);
  } else {
    EXPECT_EQ(editor.document.SelectedIndex, selected);
    EXPECT_EQ(editor.document.Rungs[0], DEFAULT_RUNG);
  }
}

// clang-format off
const OutOfRangeCase kOutOfRangeCases[] = {
  {"EditButton",          "Click an element first.", false},
  {"DeleteButton",        nullptr, false},
  {"AddParallelNOButton", "Click/select any contact or coil-state contact in the branch group first. Then press ADD PARALLEL. You can add more than two parallel paths.", false},
  {"DeleteBranchButton",  "Click/select a branch contact first.", false},
  {"CoilSetButton",       nullptr, true},
  {"CoilStateNOButton",   nullptr, true},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, SelectionOutOfRange,
                         ::testing::Combine(::testing::Values(3, 99, -2),
                                            ::testing::ValuesIn(kOutOfRangeCases)));

TEST(SelectionOutOfRange, ReferenceAddsFallBackOnTheTypedName) {
  Editor editor;
  editor.document.SelectedIndex = 3;
  editor.window.SetFieldText(Field::LabelField, " pump ");
  editor.Press("CoilStateNOButton");
  EXPECT_EQ(editor.document.Elements.back().LabelText, "pump");
}

TEST(Clear, KeepsTheRungItsCommentAndItsRow) {
  Editor editor("RUNG 1\nCOMMENT|first\nNO|a||0|OUT|1000|0\n\nRUNG 2\nCOMMENT|second\nCOIL|b||0|OUT|1000|0\n\n");
  editor.Press("ClearButton");
  EXPECT_EQ(editor.document.Rungs, (std::vector<std::string>{"", "COIL|b||0|OUT|1000|0"}));
  EXPECT_EQ(editor.document.RungComments, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(editor.window.rungRows, (std::vector<std::string>{"* Rung 1 - first", "Rung 2 - second"}));
  EXPECT_EQ(editor.window.selectedRungRow, 0);
}

// The common ending runs its three steps in order: the rung is stored
// before the list is rebuilt, and the redraw is asked for last.
TEST(CommonEnding, StoresRefreshesThenRedraws) {
  Editor editor;
  std::vector<std::string> seen;
  editor.window.onRefresh = [&] {
    seen.push_back("refresh " + editor.document.Rungs[0] + " redraws " +
                   std::to_string(editor.window.redrawRequests));
  };
  editor.window.redrawRequests = 0;
  editor.Press("AddCoilButton");
  EXPECT_EQ(seen, (std::vector<std::string>{"refresh " DEFAULT_RUNG ";COIL|output3||2|OUT|1000|0 redraws 0"}));
  EXPECT_EQ(editor.window.redrawRequests, 1);
}

}  // namespace
}  // namespace q7m::testing
