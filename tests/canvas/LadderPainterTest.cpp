/*
 * Pins down, call by call, what LadderCanvas_Paint draws for a document, by painting onto a
 * RecordingGraphics that logs every colour, pen, font and shape as a text line. An expected list
 * is the frame calls (background and the two rails), then the rung's own calls, then the help-line
 * calls, spliced together by Join. The fixture owns one FakeServices window and one Document. Each
 * test loads a rung through ShowRung, InitRung, AddElement or LoadRungText, sets the selection or
 * the current rung, then paints. The geometry the cases rely on: rails at x 85 and width - 85,
 * rung line at y 135, group g centred at 155 + 220 * g, rows 52 apart, and the output lead-in
 * starting at width - 265.
 */
#include "canvas/LadderPainter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "canvas/CanvasTestSupport.h"
#include "canvas/RecordingGraphics.h"
#include "model/TextUtil.h"
#include "support/FakeServices.h"

namespace q7m {
namespace {

using testing::Element;
using testing::Join;
using testing::kFrameCalls;
using testing::kHelpCalls;
using testing::RecordingGraphics;
using testing::ShowRung;

class LadderPainter : public ::testing::Test {
 protected:
  // Paints the fixture's document on a fresh recorder of the given size; the defaults are the 1198
  // x 417 canvas that most expected numbers assume.
  RecordingGraphics Paint(double width = 1198, double height = 417) {
    RecordingGraphics g(width, height);
    LadderCanvas_Paint(g, doc);
    return g;
  }
  // The recorded call strings at the default size, for tests that compare whole lists.
  std::vector<std::string> Calls() { return Paint().calls; }

  testing::FakeServices window;
  // Brace-initialised from the window. Members are built in declaration order, so the window
  // already exists when the document is constructed.
  Document doc{window};
};

TEST_F(LadderPainter, DefaultRung) {
  doc.InitRung();
  // A contact cuts the rung line from 18 left to 28 right of its centre. Group 0 (155) therefore
  // leaves 137 to 183 and group 1 (375) leaves 357 to 403, and the last piece stops at 933, where
  // the coil's lead-in starts.
  EXPECT_EQ(Calls(), Join({kFrameCalls,
                           {
                               // rung line with the gaps of groups 0 and 1, then to the coil
                               "line 85 135 137 135",
                               "line 183 135 357 135",
                               "line 403 135 933 135",
                               // NO startButton, group 0
                               "color 111111",
                               "pen 3",
                               "color 00AA00",
                               "line 155 127 155 143",
                               "line 165 127 165 143",
                               "font 7",
                               "text 125 99 startButton",
                               "text 131 123 GPIO 13",
                               // NC stopButton, group 1
                               "color 111111",
                               "pen 3",
                               "color 00AA00",
                               "line 375 127 375 143",
                               "line 385 127 385 143",
                               "line 372 145 388 125",
                               "font 7",
                               "text 345 99 stopButton",
                               "text 351 123 GPIO 14",
                               // COIL motorRelay in the output area
                               "color 111111",
                               "pen 3",
                               "color CC0000",
                               "line 933 135 980 135",
                               "oval 980 117 36 36",
                               "line 1016 135 1113 135",
                               "font 9",
                               "text 987 139 OUT",
                               "font 9",
                               "text 968 91 motorRelay",
                               "text 972 103 GPIO 15",
                           },
                           kHelpCalls}));
}

TEST_F(LadderPainter, EmptyRungIsOneLineFromRailToRail) {
  // With no elements, the rung line spans the rails from 85 to 1198 - 85 = 1113, and nothing else
  // is drawn between the frame and the help lines.
  ShowRung(doc, {});
  EXPECT_EQ(Calls(), Join({kFrameCalls, {"line 85 135 1113 135"}, kHelpCalls}));
}

TEST_F(LadderPainter, TwoParallelContactsWithTheLowerOneSelected) {
  // The blanks around the comment are trimmed before it is drawn.
  ShowRung(doc, {Element("NO", "a", "2", 0), Element("NO", "b", "", 0, "1000", "20")}, "  Start  ");
  doc.SelectedIndex = 1;
  // Row 2 hangs 52 lower, at y 187. Blue connectors at 36 left and 34 right of the centre join it
  // to the rung line. The selection patch (58 x 30, starting 22 left and 16 above the centre) is
  // drawn under the symbol. The row-2 bars are shorter (182 to 192). The OR label sits 68 below
  // the last row and 8 left of the centre. The comment x is (1198 - 19 characters * 5) / 2 =
  // 551.5.
  EXPECT_EQ(Calls(), Join({kFrameCalls,
                           {
                               "line 85 135 137 135",
                               "line 183 135 1113 135",
                               // row 1
                               "color 111111",
                               "pen 3",
                               "color 00AA00",
                               "line 155 127 155 143",
                               "line 165 127 165 143",
                               "font 7",
                               "text 125 99 a",
                               "text 131 123 GPIO 2",
                               // row 2: connectors, selection patch, short bars
                               "color 0066FF",
                               "pen 2",
                               "line 119 135 119 187",
                               "line 189 135 189 187",
                               "line 119 187 149 187",
                               "line 171 187 189 187",
                               "pen 3",
                               "color D6E9FF",
                               "fillRoundRect 133 171 58 30 7 7",
                               "color 111111",
                               "pen 3",
                               "color 00AA00",
                               "line 155 182 155 192",
                               "line 165 182 165 192",
                               "font 7",
                               "text 125 151 b",
                               "text 131 187 DB 20ms",
                               // annotations
                               "color 0066FF",
                               "font 12",
                               "text 147 255 OR",
                               "color 444444",
                               "font 10",
                               "bold off",
                               "width Rung comment: Start",
                               "text 551.5 221 Rung comment: Start",
                           },
                           kHelpCalls}));
}

TEST_F(LadderPainter, InlineBoxNextToContacts) {
  ShowRung(doc, {});
  // Group -1 lets AddElement choose the group. The TON and the NC after it both end up in group 1,
  // as the check below and the drawing show.
  doc.AddElement("NO", "in", "5", -1, "OUT", "1000", "0");
  doc.AddElement("TON", "t1", "", -1, "OUT", "500", "0");
  doc.AddElement("NC", "stop", "", -1, "OUT", "1000", "0");
  doc.AddElement("COIL", "out", "", -1, "SET", "1000", "0");
  ASSERT_EQ(doc.Elements[2].GroupIndex, 1);  // the box does not count: same group
  // A box that comes first in its group sets the gap from 26 left to 48 right of the centre (349
  // to 423) instead of the contact's 18 and 28.
  EXPECT_EQ(Calls(), Join({kFrameCalls,
                           {
                               "line 85 135 137 135",
                               // the box comes first in group 1 and sets its gap
                               "line 183 135 349 135",
                               "line 423 135 933 135",
                               "color 111111",
                               "pen 3",
                               "color 00AA00",
                               "line 155 127 155 143",
                               "line 165 127 165 143",
                               "font 7",
                               "text 125 99 in",
                               "text 131 123 GPIO 5",
                               // TON at group 1
                               "color 111111",
                               "pen 3",
                               "color CC0000",
                               "line 339 135 351 135",
                               "rect 351 117 70 36",
                               "line 421 135 433 135",
                               "font 10",
                               "text 363 132 TON",
                               "font 7",
                               "text 351 91 t1",
                               "text 359 104 500 ms",
                               // the NC stays in row 1 of group 1, over the box
                               "color 111111",
                               "pen 3",
                               "color 00AA00",
                               "line 375 127 375 143",
                               "line 385 127 385 143",
                               "line 372 145 388 125",
                               "font 7",
                               "text 345 99 stop",
                               "color 111111",
                               "pen 3",
                               "color CC0000",
                               "line 933 135 980 135",
                               "oval 980 117 36 36",
                               "line 1016 135 1113 135",
                               "font 9",
                               "text 987 139 SET",
                               "font 9",
                               "text 968 91 out",
                           },
                           kHelpCalls}));
}

TEST_F(LadderPainter, ThreeContactsInGroupOneStackAndPutOrUnderTheLastRow) {
  ShowRung(doc, {Element("NO", "a", "", 0), Element("NO", "b", "", 1), Element("NO", "c", "", 1),
                 Element("NO", "d", "", 1)});
  // The three group-1 contacts stack at y 135, 187 and 239. The OR goes 68 below the last row, at
  // y 307, 8 left of the centre 375.
  const RecordingGraphics g = Paint();
  // third row of group 1 at y 239, connectors from the rung line down to it
  EXPECT_NE(g.Find("line 339 135 339 239"), nullptr);
  EXPECT_NE(g.Find("line 409 135 409 239"), nullptr);
  EXPECT_NE(g.Find("line 375 234 375 244"), nullptr);
  const RecordingGraphics::Drawn* orLabel = g.Find("text 367 307 OR");
  ASSERT_NE(orLabel, nullptr);
  EXPECT_EQ(orLabel->color, 0x0066FFu);
  EXPECT_EQ(orLabel->font, 12);
  EXPECT_FALSE(orLabel->bold);
  int orLabels = 0;  // group 0 holds one contact and gets none
  // Counts every text ending in " OR", so a label wrongly drawn for group 0 would also be caught.
  for (const auto& d : g.drawn) orLabels += d.op.ends_with(" OR") ? 1 : 0;
  EXPECT_EQ(orLabels, 1);
}

TEST_F(LadderPainter, ContactsOfAGroupCountWhereverTheyStandAndOutputsDoNot) {
  ShowRung(doc, {Element("NO", "a", "", 0), Element("COIL", "q", "", 1), Element("NC", "b", "", 1),
                 Element("TON", "t", "", 0), Element("EDGE_RISE", "e", "", 0)});
  // The COIL listed in group 1 is not counted, which leaves NC b alone there, so no OR appears at
  // y 203. The TON, an in-line box, takes no row, so EDGE_RISE becomes group 0's second contact
  // and is drawn in row 2.
  const RecordingGraphics g = Paint();
  EXPECT_NE(g.Find("text 147 255 OR"), nullptr);
  EXPECT_EQ(g.Find("text 367 203 OR"), nullptr);
  // the edge is the second contact of group 0, below the rung line
  EXPECT_NE(g.Find("line 155 178 155 196"), nullptr);
}

TEST_F(LadderPainter, OutputAreaElementsNeverCarryAGroup) {
  // group 1 holds only a FUNC: the line runs straight past its column
  ShowRung(doc, {Element("NO", "a", "", 0), Element("FUNC", "f", "", 1), Element("NO", "b", "", 2)});
  const std::vector<std::string> calls = Calls();
  // Calls 6 to 8 are the rung line pieces. The FUNC's group 1 leaves no gap, so the middle piece
  // runs from group 0's gap straight to group 2's gap at 595 - 18 = 577.
  EXPECT_EQ(std::vector<std::string>(calls.begin() + 6, calls.begin() + 9),
            (std::vector<std::string>{"line 85 135 137 135", "line 183 135 577 135", "line 623 135 933 135"}));
}

TEST_F(LadderPainter, PreLoopOutputsLetTheRungLineRunToTheRightRail) {
  ShowRung(doc, {Element("NO", "a", "", 0), Element("PRELOOP_FUNC", "init", "", 1),
                 Element("INCLUDE_PRELOOP_FILE", "", "", 1, "/x.h")});
  const std::vector<std::string> calls = Calls();
  // With only pre-loop outputs there is no lead-in at 933, so after group 0 the line runs on to
  // the right rail.
  EXPECT_EQ(calls[7], "line 183 135 1113 135");
}

TEST_F(LadderPainter, InlineBoxBeyondTheLastGroupIsNotACarrier) {
  ShowRung(doc, {Element("NO", "a", "", 0), Element("CTU", "c", "", 5)});
  const std::vector<std::string> calls = Calls();
  // Group 5 holds no contact, so the CTU there cuts no gap and the line after group 0 reaches the
  // right rail.
  EXPECT_EQ(calls[7], "line 183 135 1113 135");
}

TEST_F(LadderPainter, FifthGroupReachesIntoTheOutputArea) {
  ShowRung(doc, {Element("NO", "a", "", 4), Element("COIL", "q", "", 5)});
  std::vector<std::string> calls = Calls();
  // Group 4 centres at 155 + 880 = 1035, so the line stops at 1017. Its tail would start at 1063,
  // past the 933 lead-in, so no tail is drawn while the COIL is present.
  EXPECT_EQ(calls[6], "line 85 135 1017 135");
  EXPECT_EQ(calls[7], "color 111111");  // no tail: 1063 is past 933

  // Without the coil there is no lead-in to stop at, and the tail runs from 1063 to the right
  // rail.
  doc.Elements.pop_back();
  calls = Calls();
  EXPECT_EQ(calls[7], "line 1063 135 1113 135");
}

TEST_F(LadderPainter, UnknownKindGetsItsPatchButNoSymbol) {
  ShowRung(doc, {Element("WIDGET", "w", "", 2)});
  doc.SelectedIndex = 0;
  // The unknown kind still gets the selection patch at its group column (595 - 22, 135 - 16), but
  // it gets no symbol and cuts no gap in the rung line.
  EXPECT_EQ(Calls(),
            Join({kFrameCalls,
                  {"line 85 135 1113 135", "color D6E9FF", "fillRoundRect 573 119 58 30 7 7", "color 111111", "pen 3"},
                  kHelpCalls}));
}

TEST_F(LadderPainter, KindCodesInOtherLetterCaseDrawTheirSymbol) {
  ShowRung(doc, {Element("nc", "a", "", 0)});
  const RecordingGraphics g = Paint();
  // The slash of a closed contact is drawn for the lower-case kind too.
  EXPECT_NE(g.Find("line 152 145 168 125"), nullptr);
}

TEST_F(LadderPainter, SelectedOutputGetsThePatchAtItsGroupColumnAndTheHighlight) {
  ShowRung(doc, {Element("NO", "a", "", 0), Element("FUNC", "f", "", 1)});
  doc.SelectedIndex = 1;
  const RecordingGraphics g = Paint();
  // The FUNC in group 1 gets its small patch at group 1's column (375 - 22). The highlight under
  // its box is 70 + 58 = 128 wide and starts at 956.
  EXPECT_NE(g.Find("fillRoundRect 353 119 58 30 7 7"), nullptr);
  const RecordingGraphics::Drawn* highlight = g.Find("fillRoundRect 956 101 128 68 8 8");
  ASSERT_NE(highlight, nullptr);
  EXPECT_EQ(highlight->color, 0xD6E9FFu);
}

TEST_F(LadderPainter, SelectionOutOfRangeDrawsNoPatch) {
  doc.InitRung();
  // -1 means no selection, 3 is one past the default rung's three elements, and -7 is another
  // negative. None of them may draw anything in the patch colour.
  for (std::int64_t selected : {std::int64_t{-1}, std::int64_t{3}, std::int64_t{-7}}) {
    doc.SelectedIndex = selected;
    const RecordingGraphics g = Paint();
    for (const auto& d : g.drawn) EXPECT_NE(d.color, 0xD6E9FFu) << d.op;
  }
}

TEST_F(LadderPainter, SmallerSurfaceMovesRailsOutputAndHelpLines) {
  doc.InitRung();
  // At 1000 x 300 the right rail moves to 915 and the rails end at 300 - 55 = 245. The lead-in
  // starts at 1000 - 265 = 735 and the coil oval at 782. The help lines sit 26 and 12 above the
  // bottom.
  const RecordingGraphics g = Paint(1000, 300);
  EXPECT_EQ(std::vector<std::string>(g.calls.begin(), g.calls.begin() + 9),
            (std::vector<std::string>{"color FFFFFF", "fillRect 0 0 1000 300", "color 0066FF", "pen 3",
                                      "line 85 35 85 245", "line 915 35 915 245", "line 85 135 137 135",
                                      "line 183 135 357 135", "line 403 135 735 135"}));
  EXPECT_NE(g.Find("oval 782 117 36 36"), nullptr);
  EXPECT_NE(g.Find("line 818 135 915 135"), nullptr);
  EXPECT_NE(g.Find("text 372 274 Select a contact, then press ADD PARALLEL to add parallel paths."), nullptr);
  EXPECT_NE(g.Find("text 348 288 Parallel contacts are ORed. Series groups are ANDed in the Q7M "
                   "Basic export."),
            nullptr);
}

TEST_F(LadderPainter, FractionalSurfaceTruncatesRails) {
  ShowRung(doc, {});
  // Both sizes are truncated before use: 1198.75 gives the right rail at 1113, and 417.9 gives the
  // rail bottom at 362.
  const RecordingGraphics g = Paint(1198.75, 417.9);
  EXPECT_EQ(g.calls[5], "line 1113 35 1113 362");
  EXPECT_EQ(g.calls[6], "line 85 135 1113 135");
}

struct CommentCase {
  const char* name;
  std::string comment;
  // Set as CurrentRungIndex. The comment shown is the one at that index among the rung comments,
  // so -1 and 1 (past the only comment) show none.
  std::int64_t currentRung;
  // The text of the comment line; empty for none.
  std::string shown;
};

void PrintTo(const CommentCase& c, std::ostream* os) { *os << c.name; }

// Reuses the LadderPainter fixture, so each case gets Paint and a fresh document.
class CommentLine : public LadderPainter, public ::testing::WithParamInterface<CommentCase> {};

TEST_P(CommentLine, IsTrimmedCutAndCentred) {
  ShowRung(doc, {}, GetParam().comment);
  doc.CurrentRungIndex = GetParam().currentRung;
  const RecordingGraphics g = Paint();
  std::vector<std::string> comment;
  for (const auto& d : g.drawn) {
    // The comment text is the only drawn call in this colour, so this collects the comment line
    // alone.
    if (d.color == 0x444444u) comment.push_back(d.op);
  }
  if (GetParam().shown.empty()) {
    EXPECT_TRUE(comment.empty());
  } else {
    const std::string& s = GetParam().shown;
    // Centred using a fixed 5 pixels per character, counted in characters. "Rung comment: Pump" is
    // 18 characters, giving x = (1198 - 90) / 2 = 554.
    const double x = (1198.0 - static_cast<double>(CharCount(s)) * 5) / 2;
    EXPECT_EQ(comment, (std::vector<std::string>{"text " + testing::Num(x) + " 221 " + s}));
  }
  // The help lines are drawn whatever the comment.
  EXPECT_EQ(std::vector<std::string>(g.calls.end() - 6, g.calls.end()), kHelpCalls);
}

// 120 characters is the longest comment drawn whole. One more, as in Cut121, is cut back to 120
// with ... appended.
const std::string k120(120, 'c');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, CommentLine,
    ::testing::Values(
        CommentCase{"Plain", "Pump", 0, "Rung comment: Pump"},
        CommentCase{"Blank", "   ", 0, ""},
        CommentCase{"Empty", "", 0, ""},
        CommentCase{"Whole120", "  " + k120 + " ", 0, "Rung comment: " + k120},
        CommentCase{"Cut121", k120 + "d", 0, "Rung comment: " + k120 + "..."},
        CommentCase{"NoCurrentRung", "Pump", -1, ""},
        CommentCase{"PastTheComments", "Pump", 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(LadderPainter, CommentCutCountsCharactersNotBytes) {
  std::string arrows;
  // 121 characters of three bytes each. The cut keeps 120 characters (360 bytes), and centring
  // uses 14 + 120 + 3 = 137 characters.
  for (int i = 0; i < 121; ++i) arrows += "\xE2\x86\x91";
  ShowRung(doc, {}, arrows);
  const RecordingGraphics g = Paint();
  const std::string shown = "Rung comment: " + arrows.substr(0, 120 * 3) + "...";
  EXPECT_NE(g.Find("text " + testing::Num((1198.0 - 137 * 5) / 2) + " 221 " + shown), nullptr);
}

TEST_F(LadderPainter, WideCommentStartsLeftOfTheCanvas) {
  // The comment fits under the cut, so it is shown whole even though it is wider than the
  // 400-pixel surface.
  ShowRung(doc, {}, std::string(120, 'w'));
  const RecordingGraphics g = Paint(400, 417);
  // 134 characters at 5 pixels each: (400 - 670) / 2
  EXPECT_NE(g.Find("text -135 221 Rung comment: " + std::string(120, 'w')), nullptr);
}

TEST_F(LadderPainter, HugeGroupNumbersDrawQuicklyAndFarAway) {
  ShowRung(doc, {});
  // Loads the rung from its text form, with one ';'-separated record per element.
  doc.LoadRungText(
      "NO|a||999999999999|OUT|1000|0;NO|b||999999999999|OUT|1000|0;"
      "TON|t||999999999998|OUT|5|0;COIL|q||1000000000000|OUT|1000|0");
  // The group counter follows the huge group numbers, not the count of four elements.
  ASSERT_EQ(doc.NextGroupIndex(), 1000000000000);
  const auto start = std::chrono::steady_clock::now();
  const RecordingGraphics g = Paint();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Painting must not step through every group up to the largest number; one second is the bound.
  EXPECT_LT(elapsed, std::chrono::seconds(1));
  // group 999999999998 centred at 155 + 220 * 999999999998 = 219999999999715
  EXPECT_EQ(g.calls[6], "line 85 135 219999999999689 135");
  // The TON, alone in group 999999999998, cuts the line from 26 left to 48 right of its centre.
  // The next gap opens 18 left of the contacts' centre at 219999999999935.
  EXPECT_EQ(g.calls[7], "line 219999999999763 135 219999999999917 135");
  EXPECT_EQ(g.calls[8], "color 111111");  // the line has passed the output area
  EXPECT_NE(g.Find("line 219999999999935 127 219999999999935 143"), nullptr);
  // Two contacts share that group, so one OR is drawn 8 left of its centre, while the coil keeps
  // its usual place at 980.
  EXPECT_NE(g.Find("text 219999999999927 255 OR"), nullptr);
  EXPECT_NE(g.Find("oval 980 117 36 36"), nullptr);
}

TEST_F(LadderPainter, LargestGroupNumberDoesNotOverflow) {
  ShowRung(doc, {Element("NO", "a", "", INT64_MAX), Element("NO", "b", "", INT64_MAX),
                 Element("NC", "c", "", INT64_MAX - 1), Element("CTU", "u", "", INT64_MIN)});
  // The next group stops at INT64_MAX instead of wrapping past it.
  ASSERT_EQ(doc.NextGroupIndex(), INT64_MAX);
  const RecordingGraphics g = Paint();
  // Beyond 2^40 groups every column is that of group 2^40.
  EXPECT_NE(g.Find("line 241892558110875 127 241892558110875 143"), nullptr);
  EXPECT_NE(g.Find("text 241892558110867 255 OR"), nullptr);
  // INT64_MIN is likewise held at group -2^40, centre 155 - 241892558110720, and the CTU box
  // starts 24 left of that centre.
  EXPECT_NE(g.Find("rect -241892558110589 117 78 36"), nullptr);
}

}  // namespace
}  // namespace q7m
