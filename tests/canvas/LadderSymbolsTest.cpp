/*
 * Checks the exact drawing calls each element kind produces, grouped by where it draws: contacts
 * and in-line boxes on the rung line, outputs in the output area at the right, and the texts taken
 * from an element's fields. Each test paints one or a few elements through PaintRung, which builds
 * its own FakeServices window and Document. It then compares SymbolCalls(i), the calls the
 * recorder attributes to element i, with lists put together by small builders. The parameterised
 * suites share one test body per area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canvas/CanvasTestSupport.h"
#include "canvas/LadderPainter.h"
#include "canvas/RecordingGraphics.h"
#include "support/FakeServices.h"

// What each kind draws, checked on a rung that holds only that element, in
// branch group 0 (centred at x 155) on the 1198 x 417 canvas.
namespace q7m {
namespace {

using testing::Element;
using testing::RecordingGraphics;
using testing::ShowRung;
using Calls = std::vector<std::string>;

// Takes the list by value and moves it into ShowRung. The selection is set after the rung is
// loaded so that loading cannot overwrite it.
RecordingGraphics PaintRung(std::vector<LadderElement> elements, std::int64_t selected = -1) {
  testing::FakeServices window;
  Document doc(window);
  ShowRung(doc, std::move(elements));
  doc.SelectedIndex = selected;
  // A recorder with its default size; the gap and output positions below depend on it.
  RecordingGraphics g;
  LadderCanvas_Paint(g, doc);
  return g;
}

RecordingGraphics PaintAlone(const LadderElement& e, bool selected = false) {
  // A lone element is index 0, so selecting means index 0 and not selecting means -1.
  return PaintRung({e}, selected ? 0 : -1);
}

// ---- contacts and in-line boxes -------------------------------------------

struct OnRungCase {
  // The kind code. Tagged contacts add a tag line such as TMR DN, and comparison kinds put their
  // operator before the value, so GT with value 10 shows > 10.
  const char* kind;
  // The symbol's calls with label "L", GPIO "2", value "10", debounce "0".
  Calls symbol;
  // Where the rung line stops before the element and starts again after it.
  int gapLeft;
  // Both offsets are measured from the centre 155. Contacts use -18 and 28. A box of width w uses
  // -26 and w - 22, each 2 pixels clear of the box edges 131 and 131 + w; AIN, 82 wide, gives 60.
  int gapRight;
};

void PrintTo(const OnRungCase& c, std::ostream* os) { *os << c.kind; }

// The two upright bars of an open contact: 10 apart, spanning 8 above to 8 below the rung line at
// y 135.
Calls Bars10() { return {"color 00AA00", "line 155 127 155 143", "line 165 127 165 143"}; }
// Label 30 left of centre at y 99, then the optional tag at 111 and the pin at 123, both 24 left
// of centre.
Calls NoSymbol(const std::string& tag) {
  Calls c = testing::Join({Bars10(), {"font 7", "text 125 99 L"}});
  if (!tag.empty()) c.push_back("text 131 111 " + tag);
  c.push_back("text 131 123 GPIO 2");
  return c;
}
// The slash goes in after the colour and the two bars, so it is drawn before any text.
Calls NcSymbol(const std::string& tag) {
  Calls c = NoSymbol(tag);
  c.insert(c.begin() + 3, "line 152 145 168 125");
  return c;
}
// clang-format off
Calls EdgeSymbol(const std::string& arrow) {
  // Edge contacts use bars 22 apart and 24 tall, move their texts up 2 pixels, and draw the string
  // passed as arrow in font 20 bold between the bars.
  return {"color 00AA00",    "line 155 123 155 147", "line 177 123 177 147",
          "font 7",          "text 125 97 L",        "text 131 109 GPIO 2",
          "font 20",         "bold on",              "text 160 142 " + arrow,
          "bold off"};
  // clang-format on
}

class OnRungSymbol : public ::testing::TestWithParam<OnRungCase> {};

TEST_P(OnRungSymbol, DrawsItsFigureAndTextsAndCarriesTheRungLine) {
  const OnRungCase& c = GetParam();
  const RecordingGraphics g = PaintAlone(Element(c.kind, "L", "2", 0, "10", "0"));
  // The whole symbol list is compared, so any extra or missing call fails the case.
  EXPECT_EQ(g.SymbolCalls(0), c.symbol);
  // Calls 6 and 7 come right after the six frame calls and are the rung line pieces before and
  // after the element.
  EXPECT_EQ(g.calls[6], "line 85 135 " + std::to_string(155 + c.gapLeft) + " 135");
  EXPECT_EQ(g.calls[7], "line " + std::to_string(155 + c.gapRight) + " 135 1113 135");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Contacts, OnRungSymbol,
    ::testing::Values(
        OnRungCase{"EDGE_RISE", EdgeSymbol("\xE2\x86\x91"), -18, 28},
        OnRungCase{"EDGE_FALL", EdgeSymbol("\xE2\x86\x93"), -18, 28},
        OnRungCase{"NO", NoSymbol(""), -18, 28},
        OnRungCase{"STATE_NO", NoSymbol("STATE"), -18, 28},
        OnRungCase{"TIMER_NO", NoSymbol("TMR DN"), -18, 28},
        OnRungCase{"COUNTER_NO", NoSymbol("CTR DN"), -18, 28},
        OnRungCase{"SEQ_STEP", NoSymbol("SEQ=10"), -18, 28},
        OnRungCase{"SEQ_DONE", NoSymbol("SEQ DN"), -18, 28},
        OnRungCase{"GT", NoSymbol("> 10"), -18, 28},
        OnRungCase{"LT", NoSymbol("< 10"), -18, 28},
        OnRungCase{"EQ", NoSymbol("= 10"), -18, 28},
        OnRungCase{"GTE", NoSymbol(">= 10"), -18, 28},
        OnRungCase{"LTE", NoSymbol("<= 10"), -18, 28},
        OnRungCase{"NEQ", NoSymbol("<> 10"), -18, 28},
        OnRungCase{"NC", NcSymbol(""), -18, 28},
        OnRungCase{"STATE_NC", NcSymbol("STATE"), -18, 28},
        OnRungCase{"TIMER_NC", NcSymbol("TMR DN"), -18, 28},
        OnRungCase{"COUNTER_NC", NcSymbol("CTR DN"), -18, 28}),
    [](const auto& info) { return std::string(info.param.kind); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    InlineBoxes, OnRungSymbol,
    ::testing::Values(
        OnRungCase{"AIN",
                   {"color 00AA00", "line 119 135 131 135", "rect 131 117 82 36",
                    "line 213 135 225 135", "font 10", "text 146 132 AIN", "font 7",
                    "text 131 91 L", "text 139 104 ADC 2"},
                   -26, 60},
        OnRungCase{"TEMP",
                   {"color 00AA00", "line 119 135 131 135", "rect 131 117 88 36",
                    "line 219 135 231 135", "font 10", "text 142 132 TEMP", "font 7",
                    "text 131 91 L", "text 137 104 Sensor 2"},
                   -26, 66},
        OnRungCase{"TON",
                   {"color CC0000", "line 119 135 131 135", "rect 131 117 70 36",
                    "line 201 135 213 135", "font 10", "text 143 132 TON", "font 7",
                    "text 131 91 L", "text 139 104 10 ms"},
                   -26, 48},
        OnRungCase{"TOF",
                   {"color CC0000", "line 119 135 131 135", "rect 131 117 70 36",
                    "line 201 135 213 135", "font 10", "text 143 132 TOF", "font 7",
                    "text 131 91 L", "text 139 104 10 ms"},
                   -26, 48},
        OnRungCase{"TP",
                   {"color CC0000", "line 119 135 131 135", "rect 131 117 70 36",
                    "line 201 135 213 135", "font 10", "text 147 132 TP", "font 7",
                    "text 131 91 L", "text 139 104 10 ms"},
                   -26, 48},
        OnRungCase{"RTO",
                   {"color CC0000", "line 119 135 131 135", "rect 131 117 70 36",
                    "line 201 135 213 135", "font 10", "text 143 132 RTO", "font 7",
                    "text 131 91 L", "text 139 104 10 ms"},
                   -26, 48},
        // the line stops 2 pixels short of the box on either side, as for
        // every other box
        OnRungCase{"TIMER_RESTART",
                   {"color CC0000", "line 119 135 131 135", "rect 131 117 86 36",
                    "line 217 135 229 135", "font 9", "text 134 132 T RESTART", "font 7",
                    "text 131 91 L"},
                   -26, 64},
        OnRungCase{"CTU",
                   {"color CC0000", "line 119 135 131 135", "rect 131 117 78 36",
                    "line 209 135 221 135", "font 10", "text 143 132 CTU", "font 7",
                    "text 131 91 L", "text 139 104 PV 10"},
                   -26, 56},
        OnRungCase{"CTD",
                   {"color CC0000", "line 119 135 131 135", "rect 131 117 78 36",
                    "line 209 135 221 135", "font 10", "text 143 132 CTD", "font 7",
                    "text 131 91 L", "text 139 104 PV 10"},
                   -26, 56},
        OnRungCase{"CTR_RESET",
                   {"color CC0000", "line 119 135 131 135", "rect 131 117 78 36",
                    "line 209 135 221 135", "font 9", "text 137 132 CTR RST", "font 7",
                    "text 131 91 L"},
                   -26, 56}),
    [](const auto& info) { return std::string(info.param.kind); });
// clang-format on

// ---- the output area ------------------------------------------------------

struct OutputCase {
  // Every case puts the element in group 3; outputs still draw in the output area.
  const char* kind;
  // The symbol's calls with label "L", GPIO "7", value "v", unselected.
  Calls symbol;
  // Width of the selection highlight.
  int highlightWidth;
  // The rung line ends at the lead-in rather than the right rail.
  bool endsRungLine;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.kind; }

// Lead-in from 933 to 956, then a w x 36 rounded box at 970, then the line from its right edge
// (970 + w) to the right rail at 1113. The caption is drawn in font 9 at y 133 and the label in
// font 8 at labelAt, followed by any value texts.
Calls Box(int w, const std::string& caption, int captionX, const std::string& labelAt, const Calls& value = {}) {
  return testing::Join({{"color CC0000", "line 933 135 956 135", "roundRect 970 117 " + std::to_string(w) + " 36 8 8",
                         "line " + std::to_string(970 + w) + " 135 1113 135", "font 9",
                         "text " + std::to_string(captionX) + " 133 " + caption, "font 8", "text " + labelAt + " L"},
                        value});
}

class OutputSymbol : public ::testing::TestWithParam<OutputCase> {};

// INCLUDE kinds first paint a white rounded backing 14 wider and 8 taller than the box. They then
// resume the line at the backing's edge, e.g. 970 + 98 + 14 = 1082, and draw their path under the
// box at y 165.
TEST_P(OutputSymbol, DrawsAtTheOutputArea) {
  const OutputCase& c = GetParam();
  RecordingGraphics g = PaintAlone(Element(c.kind, "L", "7", 3, "v"));
  EXPECT_EQ(g.SymbolCalls(0), c.symbol);
  // Kinds whose endsRungLine is false, the pre-loop ones, let the rung line run on to 1113.
  EXPECT_EQ(g.calls[6], c.endsRungLine ? "line 85 135 933 135" : "line 85 135 1113 135");
}

TEST_P(OutputSymbol, SelectedGetsTheHighlightUnderIt) {
  const OutputCase& c = GetParam();
  RecordingGraphics g = PaintAlone(Element(c.kind, "L", "7", 3, "v"), true);
  // The coil's patch and highlight sit at its own oval; every other kind's patch sits at its group
  // column.
  const bool coil = std::string(c.kind) == "COIL";
  // The frame's small patch: at the coil's own place, else at group 3's column.
  EXPECT_EQ(g.CallsBetween("color D6E9FF", "color 111111"),
            (Calls{"color D6E9FF", coil ? "fillRoundRect 986 119 58 30 7 7" : "fillRoundRect 793 119 58 30 7 7"}));
  const Calls symbol = g.SymbolCalls(0);
  // The highlight starts 14 pixels left of the box and is w + 58 wide, e.g. 70 + 58 = 128 for
  // FUNC. The coil's is 116 wide at 964.
  const std::string highlight = coil ? "fillRoundRect 964 101 116 68 8 8"
                                     : "fillRoundRect 956 101 " + std::to_string(c.highlightWidth) + " 68 8 8";
  Calls expected = c.symbol;
  // The highlight comes right after the symbol's first colour call and is followed by the symbol
  // colour again, so the remaining calls match the unselected list.
  expected.insert(expected.begin() + 1, {"color D6E9FF", highlight, "color CC0000"});
  EXPECT_EQ(symbol, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, OutputSymbol,
    ::testing::Values(
        OutputCase{"FUNC", Box(70, "CALL", 983, "968 99"), 128, true},
        OutputCase{"PRELOOP_FUNC", Box(86, "PRE LOOP", 975, "968 99"), 144, false},
        OutputCase{"INCLUDE_FILE",
                   {"color CC0000", "line 933 135 956 135", "color FFFFFF",
                    "fillRoundRect 964 113 112 44 8 8", "color CC0000",
                    "roundRect 970 117 98 36 8 8", "line 1082 135 1113 135", "font 9",
                    "text 975 133 INCLUDE", "font 8", "text 970 107 L", "text 970 165 v"},
                   156, true},
        OutputCase{"INCLUDE_PRELOOP_FILE",
                   {"color CC0000", "line 933 135 956 135", "color FFFFFF",
                    "fillRoundRect 964 113 124 44 8 8", "color CC0000",
                    "roundRect 970 117 110 36 8 8", "line 1094 135 1113 135", "font 9",
                    "text 973 133 INIT INCLUDE", "font 8", "text 970 107 L", "text 970 165 v"},
                   168, false},
        OutputCase{"PRINT", Box(78, "PRINT", 978, "970 107"), 136, true},
        OutputCase{"PRINT_DOUBLE", Box(86, "PRINT DBL", 974, "970 107"), 144, true},
        OutputCase{"SET_DBL", Box(86, "SET DBL", 976, "970 107", {"text 976 165 = v"}), 144, true},
        OutputCase{"SET_STRING", Box(92, "SET STR", 976, "970 107", {"text 976 165 = v"}), 150,
                   true},
        OutputCase{"ONE_SHOT", Box(92, "ONE SHOT", 974, "970 107"), 150, true},
        OutputCase{"SEQUENCER", Box(92, "SEQ", 990, "970 107", {"text 976 165 Steps v"}), 150,
                   true},
        OutputCase{"SEQ_RESET", Box(92, "SEQ RST", 978, "970 107"), 150, true},
        OutputCase{"COIL",
                   {"color CC0000", "line 933 135 980 135", "oval 980 117 36 36",
                    "line 1016 135 1113 135", "font 9", "text 987 139 OUT", "font 9",
                    "text 968 91 L", "text 972 103 GPIO 7"},
                   116, true}),
    [](const auto& info) { return std::string(info.param.kind); });
// clang-format on

// ---- texts: what is shown of a field --------------------------------------

struct TextCase {
  const char* name;
  // Built with Element: kind, label, pin, group, then value, debounce and, for COIL, the mode
  // text, which replaces OUT as stored.
  LadderElement element;
  // A text call the symbol must make; empty when `absent` alone is checked.
  std::string present;
  // A text the symbol must not draw (matched against the whole call).
  std::string absent;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class FieldText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FieldText, IsShownAsStoredOrShortened) {
  const TextCase& c = GetParam();
  // Paths longer than 16 characters keep only their last 13 characters behind ..., so the
  // 17-character /home/u/lib/abc.h shows as ...e/u/lib/abc.h. PRINT and ONE_SHOT labels are cut
  // after 18 characters and SET_STRING values after 14, while FUNC and COIL labels and SET_DBL and
  // SEQUENCER values are drawn whole.
  const RecordingGraphics g = PaintAlone(c.element);
  const Calls symbol = g.SymbolCalls(0);
  // present must equal one call exactly.
  if (!c.present.empty()) {
    EXPECT_NE(std::find(symbol.begin(), symbol.end(), c.present), symbol.end()) << ::testing::PrintToString(symbol);
  }
  // absent is searched as a substring of every call, so absent "GPIO" rules out any pin text at
  // all. A pin made only of blanks draws no pin text, while a pin with a leading blank is drawn as
  // stored. Debounce is drawn only when it reads as a positive number: 0, empty, -20 and abc draw
  // no DB, while 0.5 does.
  if (!c.absent.empty()) {
    for (const std::string& call : symbol) {
      EXPECT_EQ(call.find(c.absent), std::string::npos) << call;
    }
  }
}

// 18 characters, the longest PRINT label drawn whole.
const std::string k18 = "abcdefghijklmnopqr";
// 14 characters, the longest SET_STRING value drawn whole; a 15th character gets it cut to 14 plus
// ....
const std::string k14 = "abcdefghijklmn";
// Concatenates n copies; used to build labels of multi-byte characters, whose cut must count
// characters rather than bytes.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldText,
    ::testing::Values(
        TextCase{"PrintLabel18Whole", Element("PRINT", k18, "", 0), "text 970 107 " + k18, ""},
        TextCase{"PrintLabel19Cut", Element("PRINT", k18 + "s", "", 0),
                 "text 970 107 " + k18 + "...", k18 + "s"},
        TextCase{"LabelCutByCharacters", Element("ONE_SHOT", Repeat("\xC3\xA9", 19), "", 0),
                 "text 970 107 " + Repeat("\xC3\xA9", 18) + "...", ""},
        TextCase{"FuncLabelWhole", Element("FUNC", k18 + k18, "", 0), "text 968 99 " + k18 + k18,
                 ""},
        TextCase{"CoilLabelWhole", Element("COIL", k18 + k18, "", 0), "text 968 91 " + k18 + k18,
                 ""},
        TextCase{"SetStringValue14Whole", Element("SET_STRING", "s", "", 0, k14),
                 "text 976 165 = " + k14, ""},
        TextCase{"SetStringValue15Cut", Element("SET_STRING", "s", "", 0, k14 + "o"),
                 "text 976 165 = " + k14 + "...", ""},
        TextCase{"SetDblValueWhole", Element("SET_DBL", "s", "", 0, k18 + k18),
                 "text 976 165 = " + k18 + k18, ""},
        TextCase{"SequencerValueWhole", Element("SEQUENCER", "s", "", 0, k18 + k18),
                 "text 976 165 Steps " + k18 + k18, ""},
        TextCase{"Path16Whole", Element("INCLUDE_FILE", "i", "", 0, "/home/u/lib/ab.h"),
                 "text 970 165 /home/u/lib/ab.h", ""},
        TextCase{"Path17ShowsItsEnd", Element("INCLUDE_FILE", "i", "", 0, "/home/u/lib/abc.h"),
                 "text 970 165 ...e/u/lib/abc.h", ""},
        TextCase{"LongPathShowsItsEnd",
                 Element("INCLUDE_PRELOOP_FILE", "i", "", 0, "/very/long/path/to/setup_code.c"),
                 "text 970 165 .../setup_code.c", ""},
        TextCase{"EmptySetDbl", Element("SET_DBL", "s", "", 0, ""), "text 976 165 = ", ""},
        TextCase{"EmptySetString", Element("SET_STRING", "s", "", 0, ""), "text 976 165 = ", ""},
        TextCase{"EmptySteps", Element("SEQUENCER", "s", "", 0, ""), "text 976 165 Steps ", ""},
        TextCase{"EmptyPath", Element("INCLUDE_FILE", "s", "", 0, ""), "text 970 165 ", ""},
        TextCase{"CoilBlankPin", Element("COIL", "q", "   ", 0), "", "GPIO"},
        TextCase{"CoilPinKeepsItsBlank", Element("COIL", "q", " 5", 0), "text 972 103 GPIO  5", ""},
        TextCase{"CoilModeAsStored", Element("COIL", "q", "", 0, "", "0", "RESET"),
                 "text 987 139 RESET", ""},
        TextCase{"ContactBlankPin", Element("NO", "a", " \t", 0), "", "GPIO"},
        TextCase{"ContactPinKeepsItsBlank", Element("NC", "a", " 4", 0), "text 131 123 GPIO  4",
                 ""},
        TextCase{"DebounceWithoutPin", Element("NO", "a", "", 0, "", "30"), "text 131 135 DB 30ms",
                 "GPIO"},
        TextCase{"DebounceFraction", Element("NO", "a", "", 0, "", "0.5"), "text 131 135 DB 0.5ms",
                 ""},
        TextCase{"DebounceZero", Element("NO", "a", "3", 0, "", "0"), "", "DB"},
        TextCase{"DebounceEmpty", Element("NO", "a", "3", 0, "", ""), "", "DB"},
        TextCase{"DebounceNegative", Element("NO", "a", "3", 0, "", "-20"), "", "DB"},
        TextCase{"DebounceNotANumber", Element("NO", "a", "3", 0, "", "abc"), "", "DB"},
        TextCase{"TaggedContactShowsPinAndDebounce", Element("TIMER_NC", "t", "9", 0, "", "15"),
                 "text 131 135 DB 15ms", ""},
        TextCase{"EdgeDebounceWithoutPin", Element("EDGE_FALL", "e", "", 0, "", "25"),
                 "text 131 121 DB 25ms", "GPIO"},
        TextCase{"SeqStepEmptyValue", Element("SEQ_STEP", "s", "", 0, ""), "text 131 111 SEQ=",
                 ""},
        TextCase{"TimerEmptyValue", Element("TON", "t", "", 0, ""), "text 139 104  ms", ""},
        TextCase{"AinEmptyChannel", Element("AIN", "a", "", 0), "text 139 104 ADC ", ""},
        TextCase{"CounterValue", Element("CTU", "c", "", 0, "5"), "text 139 104 PV 5", ""},
        TextCase{"LongContactLabelWhole", Element("NO", k18 + k18 + k18, "", 0),
                 "text 125 99 " + k18 + k18 + k18, ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(LadderSymbols, EdgeContactInRowTwoHasShortBarsAndKeepsItsTextOffsets) {
  // An edge contact in row 2 has bars 18 tall, from 178 to 196, instead of 24. Every text sits 52
  // lower than in row 1: 97 becomes 149, 109 becomes 161, 121 becomes 173 and 142 becomes 194.
  const RecordingGraphics g = PaintRung({Element("NO", "a", "", 0), Element("EDGE_RISE", "e", "1", 0, "", "5")});
  EXPECT_EQ(g.SymbolCalls(1), (Calls{"color 00AA00", "line 155 178 155 196", "line 177 178 177 196", "font 7",
                                     "text 125 149 e", "text 131 161 GPIO 1", "text 131 173 DB 5ms", "font 20",
                                     "bold on", "text 160 194 \xE2\x86\x91", "bold off"}));
}

TEST(LadderSymbols, ClosedContactInRowTwoHasAShorterSlash) {
  // Row 1's slash rises 20 pixels, from 145 to 125; row 2's rises only 14, from 194 to 180.
  const RecordingGraphics g = PaintRung({Element("NC", "a", "", 0), Element("NC", "b", "", 0)});
  EXPECT_NE(g.Find("line 152 145 168 125"), nullptr);
  EXPECT_NE(g.Find("line 152 194 168 180"), nullptr);
}

TEST(LadderSymbols, LaterOutputsLieOverEarlierOnes) {
  // All three outputs draw at the same place, so list order decides which one lies on top.
  const RecordingGraphics g =
      PaintRung({Element("FUNC", "f", "", 0), Element("COIL", "c1", "", 0), Element("COIL", "c2", "", 0)});
  Calls order;
  for (const auto& d : g.drawn) {
    // Picks out the FUNC box, the ovals and the coil labels; their drawing order shows c2 painted
    // over c1, and c1 over the FUNC.
    if (d.op.starts_with("roundRect") || d.op.starts_with("oval") || d.op.starts_with("text 968 91")) {
      order.push_back(d.op);
    }
  }
  EXPECT_EQ(order, (Calls{"roundRect 970 117 70 36 8 8", "oval 980 117 36 36", "text 968 91 c1", "oval 980 117 36 36",
                          "text 968 91 c2"}));
}

}  // namespace
}  // namespace q7m
