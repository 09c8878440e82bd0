// Apply, Delete, Clear, the coil modes and the parallel branches, and the
// editor fields as one command leaves them for the next.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "editing/EditingCommands.h"
#include "editing/EditorScript.h"
#include "editing/ScriptCases.h"
#include "model/Kinds.h"

namespace q7m::testing {
namespace {

// Each case from EditScriptCases runs through CheckScriptCase, named by ScriptCaseName like the
// add suites.
class EditCommands : public ::testing::TestWithParam<ScriptCase> {};
TEST_P(EditCommands, LeaveTheirState) { CheckScriptCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, EditCommands, ::testing::ValuesIn(EditScriptCases()), ScriptCaseName);

// The fields are never reset: each command reads what the last one left.
class FieldsCarryOver : public ::testing::TestWithParam<ScriptCase> {};
// These scripts run several commands in a row, and CheckScriptCase compares the state they leave
// behind.
TEST_P(FieldsCarryOver, IntoTheNextCommand) { CheckScriptCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, FieldsCarryOver, ::testing::ValuesIn(CarryOverScriptCases()), ScriptCaseName);

// "Apply" on one element of each kind: the fields it writes per kind.
struct ApplyKindCase {
  const char* kind;
  // The rung holds only this element, so the rung text must equal this record. As the table shows,
  // the third place holds the pin, the sixth the preset and the last the debounce time.
  const char* applied;  // the element's record after Apply
};

// The kind alone names a case, because each kind appears once in the table.
void PrintTo(const ApplyKindCase& c, std::ostream* out) { *out << c.kind; }

class ApplyByKind : public ::testing::TestWithParam<ApplyKindCase> {};

// The element starts as "KIND|old|1|0|OUT|1000|5" and the fields are typed with padding, so the
// expected records show how each kind trims and checks them. NO becomes "NO|L|9|0|OUT|1000|77",
// with the debounce cut from 77.9 to 77 and the preset kept, while TON takes the preset 2 and
// keeps its debounce time of 5.
TEST_P(ApplyByKind, WritesTheFieldsOfItsKind) {
  const ApplyKindCase& c = GetParam();
  Editor editor(OneRungProject(std::string(c.kind) + "|old|1|0|OUT|1000|5").c_str());
  editor.document.SelectedIndex = 0;  // as a click on the element leaves it
  // The count is reset after the load, so the single refresh expected below comes from Apply
  // alone.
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
  // Only the contacts write their checked debounce time back into the field; every other kind
  // leaves the typed text as it was.
  EXPECT_EQ(editor.window.FieldText(Field::DebounceField), contact ? "77" : " 77.9 ");
  // Readings write the checked channel or sensor, "2", back into the value field.
  EXPECT_EQ(editor.window.FieldText(Field::TimerPresetField), reading ? "2" : " 2 ");
  // The channel field shows the value only for AIN and must read "0" for every other kind.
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
  // The kind code of the single element that Apply rewrites.
  const char* kind;
  // The one field typed for this case; the label field always gets "x".
  Field field;
  const char* typed;
  const char* stored;  // DebounceMS for a contact, GPIO for a reading
  // True when Apply must show exactly one message.
  bool message;
};

// Kind, field and typed text together tell the cases apart.
void PrintTo(const ApplyValueCase& c, std::ostream* out) {
  *out << c.kind << " " << FieldName(c.field) << " \"" << c.typed << "\"";
}

class ApplyValues : public ::testing::TestWithParam<ApplyValueCase> {};

// The element starts with an empty pin and a debounce time of 0. Typing "x" keeps the label the
// same, so only the checked field changes.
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
  // The table gives debounce cases to contacts and value cases to readings, so the field alone
  // picks which element member to compare.
  EXPECT_EQ(debounce ? e.DebounceMS : e.GPIO, c.stored);
  // The checked text is written back into the same field, so "6000" shows as "5000" and "12.7" as
  // "12".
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
  // The command pressed with the bad selection.
  const char* button;
  // The exact message text that the press must show.
  const char* message;  // nullptr: none
  // Reference adds such as CoilSetButton still append when nothing is selected; the other commands
  // do nothing.
  bool adds;            // appends an element
};

// Combined with the selections 3, 99 and -2: for the three default elements, 3 is one past the
// end, 99 is far past it, and -2 is below zero.
class SelectionOutOfRange : public ::testing::TestWithParam<std::tuple<std::int64_t, OutOfRangeCase>> {};

// Each button runs once for each of the three bad selections.
TEST_P(SelectionOutOfRange, CountsAsNoSelection) {
  const auto& [selected, c] = GetParam();
  Editor editor;
  editor.document.SelectedIndex = selected;
  editor.window.refreshes = 0;
  editor.window.SetFieldText(Field::LabelField, "typed");
  editor.Press(c.button);
  // A refresh comes only with an added element; the commands that refuse must not refresh.
  EXPECT_EQ(editor.window.refreshes, c.adds ? 1 : 0);
  const std::size_t size = editor.document.Elements.size();
  EXPECT_EQ(size, c.adds ? 4u : 3u);
  if (c.message != nullptr) {
    ASSERT_EQ(editor.window.messages.size(), 1u);
    EXPECT_EQ(editor.window.messages[0], c.message);
  } else {
    EXPECT_TRUE(editor.window.messages.empty());
  }
  // An append selects the new element at index 3; a refusal leaves the bad index as it was and the
  // rung as DEFAULT_RUNG.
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
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SelectionOutOfRange,
                         ::testing::Combine(::testing::Values(3, 99, -2),
                                            ::testing::ValuesIn(kOutOfRangeCases)));
// clang-format on

TEST(SelectionOutOfRange, ReferenceAddsFallBackOnTheTypedName) {
  // Index 3 is past the three default elements, so the reference add takes its name from
  // LabelField, trimmed from " pump " to "pump".
  Editor editor;
  editor.document.SelectedIndex = 3;
  editor.window.SetFieldText(Field::LabelField, " pump ");
  editor.Press("CoilStateNOButton");
  EXPECT_EQ(editor.document.Elements.back().LabelText, "pump");
}

// Clearing rung 2 empties only its element text. Its comment "42" and its list row stay, and the
// row stays selected.
TEST(Clear, KeepsTheRungItsCommentAndItsRow) {
  Editor editor(kTwoRungs);
  // The script counts rungs from one, so rung 2 is Rungs[1] and list row 1.
  editor.Run("select-rung 2\npress ClearButton\n");
  EXPECT_EQ(editor.document.Rungs, (std::vector<std::string>{"NO|a||0|OUT|1000|0", ""}));
  EXPECT_EQ(editor.document.RungComments, (std::vector<std::string>{"first", "42"}));
  EXPECT_EQ(editor.window.rungRows, (std::vector<std::string>{"Rung 1 - first", "* Rung 2 - 42"}));
  EXPECT_EQ(editor.window.selectedRungRow, 1);
}

// The common ending runs its three steps in order: the rung is stored
// before the list is rebuilt, and the redraw is asked for last.
TEST(CommonEnding, StoresRefreshesThenRedraws) {
  Editor editor;
  std::vector<std::string> seen;
  // The hook runs during the rung list refresh and records what the document and window hold at
  // that moment.
  editor.window.onRefresh = [&] {
    seen.push_back("refresh " + editor.document.Rungs[0] + " redraws " + std::to_string(editor.window.redrawRequests));
  };
  // The count is reset after construction, so the value seen in the hook and the final count cover
  // only this press.
  editor.window.redrawRequests = 0;
  editor.Press("AddCoilButton");
  // At refresh time Rungs[0] already ends with the new coil "output3" and no redraw has been asked
  // for, which shows the store comes first and the redraw last.
  EXPECT_EQ(seen, (std::vector<std::string>{"refresh " DEFAULT_RUNG ";COIL|output3||2|OUT|1000|0 redraws 0"}));
  // Exactly one redraw follows the refresh.
  EXPECT_EQ(editor.window.redrawRequests, 1);
}

}  // namespace
}  // namespace q7m::testing
