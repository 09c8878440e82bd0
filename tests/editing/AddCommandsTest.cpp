// The toolbar's add commands: every button with its default label and
// value, the values typed into the fields, and the file dialog of the
// include buttons.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/Commands.h"
#include "editing/EditingCommands.h"
#include "editing/EditorScript.h"
#include "editing/ScriptCases.h"
#include "model/Kinds.h"

namespace q7m::testing {
namespace {

// Each case from AddScriptCases runs through CheckScriptCase, and ScriptCaseName turns the case
// into the test's name, so gtest needs those names to be unique and made only of letters, digits
// and underscores.
class AddCommands : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(AddCommands, LeaveTheirState) { CheckScriptCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, AddCommands, ::testing::ValuesIn(AddScriptCases()), ScriptCaseName);

// The include buttons' script cases get their own suite, checked the same way as the add cases.
class IncludeCommands : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(IncludeCommands, LeaveTheirState) { CheckScriptCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, IncludeCommands, ::testing::ValuesIn(IncludeScriptCases()), ScriptCaseName);

// The script cases from ReferenceScriptCases, checked by the same CheckScriptCase as the other
// script suites.
class ReferenceCommands : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(ReferenceCommands, LeaveTheirState) { CheckScriptCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, ReferenceCommands, ::testing::ValuesIn(ReferenceScriptCases()), ScriptCaseName);

// Values that pass a check on their way into a new element.
struct AddValueCase {
  // The command name that editor.Press looks up and runs.
  const char* button;
  const char* typed;   // the value field's text
  // The same text must also be in TimerPresetField after the press, because the command writes the
  // checked value back into the field.
  const char* stored;  // GPIO for the readings, PresetMS for the sequencer
  // True when the press must show exactly one message, false when it must show none.
  bool message;        // the ADC channel's message
};

// gtest finds this PrintTo for the parameter, so a failing case is named by its button and typed
// text rather than printed as raw struct bytes.
void PrintTo(const AddValueCase& c, std::ostream* out) { *out << c.button << " with \"" << c.typed << "\""; }

class AddValues : public ::testing::TestWithParam<AddValueCase> {};

// An empty editor gets the typed text in the value field, and then one press must add exactly one
// element. For a sequencer the checked value lands in PresetMS; for AIN and TEMP it lands in GPIO.
// For example, AddAINButton with "2.9" stores "2", and with "4" stores "0" and shows one message.
TEST_P(AddValues, AreCheckedAsTheyGoIn) {
  const AddValueCase& c = GetParam();
  Editor editor(kEmpty);
  editor.window.SetFieldText(Field::TimerPresetField, c.typed);
  editor.Press(c.button);
  ASSERT_EQ(editor.document.Elements.size(), 1u);
  const LadderElement& added = editor.document.Elements[0];
  // The kind decides which of the two element fields holds the checked value and which must keep
  // its default.
  const bool sequencer = added.Kind == "SEQUENCER";
  EXPECT_EQ(sequencer ? added.PresetMS : added.GPIO, c.stored);
  // The untouched field keeps its default: an empty GPIO for the sequencer, and a PresetMS of
  // "1000" for the readings.
  EXPECT_EQ(sequencer ? added.GPIO : added.PresetMS, sequencer ? "" : "1000");
  // The field shows the stored text after the press, so TEMP typed as "a1b2" reads "12"
  // afterwards.
  EXPECT_EQ(editor.window.FieldText(Field::TimerPresetField), c.stored);
  // Only the out-of-range channel cases expect a message; nan, inf and unparsable text are changed
  // without one.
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

// One kind code and the label that DefaultLabel gives it.
struct LabelCase {
  const char* kind;
  // Kinds with a counted name end in 2 in kTwoElements, while FUNC, PRINT, SET_DBL and SET_STRING
  // take a fixed label with no number.
  const char* label;  // in a rung of two elements
};

class DefaultLabels : public ::testing::TestWithParam<LabelCase> {};

// DefaultLabel is called directly, with no button. The table expects codes it does not list,
// including the empty one, to fall back to "input2", and codes in any letter case to match.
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

// What every add button leaves in the pin and debounce fields, pressed with
// a contact selected (so that the parallel buttons act too) and a pin and a
// debounce time typed: the pin is never taken over and GPIOField is emptied;
// only the simple contacts, the coil and the parallel contacts show the new
// element's debounce time, every other add keeps the typed text.
struct AddFieldsCase {
  // The command pressed after the set-up script.
  const char* button;
  // Only AIN and TEMP expect "1"; every other add leaves the pin empty even though "7" was typed.
  const char* gpio;  // of the new element
  // True when DebounceField is rewritten to the new element's "0"; false when the typed "33"
  // stays.
  bool showsDebounce;
};

// Only the button names a case, because it is unique in the table.
void PrintTo(const AddFieldsCase& c, std::ostream* out) { *out << c.button; }

class AddFields : public ::testing::TestWithParam<AddFieldsCase> {};

// The script selects a contact with a click, types into three fields and queues /b/block.txt as
// the dialog answer, so the include buttons add an element instead of cancelling. The element is
// copied before the press so that it can be compared afterwards.
TEST_P(AddFields, EmptyThePinAndShowOrKeepTheDebounceTime) {
  const AddFieldsCase& c = GetParam();
  Editor editor;
  editor.Run(
      "click 155 135\ntype GPIOField 7\ntype DebounceField 33\ntype TimerPresetField 1\n"
      "answer /b/block.txt\n");
  const LadderElement selected = editor.document.Elements[0];
  editor.Press(c.button);

  // The default editor holds three elements, and every button in the table must append exactly one
  // and select it.
  ASSERT_EQ(editor.document.Elements.size(), 4u);
  EXPECT_EQ(editor.document.SelectedIndex, 3);
  EXPECT_EQ(editor.document.Elements[0], selected) << "the selected element is untouched";
  const LadderElement& added = editor.document.Elements[3];
  EXPECT_EQ(added.GPIO, c.gpio);
  // The new element's debounce time is "0" whatever was typed into DebounceField.
  EXPECT_EQ(added.DebounceMS, "0");
  EXPECT_EQ(editor.window.FieldText(Field::GPIOField), "");
  EXPECT_EQ(editor.window.FieldText(Field::DebounceField), c.showsDebounce ? "0" : "33");
  EXPECT_TRUE(editor.window.messages.empty());
}

// clang-format off
const AddFieldsCase kAddFieldsCases[] = {
  {"AddNOButton", "", true}, {"AddNCButton", "", true},
  {"AddRisingEdgeButton", "", true}, {"AddFallingEdgeButton", "", true}, {"AddCoilButton", "", true},
  {"CoilNormalButton", "", false}, {"CoilSetButton", "", false}, {"CoilResetButton", "", false},
  {"CoilStateNOButton", "", false}, {"CoilStateNCButton", "", false},
  {"TimerDoneNOButton", "", false}, {"TimerDoneNCButton", "", false}, {"TimerRestartButton", "", false},
  {"CounterDoneNOButton", "", false}, {"CounterDoneNCButton", "", false}, {"CounterResetButton", "", false},
  {"AddParallelNOButton", "", true}, {"AddParallelNCButton", "", true},
  {"AddParallelStateNOButton", "", true}, {"AddParallelStateNCButton", "", true},
  {"AddParallelRisingEdgeButton", "", true}, {"AddParallelFallingEdgeButton", "", true},
  {"AddTONButton", "", false}, {"AddTOFButton", "", false}, {"AddRTOButton", "", false},
  {"AddTPButton", "", false}, {"AddCTUButton", "", false}, {"AddCTDButton", "", false},
  {"AddAINButton", "1", false}, {"AddTEMPButton", "1", false},
  {"AddGTButton", "", false}, {"AddLTButton", "", false}, {"AddEQButton", "", false},
  {"AddGTEButton", "", false}, {"AddLTEButton", "", false}, {"AddNEQButton", "", false},
  {"IncludeFileButton", "", false}, {"PreLoopIncludeFileButton", "", false},
  {"SetDoubleButton", "", false}, {"SetStringButton", "", false}, {"SequencerButton", "", false},
  {"SeqStepButton", "", false}, {"SeqDoneButton", "", false}, {"SeqResetButton", "", false},
  {"FunctionCallButton", "", false}, {"PreLoopFunctionButton", "", false}, {"PrintButton", "", false},
  {"PrintDoubleButton", "", false}, {"OneShotButton", "", false},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Table, AddFields, ::testing::ValuesIn(kAddFieldsCases));

// The set starts with the four commands that add nothing. Comparing it with every name in
// EditingCommands then fails as soon as an add command has no row in kAddFieldsCases. Duplicate
// rows collapse in the set, so this test does not catch them.
TEST(AddFields, TheTableHoldsEveryAddButton) {
  std::set<std::string> inTable = {"EditButton", "DeleteButton", "ClearButton", "DeleteBranchButton"};
  for (const AddFieldsCase& c : kAddFieldsCases) inTable.insert(c.button);
  std::set<std::string> all;
  for (const NamedCommand& command : EditingCommands()) all.insert(std::string(command.button));
  EXPECT_EQ(inTable, all);
}

// Checks the command table from three sides: no name appears twice, every entry has a run
// function, and FindCommand reaches each entry by its name.
TEST(EditingCommandTable, HoldsEveryEditingButtonOnce) {
  // clang-format off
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
  // clang-format on
  ASSERT_EQ(expected.size(), 53u);
  std::set<std::string> found;
  for (const NamedCommand& command : EditingCommands()) {
    // insert returns false in .second when the name is already in the set, which marks a duplicate
    // button.
    EXPECT_TRUE(found.insert(std::string(command.button)).second) << command.button << " twice";
    EXPECT_NE(command.run, nullptr) << command.button;
    // The pointer must be the address of this entry in the table, so for a duplicated name the
    // second entry fails here.
    EXPECT_EQ(FindCommand(command.button), &command) << command.button;
  }
  // The names found are compared as a set with the 53 expected names, which catches missing and
  // unknown buttons but not their order.
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace q7m::testing
