// The command scripts of the editing tests with the state each leaves: the
// core runs them on its handlers, the window tests as clicks on the real
// widgets.

#include "editing/ScriptCases.h"

namespace q7m::testing {

namespace {

// The changes strings use this as one expected message line per refused parallel-add press. Its
// two adjacent literals join into one string, and the trailing newline lets several copies be
// concatenated into separate lines. For example, BranchButtonsWithoutSelectionAreRefused presses
// six parallel-add buttons and DeleteBranchButton with nothing selected. It expects six
// GROUP_MESSAGE lines, then one BRANCH_MESSAGE, no other changed item, and 0 endings.
// BranchButtonsOnOutputsAreRefused shows that a coil, a TON or a PRINT selection is refused as
// well.
#define GROUP_MESSAGE                                                                         \
  "message \"Click/select any contact or coil-state contact in the branch group first. Then " \
  "press ADD PARALLEL. You can add more than two parallel paths.\"\n"
// Expected when DeleteBranchButton finds no selected element. In DeleteBranchOfATwoContactGroup,
// the first press removes the NC branch and leaves SelectedIndex -1, so the second press ends in
// this message. Its 3 endings count the two adds and the first delete; the refused press adds
// none.
#define BRANCH_MESSAGE "message \"Click/select a branch contact first.\"\n"
// Expected when DeleteBranchButton targets the single contact of its group; that contact stays in
// the rung and stays selected. AnOutputOfTheGroupIsNoBranch shows that a coil sharing the group
// (both elements carry 0 in the fourth rung-text field) does not count as a second path.
// TheLastContactOfAGroupStays shows that after one branch is deleted, the remaining contact is
// protected once clicked. The endings count only the successful adds and deletes.
#define ONLY_CONTACT_MESSAGE "message \"This is the only contact in the group. Use Delete to remove it.\"\n"
// Expected when EditButton (Apply) runs with no selected element. The cases reach that state with
// no selection at all, after a Delete, after a Clear, after a missed click, and after select-rung
// moves to another rung. In each case the typed LabelField text stays in the field. The
// missed-click case also expects TimerPresetField "10", and the rung-change case expects the
// second rung's comment "42" in TimerPresetField and RungCommentField. Refused applies add no
// ending, so ApplyWithoutSelectionIsRefused expects 0 and ApplyAfterDeleteIsRefused expects 2.
#define CLICK_MESSAGE "message \"Click an element first.\"\n"
// Expected when an AIN channel taken from TimerPresetField is outside 0 to 3. The element is then
// stored with 0 in its third rung-text field, and the field is rewritten to "0". This happens on
// add with 4 typed (AdcOutOfRangeUsesChannelZero), on apply with 7 typed
// (ApplyAnAdcChannelOutOfRange), and when the field still holds a timer's "1000"
// (AdcAfterTimerWarnsAboutItsPreset). In-range channels such as " 2 " are trimmed, written to both
// fields and give no message.
#define ADC_MESSAGE "message \"ADC channel must be 0, 1, 2, or 3. Using ADC 0.\"\n"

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
  {"AddAppendsBehindAClickedElement", nullptr, "click 155 135\npress AddTPButton\n",
   R"(rung 1 ")" DEFAULT_RUNG R"(;TP|startButton||2|OUT|1000|0"
      SelectedIndex 3
      LabelField "startButton"
      GPIOField "")", 1},
};
// clang-format on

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
  {"ALabelFromTheFileNameIsTrimmed", kEmpty, "answer /b/ a .txt\npress IncludeFileButton\n",
   R"(rung 1 "INCLUDE_FILE|a||0|OUT|/b/ a .txt|0"
      SelectedIndex 0
      LabelField "a"
      TimerPresetField "/b/ a .txt")", 1},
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

  {"ApplyAfterARungChangeIsRefused", kTwoRungs, "press AddNOButton\nselect-rung 2\ntype LabelField x\npress EditButton\n",
   "rung 1 \"NO|a||0|OUT|1000|0;NO|input1||1|OUT|1000|0\"\nCurrentRungIndex 1\nLabelField \"x\"\n"
   "TimerPresetField \"42\"\nRungCommentField \"42\"\n" CLICK_MESSAGE, 2},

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
  {"DeleteAfterARungChangeDoesNothing", kTwoRungs, "select-rung 2\npress DeleteButton\n",
   R"(CurrentRungIndex 1
      TimerPresetField "42"
      RungCommentField "42")", 1},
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
  {"TheNextRungsCommentIsTheValue", kTwoRungs, "select-rung 2\npress AddGTButton\n",
   R"(rung 2 "COIL|b||0|OUT|1000|0;GT|analog1||0|OUT|42|0"
      CurrentRungIndex 1
      SelectedIndex 1
      LabelField "analog1"
      TimerPresetField "42"
      RungCommentField "42")", 2},
  {"ATimerTakesTheCommentAsItsPreset", kTwoRungs, "select-rung 2\ntype LabelField t\npress AddTONButton\nselect-rung 1\n",
   R"(rung 2 "COIL|b||0|OUT|1000|0;TON|t||0|OUT|42|0"
      TimerPresetField "first")", 3},
  {"AppliedTextsFeedTheNextAdd", kEmpty,
   "press AddNOButton\ntype LabelField door\ntype GPIOField 4\npress EditButton\npress AddTONButton\n",
   R"(rung 1 "NO|door|4|0|OUT|1000|0;TON|door||1|OUT|1000|0"
      SelectedIndex 1
      LabelField "door"
      GPIOField ""
      TimerPresetField "1000")", 3},
};
// clang-format on

}  // namespace

// Each accessor returns a span over a static array, so the views stay valid for the whole program.
// In the add cases, an add always appends at the rung's end and selects the new element. A default
// label numbers the element count before the add: input0, input1, output2, then riseInput3 as the
// fourth element. In NcIgnoresEveryTypedField, all typed fields except the value are reset,
// because that case's changes name LabelField, GPIOField and DebounceField.
// AddAppendsBehindASelection shows that CTU takes the selected contact's label "input2" instead of
// a counter default.
std::span<const ScriptCase> AddScriptCases() { return kAddCases; }
// In these cases the `answer` line gives the file dialog's reply before the include button is
// pressed. The label is the file name up to its first dot, trimmed, so `/b/lib.v2.bas` gives `lib`
// and `/b/ a .txt` gives `a`. A name starting with a dot or holding no dot is taken whole, and a
// typed label wins over the file name. The whole path replaces TimerPresetField. Answering cancel
// changes only the typed fields and counts 0 endings. In APathWithASemicolon, the rung text shows
// `,` in the path and `_` in the label, while the fields keep the `;`.
std::span<const ScriptCase> IncludeScriptCases() { return kIncludeCases; }
// These cases add state, done, restart and reset contacts that name another element. A selected
// element's label beats a typed one (SelectedNameBeatsTheTypedOne), and a typed name is used when
// nothing is selected. Without either, the coil-state default counts the rung's elements
// (coilState3 on the default rung), while timer0 and counter0 never count. Timer done, restart and
// reset set TimerPresetField to "1000". Counter done contacts keep whatever the field held, as
// CounterDoneKeepsTheValueField shows with "250". A clicked element with an empty label falls back
// to the default name.
std::span<const ScriptCase> ReferenceScriptCases() { return kReferenceCases; }
// These cases cover Apply, Delete, Clear, the coil mode buttons and parallel branches. Apply trims
// what it stores but leaves the fields as typed, and it truncates a debounce of 12.7 to 12. Given
// a blank name, Apply stops without an ending. A coil mode button with no coil selected appends a
// new coil in that mode; with a coil selected, it only sets the mode, counting one ending each
// time, even when the mode is unchanged. A parallel add joins the selected contact's group and
// resets GPIOField and DebounceField, as BranchJoinsGroupTwoOfFiveElements expects.
std::span<const ScriptCase> EditScriptCases() { return kEditCases; }
// These cases show that the fields left by one add, apply or click feed the next add.
// CounterAfterTimerTakesItsNameAndPreset expects the CTU to take "timer0" and "1000" instead of
// counter1 and 10. After a missed click, the value field holds "10", so a TON takes preset 10.
// After select-rung 2, the rung comment "42" becomes the value, and selecting rung 1 again puts
// that rung's comment "first" in TimerPresetField.
std::span<const ScriptCase> CarryOverScriptCases() { return kCarryOverCases; }

// Searches the five tables in this order and returns the first case whose name matches; an unknown
// name gives nullptr.
const ScriptCase* ScriptCaseNamed(std::string_view name) {
  // The initializer_list holds only spans, so each `c` refers to an element of a static array, and
  // the returned pointer outlives this loop.
  for (auto cases :
       {AddScriptCases(), IncludeScriptCases(), ReferenceScriptCases(), EditScriptCases(), CarryOverScriptCases()}) {
    for (const ScriptCase& c : cases) {
      // `c.name` converts to string_view, so the comparison is on contents, not pointers.
      if (c.name == name) return &c;
    }
  }
  return nullptr;
}

}  // namespace q7m::testing
