/*
 * Tests the rung commands (selecting a row, adding, deleting, moving and commenting rungs) on a
 * Document attached to a FakeServices window. Each test checks the rung texts, the comment list,
 * the current rung and what the fake window was sent. Load builds a project of lettered rungs,
 * Order reads the program back as a word such as abcd, and CommentsFollowRungs checks that each
 * comment stayed with its rung. Commands that must do nothing are checked by comparing a
 * DocumentState snapshot taken before and after, so any save, reload, refresh or message shows up.
 */
#include "app/RungCommands.h"

#include <gtest/gtest.h>

#include "app/Commands.h"
#include "app/DocumentState.h"
#include "model/LineEnding.h"
#include "support/FakeServices.h"

namespace q7m {
namespace {

using testing::DocumentState;

// Reads one field's text from the fake window, whose fields array is indexed by the enum's integer
// value.
std::string Field(const testing::FakeServices& window, q7m::Field field) {
  return window.fields[static_cast<int>(field)];
}

// A project whose rungs each hold one contact named by a letter ("a", "b",
// ...) and carry the comment "note " + that letter, so that an order of
// rungs reads as a word and a comment shows which rung it went with.
class RungCommandsTest : public ::testing::Test {
 protected:
  // Attaching in the constructor, before any Load or InitRung, lets the fake window record the
  // rows and fields from the first command on.
  RungCommandsTest() { window.Attach(doc); }

  // Writes count rungs as project text, each a RUNG header, a COMMENT line and one NO element
  // followed by a blank line, then loads it and selects rung current; for i 1 the lines read RUNG
  // 2, COMMENT|note b and NO|b||0|OUT|1000|0.
  void Load(int count, std::int64_t current) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      // Letters come from 'a' plus i, so they stay letters for up to 26 rungs; the tests here use
      // at most four.
      const std::string letter(1, static_cast<char>('a' + i));
      text += "RUNG " + std::to_string(i + 1) + std::string(kLineEnding);
      text += "COMMENT|note " + letter + std::string(kLineEnding);
      text += "NO|" + letter + "||0|OUT|1000|0" + std::string(kLineEnding) + std::string(kLineEnding);
    }
    doc.LoadProjectText(text);
    SelectRung(doc, current);
    // The ASSERT stops a test whose chosen rung could not be selected, before anything is checked
    // against the wrong current rung.
    ASSERT_EQ(doc.CurrentRungIndex, current);
  }

  // The rungs' letters in program order.
  std::string Order() const {
    std::string order;
    for (const std::string& rung : doc.Rungs) {
      const std::vector<LadderElement> elements = DecodeRungText(rung);
      // A rung with no elements shows as '-', so adding a rung after abc reads abc-.
      order += elements.empty() ? std::string("-") : elements.front().LabelText;
    }
    return order;
  }

  // True when every rung still carries its own comment.
  bool CommentsFollowRungs() const {
    // Comment and rung lists of different lengths fail the check at once.
    if (doc.RungComments.size() != doc.Rungs.size()) return false;
    for (std::size_t i = 0; i < doc.Rungs.size(); ++i) {
      const std::vector<LadderElement> elements = DecodeRungText(doc.Rungs[i]);
      // A rung left empty is expected to carry an empty comment, as after AddRung.
      const std::string expected = elements.empty() ? "" : "note " + elements.front().LabelText;
      if (doc.RungComments[i] != expected) return false;
    }
    return true;
  }

  // Snapshot of document and fake window together, compared before and after a command to show it
  // changed nothing or only the parts a test lists.
  DocumentState State() const { return DocumentState::Of(doc, window); }

  // Declared before doc because members are constructed in declaration order and doc is
  // constructed from window.
  testing::FakeServices window;
  Document doc{window};
};

TEST_F(RungCommandsTest, RowsMarkAndSelectTheCurrentRung) {
  doc.InitRung();
  // After InitRung the lists are replaced directly with three empty rungs and empty comments, so
  // no row carries comment text and only the middle row, the current one, gets the star.
  doc.Rungs = {"", "", ""};
  doc.RungComments = {"", "", ""};
  doc.CurrentRungIndex = 1;
  window.RefreshRungList();
  EXPECT_EQ(window.rungRows, (std::vector<std::string>{"Rung 1", "* Rung 2", "Rung 3"}));
  EXPECT_EQ(window.selectedRungRow, 1);
}

TEST_F(RungCommandsTest, SelectingARowSwitchesRungsAndShowsItsComment) {
  Load(3, 0);
  // AddElement changes only the rung being edited; the check on Rungs[0] shows the switch stores
  // it before rung 3 is loaded.
  doc.AddElement("COIL", "edited", "", -1, "OUT", "1000", "0");
  const int refreshes = window.refreshes;

  RungList_SelectionChanged(doc, 2);

  EXPECT_EQ(doc.CurrentRungIndex, 2);
  EXPECT_EQ(doc.RungText(), "NO|c||0|OUT|1000|0");
  EXPECT_EQ(doc.Rungs[0], "NO|a||0|OUT|1000|0;COIL|edited||1|OUT|1000|0") << "the rung that was current is saved first";
  EXPECT_EQ(Field(window, Field::RungCommentField), "note c");
  // The value field receives the rung's comment as well, and Apply Rung Comment reads its text
  // from that field.
  EXPECT_EQ(Field(window, Field::TimerPresetField), "note c");
  EXPECT_EQ(Field(window, Field::LabelField), "");
  EXPECT_EQ(Field(window, Field::DebounceField), "0");
  EXPECT_EQ(doc.SelectedIndex, -1);
  // The fake window counts exactly one more refresh for the switch.
  EXPECT_EQ(window.refreshes, refreshes + 1);
  EXPECT_EQ(window.rungRows, (std::vector<std::string>{"Rung 1 - note a", "Rung 2 - note b", "* Rung 3 - note c"}));
  EXPECT_EQ(window.selectedRungRow, 2);
}

// Rows that switch nothing: the current rung's own row, no row at all, and
// rows past the end of the list.
class SelectionThatChangesNothing : public RungCommandsTest, public ::testing::WithParamInterface<std::int64_t> {};

// Selection and fields are set to non-default values first, so a command that reloaded or cleared
// anything would show in the state comparison.
TEST_P(SelectionThatChangesNothing, LeavesEverythingAsItWas) {
  Load(3, 1);
  doc.SelectedIndex = 0;
  window.SetFieldText(Field::LabelField, "typed");
  window.SetFieldText(Field::TimerPresetField, "42");
  const DocumentState before = State();

  RungList_SelectionChanged(doc, GetParam());

  EXPECT_EQ(State(), before);
}

// Row 1 is the current rung of three, -1 is no row, and 3 and 1000000 lie past the last index, 2.
INSTANTIATE_TEST_SUITE_P(Rows, SelectionThatChangesNothing, ::testing::Values(1, -1, 3, 1000000));

TEST_F(RungCommandsTest, SelectRungIgnoresIndexesOutsideTheRungs) {
  Load(2, 0);
  const DocumentState before = State();
  // 2 is one past the last of two rungs, and 1 shifted left by 40 is 1099511627776, far past the
  // end and too wide for 32 bits.
  for (const std::int64_t i : {std::int64_t{-1}, std::int64_t{2}, std::int64_t{1} << 40}) {
    SelectRung(doc, i);
    EXPECT_EQ(State(), before) << i;
  }
}

TEST_F(RungCommandsTest, SelectingARungWithoutAStoredCommentEmptiesBothCommentFields) {
  Load(3, 0);
  // Only the first comment is kept, so rung 3 has none stored and both comment fields must be
  // emptied rather than keep the stale text.
  doc.RungComments.resize(1);
  window.SetFieldText(Field::RungCommentField, "stale");

  SelectRung(doc, 2);

  EXPECT_EQ(Field(window, Field::RungCommentField), "");
  EXPECT_EQ(Field(window, Field::TimerPresetField), "");
  // Rung 2's row shows no comment either, since its comment was dropped too.
  EXPECT_EQ(window.rungRows, (std::vector<std::string>{"Rung 1 - note a", "Rung 2", "* Rung 3"}));
}

TEST_F(RungCommandsTest, AddRungAppendsAnEmptyCurrentRungAfterSavingTheCurrentOne) {
  doc.InitRung();
  doc.AddElement("COIL", "extra", "", -1, "OUT", "1000", "0");
  window.SetFieldText(Field::RungCommentField, "stale");

  // The command is found by button name in the command table; the ASSERT keeps the next line from
  // dereferencing null.
  ASSERT_NE(FindCommand("AddRungButton"), nullptr);
  FindCommand("AddRungButton")->run(doc);

  EXPECT_EQ(doc.Rungs.size(), 2u);
  EXPECT_NE(doc.Rungs[0].find("COIL|extra"), std::string::npos);
  EXPECT_EQ(doc.Rungs[1], "");
  // The new rung gets an empty comment, so both lists grow to two.
  EXPECT_EQ(doc.RungComments, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(doc.CurrentRungIndex, 1);
  EXPECT_TRUE(doc.Elements.empty());
  EXPECT_EQ(Field(window, Field::RungCommentField), "");
  EXPECT_EQ(Field(window, Field::TimerPresetField), "");
  EXPECT_EQ(window.rungRows, (std::vector<std::string>{"Rung 1", "* Rung 2"}));
  EXPECT_EQ(window.selectedRungRow, 1);
}

TEST_F(RungCommandsTest, AddRungAlwaysAppendsAtTheEnd) {
  Load(3, 0);
  AddRungButton_Pressed(doc);
  EXPECT_EQ(Order(), "abc-");
  EXPECT_EQ(doc.CurrentRungIndex, 3);
}

TEST_F(RungCommandsTest, DeleteRungRefusesToRemoveTheLastRung) {
  doc.InitRung();
  DocumentState expected = State();
  // The only expected change is the one message; rungs, fields and rows stay as they were.
  expected.messages = {"At least one rung is required."};

  DeleteRungButton_Pressed(doc);

  EXPECT_EQ(State(), expected);
}

// One deletion from Load's lettered rungs; for First, deleting rung 0 of abc leaves bc with index
// 0, now b, current and note b shown.
struct DeleteCase {
  const char* name;
  int rungs;
  std::int64_t current;
  const char* order;  // after the delete
  std::int64_t newCurrent;
  const char* commentField;  // RungCommentField after the delete
};

void PrintTo(const DeleteCase& c, std::ostream* out) { *out << c.name; }

class DeleteRung : public RungCommandsTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteRung, RemovesTheCurrentRungWithItsComment) {
  const DeleteCase& c = GetParam();
  Load(c.rungs, c.current);
  // Text typed into the value field must be cleared by the reload after the delete.
  window.SetFieldText(Field::TimerPresetField, "typed");

  DeleteRungButton_Pressed(doc);

  EXPECT_EQ(Order(), c.order);
  EXPECT_TRUE(CommentsFollowRungs());
  EXPECT_EQ(doc.CurrentRungIndex, c.newCurrent);
  // The editor's rung equals the stored one at the new index, which shows that rung was loaded.
  EXPECT_EQ(doc.RungText(), doc.Rungs[static_cast<std::size_t>(c.newCurrent)]);
  EXPECT_EQ(Field(window, Field::RungCommentField), c.commentField);
  EXPECT_EQ(Field(window, Field::TimerPresetField), "");
  EXPECT_EQ(window.selectedRungRow, c.newCurrent);
  EXPECT_TRUE(window.messages.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteRung,
    ::testing::Values(DeleteCase{"Last", 3, 2, "ab", 1, "note b"}, DeleteCase{"First", 3, 0, "bc", 0, "note b"},
                      DeleteCase{"Middle", 3, 1, "ac", 1, "note c"}, DeleteCase{"OfTwo", 2, 1, "a", 0, "note a"}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });
// clang-format on

TEST_F(RungCommandsTest, DeleteRungDiscardsTheCurrentRungsUnsavedEdits) {
  Load(2, 0);
  // This edit is never saved, so deleting the current rung drops it instead of writing it into the
  // list.
  doc.AddElement("COIL", "unsaved", "", -1, "OUT", "1000", "0");
  DeleteRungButton_Pressed(doc);
  EXPECT_EQ(Order(), "b");
  EXPECT_EQ(doc.Rungs[0].find("unsaved"), std::string::npos);
}

TEST_F(RungCommandsTest, DeleteRungBeyondTheCommentListRemovesNoComment) {
  Load(3, 2);
  // One comment for three rungs; deleting rung index 2, which has no comment, must leave that one
  // comment in place.
  doc.RungComments = {"note a"};
  DeleteRungButton_Pressed(doc);
  EXPECT_EQ(Order(), "ab");
  EXPECT_EQ(doc.RungComments, std::vector<std::string>{"note a"});
  EXPECT_EQ(doc.CurrentRungIndex, 1);
  EXPECT_EQ(Field(window, Field::RungCommentField), "");
}

// One press of a move button; for UpFromTheMiddle, c at index 2 of abcd swaps with b to give acbd
// and stays current at index 1.
struct MoveCase {
  const char* name;
  const char* button;
  int rungs;
  std::int64_t current;
  const char* order;  // after the move; "" when the move does nothing at all
  std::int64_t newCurrent;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class MoveRung : public RungCommandsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveRung, MovesTheCurrentRungWithItsCommentOrDoesNothing) {
  const MoveCase& c = GetParam();
  Load(c.rungs, c.current);
  doc.SelectedIndex = 0;
  window.SetFieldText(Field::LabelField, "typed");
  window.SetFieldText(Field::TimerPresetField, "42");
  const DocumentState before = State();
  const NamedCommand* command = FindCommand(c.button);
  ASSERT_NE(command, nullptr);

  command->run(doc);

  // An empty expected order marks a move that must not happen, at an end of the list or with a
  // single rung.
  if (*c.order == '\0') {
    EXPECT_EQ(State(), before) << "no save, no reload, no refresh";
    return;
  }
  EXPECT_EQ(Order(), c.order);
  EXPECT_TRUE(CommentsFollowRungs());
  EXPECT_EQ(doc.CurrentRungIndex, c.newCurrent);
  // The rung that was current had the letter 'a' plus its old index, so finding that letter in the
  // editor shows the selection moved with the rung.
  EXPECT_EQ(doc.RungText(), std::string("NO|") + static_cast<char>('a' + c.current) + "||0|OUT|1000|0")
      << "the moved rung stays current";
  EXPECT_EQ(doc.SelectedIndex, -1) << "the rung is loaded again";
  EXPECT_EQ(Field(window, Field::LabelField), "");
  EXPECT_EQ(Field(window, Field::TimerPresetField), "");
  EXPECT_EQ(Field(window, Field::RungCommentField), std::string("note ") + static_cast<char>('a' + c.current));
  EXPECT_EQ(window.selectedRungRow, c.newCurrent);
  EXPECT_EQ(window.refreshes, before.refreshes + 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MoveRung, ::testing::Values(
    MoveCase{"UpFromTheMiddle", "MoveRungUpButton", 4, 2, "acbd", 1},
    MoveCase{"UpFromTheSecond", "MoveRungUpButton", 4, 1, "bacd", 0},
    MoveCase{"UpFromTheFirst", "MoveRungUpButton", 4, 0, "", 0},
    MoveCase{"DownFromTheMiddle", "MoveRungDownButton", 4, 1, "acbd", 2},
    MoveCase{"DownFromTheOneBeforeTheLast", "MoveRungDownButton", 4, 2, "abdc", 3},
    MoveCase{"DownFromTheLast", "MoveRungDownButton", 4, 3, "", 0},
    MoveCase{"TopFromTheLast", "MoveRungTopButton", 4, 3, "dabc", 0},
    MoveCase{"TopFromTheSecond", "MoveRungTopButton", 4, 1, "bacd", 0},
    MoveCase{"TopFromTheFirst", "MoveRungTopButton", 4, 0, "", 0},
    MoveCase{"BottomFromTheFirst", "MoveRungBottomButton", 4, 0, "bcda", 3},
    MoveCase{"BottomFromTheOneBeforeTheLast", "MoveRungBottomButton", 4, 2, "abdc", 3},
    MoveCase{"BottomFromTheLast", "MoveRungBottomButton", 4, 3, "", 0},
    MoveCase{"UpWithOneRung", "MoveRungUpButton", 1, 0, "", 0},
    MoveCase{"DownWithOneRung", "MoveRungDownButton", 1, 0, "", 0},
    MoveCase{"TopWithOneRung", "MoveRungTopButton", 1, 0, "", 0},
    MoveCase{"BottomWithOneRung", "MoveRungBottomButton", 1, 0, "", 0}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });
// clang-format on

TEST_F(RungCommandsTest, AMoveCarriesTheLatestEditsOfTheRung) {
  Load(3, 0);
  doc.AddElement("COIL", "edited", "", -1, "OUT", "1000", "0");
  MoveRungDownButton_Pressed(doc);
  // Rung a moved from index 0 to 1 and carries the unsaved COIL edit, so the move stores the rung
  // before swapping.
  EXPECT_EQ(doc.Rungs[1], "NO|a||0|OUT|1000|0;COIL|edited||1|OUT|1000|0");
  EXPECT_EQ(doc.RungText(), doc.Rungs[1]);
}

TEST_F(RungCommandsTest, AMoveFirstGivesEveryRungAComment) {
  Load(3, 1);
  doc.RungComments = {"note a"};
  MoveRungTopButton_Pressed(doc);
  EXPECT_EQ(Order(), "bac");
  // The comments are first padded to three, giving note a and two empties, and then follow their
  // rungs as b moves to the top.
  EXPECT_EQ(doc.RungComments, (std::vector<std::string>{"", "note a", ""}));
  EXPECT_EQ(Field(window, Field::RungCommentField), "");
}

TEST_F(RungCommandsTest, MovesTowardsTheTopIgnoreACurrentIndexPastTheEnd) {
  Load(2, 1);
  // Index 5 lies past the two rungs; up and top both leave everything as it was.
  doc.CurrentRungIndex = 5;
  const DocumentState before = State();
  MoveRungUpButton_Pressed(doc);
  MoveRungTopButton_Pressed(doc);
  EXPECT_EQ(State(), before);
}

TEST_F(RungCommandsTest, ApplyRungCommentRightAfterStartStoresTheValueField) {
  doc.InitRung();
  const int redraws = window.redrawRequests;
  ApplyRungCommentButton_Pressed(doc);
  // The value field holds 1000 after InitRung, so 1000 becomes the comment.
  EXPECT_EQ(doc.RungComments, std::vector<std::string>{"1000"});
  EXPECT_EQ(window.rungRows, std::vector<std::string>{"* Rung 1 - 1000"});
  EXPECT_EQ(window.redrawRequests, redraws + 1);
}

// The text typed into the value field, the comment stored after trimming, and the current rung's
// row; 26 letters are stored whole but cut to 24 plus ... in the row.
struct CommentCase {
  const char* typed;
  const char* stored;
  const char* row;
};

void PrintTo(const CommentCase& c, std::ostream* out) { *out << c.typed; }

class ApplyRungComment : public RungCommandsTest, public ::testing::WithParamInterface<CommentCase> {};

TEST_P(ApplyRungComment, StoresTheTrimmedValueFieldAndChangesNothingElse) {
  Load(2, 1);
  doc.SelectedIndex = 0;
  window.SetFieldText(Field::LabelField, "typed");
  window.SetFieldText(Field::TimerPresetField, GetParam().typed);
  window.SetFieldText(Field::RungCommentField, "old");
  DocumentState expected = State();

  ApplyRungCommentButton_Pressed(doc);

  // Only comment 1, rung 2's, changes, and its row with it, plus one refresh and one redraw.
  expected.comments[1] = GetParam().stored;
  expected.rows = {"Rung 1 - note a", GetParam().row};
  expected.refreshes += 1;
  expected.redraws += 1;
  EXPECT_EQ(State(), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, ApplyRungComment, ::testing::Values(
    CommentCase{"  Motor start  ", "Motor start", "* Rung 2 - Motor start"},
    CommentCase{"a|b", "a|b", "* Rung 2 - a|b"},
    CommentCase{"", "", "* Rung 2"},
    CommentCase{"   ", "", "* Rung 2"},
    CommentCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "* Rung 2 - ABCDEFGHIJKLMNOPQRSTUVWX..."}));
// clang-format on

TEST_F(RungCommandsTest, ApplyRungCommentAfterADeleteOrMoveStoresAnEmptyComment) {
  Load(3, 1);
  MoveRungDownButton_Pressed(doc);
  // The move reloads and empties the value field, so applying now stores an empty comment for b,
  // which is now at index 2.
  ApplyRungCommentButton_Pressed(doc);
  EXPECT_EQ(doc.RungComments[2], "");
}

TEST_F(RungCommandsTest, ApplyRungCommentExtendsAShortCommentList) {
  Load(3, 2);
  doc.RungComments.clear();
  window.SetFieldText(Field::TimerPresetField, "late");
  ApplyRungCommentButton_Pressed(doc);
  // The empty list is padded with empty comments up to the current index 2 before late is stored.
  EXPECT_EQ(doc.RungComments, (std::vector<std::string>{"", "", "late"}));
}

TEST_F(RungCommandsTest, ApplyRungCommentSavesTheCurrentRung) {
  Load(2, 0);
  doc.AddElement("COIL", "edited", "", -1, "OUT", "1000", "0");
  ApplyRungCommentButton_Pressed(doc);
  // Applying the comment also stores the edited rung, so the list and the editor agree.
  EXPECT_EQ(doc.Rungs[0], doc.RungText());
}

TEST_F(RungCommandsTest, EveryRungCommandIsInTheCommandTable) {
  for (const char* button :
       {"AddRungButton", "DeleteRungButton", "MoveRungUpButton", "MoveRungDownButton", "MoveRungTopButton",
        "MoveRungBottomButton", "ApplyRungCommentButton", "SaveButton", "LoadButton", "Button1"}) {
    EXPECT_NE(FindCommand(button), nullptr) << button;
  }
}

// Each round adds one rung and deletes the current one, so the count ends at 5000 and the row list
// at 5000 rows too.
TEST_F(RungCommandsTest, ThousandsOfRungsStayQuick) {
  std::string text;
  for (int i = 0; i < 5000; ++i) {
    text += "RUNG " + std::to_string(i + 1) + std::string(kLineEnding) + "NO|x" + std::to_string(i) + "||0|OUT|1000|0" +
            std::string(kLineEnding);
  }
  doc.LoadProjectText(text);
  for (int i = 0; i < 50; ++i) {
    MoveRungBottomButton_Pressed(doc);
    MoveRungTopButton_Pressed(doc);
    SelectRung(doc, 2500);
    AddRungButton_Pressed(doc);
    DeleteRungButton_Pressed(doc);
  }
  EXPECT_EQ(doc.Rungs.size(), 5000u);
  EXPECT_EQ(window.rungRows.size(), 5000u);
}

}  // namespace
}  // namespace q7m
