/*
 * Checks the canvas hit test and the mouse-down handler against fixed rungs. ElementAt takes a
 * document, a canvas width and a point. It returns the index of the first listed element whose box
 * holds the point, or -1, and the parameterised cases pin each box edge on the 1198-wide canvas.
 * LadderCanvas_MouseDown does the same lookup with the window's canvas width and stores the result
 * in SelectedIndex. It copies the element's texts into four editor fields and asks for one redraw,
 * leaving the document and the other fields as they were. Every test builds a Document on a
 * FakeServices window and loads a rung with ShowRung or InitRung before acting.
 */
#include "canvas/HitTest.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "canvas/CanvasTestSupport.h"
#include "support/FakeServices.h"

namespace q7m {
namespace {

using testing::Element;
using testing::ShowRung;

// The rungs the click cases run on.
enum class Rung {
  Default,           // NO group 0, NC group 1, COIL
  TwoRows,           // NO and NO in group 0
  BoxThenContact,    // TON group 1, then NO group 1
  ContactThenBox,    // NO group 1, then TON group 1
  SeveralOutputs,    // PRINT, COIL, FUNC
  OutputThenGroup4,  // COIL, then NO group 4
  Group4ThenOutput,  // NO group 4, then COIL
  UnknownKind,       // WIDGET group 0, then FUNC
  Empty,
  HugeGroup,  // NO in group 999999999999, then NO group 0
};

// Builds the element list for each Rung value. List order matters because the first listed element
// whose box holds the point wins, so BoxThenContact and ContactThenBox differ only in order, as do
// OutputThenGroup4 and Group4ThenOutput.
std::vector<LadderElement> ElementsOf(Rung rung) {
  switch (rung) {
    case Rung::Default:
      return {Element("NO", "startButton", "13", 0), Element("NC", "stopButton", "14", 1),
              Element("COIL", "motorRelay", "15", 2)};
    case Rung::TwoRows: return {Element("NO", "a", "", 0), Element("NO", "b", "", 0)};
    case Rung::BoxThenContact: return {Element("TON", "t", "", 1), Element("NO", "a", "", 1)};
    case Rung::ContactThenBox: return {Element("NO", "a", "", 1), Element("TON", "t", "", 1)};
    case Rung::SeveralOutputs:
      return {Element("PRINT", "p", "", 0), Element("COIL", "c", "", 0), Element("FUNC", "f", "", 0)};
    case Rung::OutputThenGroup4: return {Element("COIL", "c", "", 0), Element("NO", "a", "", 4)};
    case Rung::Group4ThenOutput: return {Element("NO", "a", "", 4), Element("COIL", "c", "", 5)};
    case Rung::UnknownKind: return {Element("WIDGET", "w", "", 0), Element("FUNC", "f", "", 0)};
    case Rung::Empty: return {};
    // The group number puts the first contact's column far past any canvas width, yet the second
    // element in group 0 must still be found at its own place.
    case Rung::HugeGroup: return {Element("NO", "far", "", 999999999999), Element("NO", "near", "", 0)};
  }
  // Reached only for a value outside the enumerators; the empty list then makes every point a
  // miss.
  return {};
}

// One click: the rung to load, the canvas width handed to ElementAt, the point, and the expected
// index into the element list, or -1 for a miss. The width matters because the output box is
// placed from the right edge. At 1198 it spans x 983 to 1158; at 1000 it spans 785 to 960, 198
// further left. Vertically it spans y 93 to 177 in both cases.
struct ClickCase {
  const char* name;
  Rung rung;
  int width;
  int x;
  int y;
  std::int64_t expected;
};

// Lets gtest show a failing case by its name instead of by its bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ElementAtTest : public ::testing::TestWithParam<ClickCase> {};

// A contact's box runs from 45 left to 90 right of its group centre and 28 above and below its
// row, edges included. For group 0 (centre 155, rung line at y 135) that is x 110 to 245 and y 107
// to 163. A second row sits 52 lower, with its box at y 159 to 215. Rows 1 and 2 therefore share y
// 159 to 163, and the earlier row-1 element wins there.
TEST_P(ElementAtTest, FindsTheFirstElementWhoseBoxHoldsThePoint) {
  const ClickCase& c = GetParam();
  testing::FakeServices window;
  Document doc(window);
  ShowRung(doc, ElementsOf(c.rung));
  // Unknown kinds are not placed at their group's column but at the right end, at x 1048 to 1183
  // on the 1198 canvas (150 to 15 pixels in from the width), so a click at group 0's centre misses
  // them. A group 4 contact (centre 1035) overlaps the output box, and whichever is listed first
  // wins. At y 170, below the contact's bottom edge at 163, only the output box is left.
  EXPECT_EQ(ElementAt(doc, c.width, c.x, c.y), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementAtTest,
    ::testing::Values(
        // the default first rung on the 1198-wide canvas
        ClickCase{"NoCentre", Rung::Default, 1198, 155, 135, 0},
        ClickCase{"NoLowerRightCorner", Rung::Default, 1198, 245, 163, 0},
        ClickCase{"NoUpperLeftCorner", Rung::Default, 1198, 110, 107, 0},
        ClickCase{"RightOfNo", Rung::Default, 1198, 246, 135, -1},
        ClickCase{"LeftOfNo", Rung::Default, 1198, 109, 135, -1},
        ClickCase{"AboveNo", Rung::Default, 1198, 155, 106, -1},
        ClickCase{"BelowNo", Rung::Default, 1198, 155, 164, -1},
        ClickCase{"NcUpperLeftCorner", Rung::Default, 1198, 330, 107, 1},
        ClickCase{"OutputBoxUpperLeft", Rung::Default, 1198, 983, 93, 2},
        ClickCase{"OutputBoxLowerRight", Rung::Default, 1198, 1158, 177, 2},
        ClickCase{"LeftOfOutputBox", Rung::Default, 1198, 982, 135, -1},
        ClickCase{"RightOfOutputBox", Rung::Default, 1198, 1159, 135, -1},
        ClickCase{"AboveOutputBox", Rung::Default, 1198, 1000, 92, -1},
        ClickCase{"BelowOutputBox", Rung::Default, 1198, 1000, 178, -1},
        ClickCase{"OutputBoxFollowsTheWidth", Rung::Default, 1000, 785, 135, 2},
        ClickCase{"OutputBoxFollowsTheWidthRightEdge", Rung::Default, 1000, 961, 135, -1},
        ClickCase{"FarAway", Rung::Default, 1198, -5000, 100000, -1},
        // two rows: the row-1 box wins where they overlap
        ClickCase{"RowOneOverlap", Rung::TwoRows, 1198, 155, 159, 0},
        ClickCase{"RowOneOverlapBottom", Rung::TwoRows, 1198, 155, 163, 0},
        ClickCase{"RowTwoBelowOverlap", Rung::TwoRows, 1198, 155, 164, 1},
        ClickCase{"RowTwoBottom", Rung::TwoRows, 1198, 245, 215, 1},
        ClickCase{"BelowRowTwo", Rung::TwoRows, 1198, 155, 216, -1},
        ClickCase{"RowTwoLeftEdge", Rung::TwoRows, 1198, 110, 187, 1},
        ClickCase{"LeftOfRowTwo", Rung::TwoRows, 1198, 109, 187, -1},
        // an in-line box and a row-1 contact share one box
        ClickCase{"BoxFirst", Rung::BoxThenContact, 1198, 375, 135, 0},
        ClickCase{"ContactFirst", Rung::ContactThenBox, 1198, 375, 135, 0},
        ClickCase{"BoxBounds", Rung::BoxThenContact, 1198, 465, 107, 0},
        // every output shares one box: the first in the list is found
        ClickCase{"FirstOutputWins", Rung::SeveralOutputs, 1198, 998, 135, 0},
        // a contact of group 4 overlaps the output box
        ClickCase{"OutputBeforeGroup4", Rung::OutputThenGroup4, 1198, 1035, 135, 0},
        ClickCase{"Group4BeforeOutput", Rung::Group4ThenOutput, 1198, 1035, 135, 0},
        ClickCase{"Group4HiddenByOutputBox", Rung::OutputThenGroup4, 1198, 1125, 107, 0},
        ClickCase{"OutputBelowGroup4", Rung::Group4ThenOutput, 1198, 1035, 170, 1},
        // a kind that is none of the forty sits at the right end of the rung
        ClickCase{"UnknownKindRightEnd", Rung::UnknownKind, 1198, 1183, 163, 0},
        ClickCase{"UnknownKindLeftEdge", Rung::UnknownKind, 1198, 1048, 107, 0},
        ClickCase{"UnknownKindBeforeOutput", Rung::UnknownKind, 1198, 1100, 135, 0},
        ClickCase{"OutputLeftOfUnknown", Rung::UnknownKind, 1198, 1047, 135, 1},
        ClickCase{"PastUnknownKind", Rung::UnknownKind, 1198, 1184, 135, -1},
        ClickCase{"UnknownKindNotAtItsGroup", Rung::UnknownKind, 1198, 155, 135, -1},
        ClickCase{"EmptyRung", Rung::Empty, 1198, 155, 135, -1},
        // a huge group lies far beyond the canvas and leaves the others alone
        ClickCase{"HugeGroupMissed", Rung::HugeGroup, 1198, 1100, 135, -1},
        ClickCase{"AfterHugeGroup", Rung::HugeGroup, 1198, 155, 135, 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ElementAt, LargestGroupNumbersDoNotOverflow) {
  testing::FakeServices window;
  Document doc(window);
  // Multiplying these groups by a column spacing would overflow 64 bits. The lookup must still
  // give clean misses.
  ShowRung(doc,
           {Element("NO", "a", "", INT64_MAX), Element("TON", "t", "", INT64_MIN), Element("NO", "b", "", INT64_MIN)});
  // This rung holds no outputs and no unknown kinds, so even at the extreme x values and an
  // INT32_MAX width nothing may be hit.
  EXPECT_EQ(ElementAt(doc, 1198, INT32_MAX, 135), -1);
  EXPECT_EQ(ElementAt(doc, 1198, INT32_MIN, 135), -1);
  EXPECT_EQ(ElementAt(doc, INT32_MAX, INT32_MAX, 135), -1);
}

// ---- the mouse-down handler -------------------------------------------------

struct PressCase {
  const char* name;
  int x;
  int y;
  // Expected SelectedIndex after the press; -1 for a miss.
  std::int64_t selected;
  // Label, GPIO, debounce and value fields after the press.
  std::array<std::string, 4> fields;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class MouseDown : public ::testing::TestWithParam<PressCase> {};

// NO, AIN and TEMP in the groups 0 to 2, then a TON, a SET_DBL and a COIL.
std::vector<LadderElement> FieldRung() {
  // Each element has its own group, so the centres fall at 155, 375, 595, 815 and 1035. The
  // arguments are kind, label, pin, group, then value and debounce. The cases show the value
  // reaching the timer preset field and the debounce reaching the debounce field. AIN and TEMP are
  // the exceptions: their pin fills the preset field. SET_DBL is listed before COIL, so it owns
  // the output box.
  return {Element("NO", "start", "13", 0, "1000", "20"),  Element("AIN", "level", "2", 1, "500"),
          Element("TEMP", "heat", "4", 2, "750", "0"),    Element("TON", "delay", "", 3, "2500"),
          Element("SET_DBL", "speed", "", 4, "1.5", "0"), Element("COIL", "motor", "15", 5, "1000", "7")};
}

TEST_P(MouseDown, SelectsAndFillsTheEditorFields) {
  const PressCase& c = GetParam();
  testing::FakeServices window;
  Document doc(window);
  window.Attach(doc);
  ShowRung(doc, FieldRung(), "a comment");
  // Selection starts at 3 so that the Miss case shows the press clearing it to -1.
  doc.SelectedIndex = 3;
  // The label is preset with marker text that a press must overwrite. The rung comment, analog
  // channel and temperature sensor fields must come through the press untouched.
  window.SetFieldText(Field::LabelField, "typed");
  window.SetFieldText(Field::RungCommentField, "rung comment");
  window.SetFieldText(Field::AnalogChannelField, "3");
  window.SetFieldText(Field::TempSensorField, "5");
  // Snapshots taken to prove that the press leaves the elements and rung texts unchanged.
  const std::vector<LadderElement> elementsBefore = doc.Elements;
  const std::vector<std::string> rungsBefore = doc.Rungs;

  // The handler returns true for hits and misses alike.
  EXPECT_TRUE(LadderCanvas_MouseDown(doc, c.x, c.y));

  // A miss resets the four fields to an empty label and pin, debounce 0 and preset 10. A hit shows
  // the element's own texts, with debounce 0 for the elements given none here.
  EXPECT_EQ(doc.SelectedIndex, c.selected);
  EXPECT_EQ(
      (std::array<std::string, 4>{window.FieldText(Field::LabelField), window.FieldText(Field::GPIOField),
                                  window.FieldText(Field::DebounceField), window.FieldText(Field::TimerPresetField)}),
      c.fields);
  // A press changes nothing else and runs no common ending.
  EXPECT_EQ(window.redrawRequests, 1);
  // The count of exactly 1 also shows that none of the setup above asked for a redraw.
  EXPECT_EQ(window.refreshes, 0);
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(doc.Elements, elementsBefore);
  EXPECT_EQ(doc.Rungs, rungsBefore);
  EXPECT_EQ(doc.RungComments, std::vector<std::string>{"a comment"});
  EXPECT_EQ(doc.CurrentRungIndex, 0);
  // Even with AIN or TEMP selected, the analog channel and sensor fields keep the typed 3 and 5;
  // those kinds put their pin into the timer preset field instead.
  EXPECT_EQ(window.FieldText(Field::RungCommentField), "rung comment");
  EXPECT_EQ(window.FieldText(Field::AnalogChannelField), "3");
  EXPECT_EQ(window.FieldText(Field::TempSensorField), "5");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseDown,
    ::testing::Values(
        PressCase{"Contact", 155, 135, 0, {"start", "13", "20", "1000"}},
        PressCase{"AnalogShowsItsChannel", 375, 135, 1, {"level", "2", "0", "2"}},
        PressCase{"TemperatureShowsItsSensor", 595, 135, 2, {"heat", "4", "0", "4"}},
        PressCase{"Timer", 815, 135, 3, {"delay", "", "0", "2500"}},
        // the first output in the list owns the output box
        PressCase{"Output", 1000, 135, 4, {"speed", "", "0", "1.5"}},
        PressCase{"Miss", 600, 300, -1, {"", "", "0", "10"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(MouseDownOnCanvas, UsesTheWindowCanvasWidth) {
  testing::FakeServices window;
  Document doc(window);
  doc.InitRung();
  // The width is set after InitRung, so the handler must read it from the window at press time.
  // The point (785, 93) is the output box's upper-left corner at width 1000 and touches no box at
  // width 1198.
  window.canvasWidth = 1000;
  EXPECT_TRUE(LadderCanvas_MouseDown(doc, 785, 93));
  // Index 2 is the COIL motorRelay that InitRung places last in the default rung; its value 1000
  // lands in the timer preset field.
  EXPECT_EQ(doc.SelectedIndex, 2);
  EXPECT_EQ(window.FieldText(Field::LabelField), "motorRelay");
  EXPECT_EQ(window.FieldText(Field::GPIOField), "15");
  EXPECT_EQ(window.FieldText(Field::DebounceField), "0");
  EXPECT_EQ(window.FieldText(Field::TimerPresetField), "1000");
}

TEST(MouseDownOnCanvas, PressOnEmptyRungClearsTheSelection) {
  testing::FakeServices window;
  Document doc(window);
  ShowRung(doc, {});
  // A stale selection on a rung with no elements must be cleared, not kept.
  doc.SelectedIndex = 0;
  // Counted from this point so that only the press's own redraw request is measured.
  const int redraws = window.redrawRequests;
  EXPECT_TRUE(LadderCanvas_MouseDown(doc, 155, 135));
  EXPECT_EQ(doc.SelectedIndex, -1);
  EXPECT_EQ(window.FieldText(Field::TimerPresetField), "10");
  EXPECT_EQ(window.FieldText(Field::DebounceField), "0");
  EXPECT_EQ(window.redrawRequests, redraws + 1);
}

TEST(MouseDownOnCanvas, AnOutputShowsItsOwnDebounceTime) {
  testing::FakeServices window;
  Document doc(window);
  ShowRung(doc, {Element("NO", "a", "", 0), Element("COIL", "lamp", "9", 1, "250", "7")});
  // The typed 33 must be replaced by the coil's own debounce 7, so an output does not keep
  // whatever the field held; the COIL's value 250 fills the timer preset field.
  window.SetFieldText(Field::DebounceField, "33");
  LadderCanvas_MouseDown(doc, 1000, 135);
  EXPECT_EQ(doc.SelectedIndex, 1);
  EXPECT_EQ(window.FieldText(Field::DebounceField), "7");
  EXPECT_EQ(window.FieldText(Field::TimerPresetField), "250");
  EXPECT_EQ(window.FieldText(Field::GPIOField), "9");
}

TEST(MouseDownOnCanvas, KindInOtherLetterCaseShowsItsPin) {
  testing::FakeServices window;
  Document doc(window);
  // The lower-case kind still takes the analog path: its pin 3, not its value 500, lands in the
  // timer preset field.
  ShowRung(doc, {Element("ain", "level", "3", 0, "500")});
  LadderCanvas_MouseDown(doc, 155, 135);
  EXPECT_EQ(window.FieldText(Field::TimerPresetField), "3");
}

}  // namespace
}  // namespace q7m
