/*
 * Checks the one-line preview of a rung and the text of all rungs built from it.
 * PreviewLineForRung turns a rung's text, either records split by ';' with fields split by '|' or
 * the older bracket notation, into one "|--...--|" line with the contacts in order and the last
 * output at the end. AllRungsPreviewText gives each rung a heading "Rung n:" with its trimmed
 * comment, that line, and an empty line. In the fixture a FakeServices window is attached to a
 * Document, so refreshes caused by document edits write window.previewText, which the tests read
 * back; the current rung is shown from its live elements.
 */
#include "preview/AllRungsPreview.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Commands.h"
#include "model/LineEnding.h"
#include "support/CommandScript.h"
#include "support/FakeServices.h"
#include "support/Lines.h"

namespace q7m {
namespace {

using testing::Lines;

// The line that the rung made by InitRung yields; the record case "default first rung" and the
// first fixture test both expect it.
const std::string kDefaultRungLine = "|--[ startButton ]--[/stopButton]--(OUT motorRelay)--|";

// ---------------------------------------------------------------------------
// The token of every kind, from a record with all seven fields: label "x1",
// pin "3", mode "set", value "250".

struct TokenCase {
  std::string kind;
  std::string line;
};

// Lets gtest name a failing parameter by its kind instead of printing the raw struct.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.kind; }

class PreviewTokenTest : public ::testing::TestWithParam<TokenCase> {};

// The fourth and seventh fields ("0") show in no line. The pin shows only in AIN and TEMP (ADC3,
// S3), the value only in compares, SEQ_STEP, the setters, timers (250ms) and counters (PV 250),
// and the mode only in COIL, upper-cased. A record with contacts only ends with "----|", because
// the closing "--|" follows the contact's own "--".
TEST_P(PreviewTokenTest, ShowsTheKindsToken) {
  // Every kind gets the same six fields after it, so only the kind decides which fields appear in
  // the token.
  const std::string record = GetParam().kind + "|x1|3|0|set|250|0";
  EXPECT_EQ(PreviewLineForRung(record), GetParam().line);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryKind, PreviewTokenTest, ::testing::Values(
  TokenCase{"NO",                   "|--[ x1 ]----|"},
  TokenCase{"NC",                   "|--[/x1]----|"},
  TokenCase{"STATE_NO",             "|--[S x1 ]----|"},
  TokenCase{"STATE_NC",             "|--[/S x1]----|"},
  TokenCase{"EDGE_RISE",            "|--[\xE2\x86\x91 x1]----|"},
  TokenCase{"EDGE_FALL",            "|--[\xE2\x86\x93 x1]----|"},
  TokenCase{"TIMER_NO",             "|--[TDN x1]----|"},
  TokenCase{"TIMER_NC",             "|--[/TDN x1]----|"},
  TokenCase{"COUNTER_NO",           "|--[CDN x1]----|"},
  TokenCase{"COUNTER_NC",           "|--[/CDN x1]----|"},
  TokenCase{"SEQ_STEP",             "|--[SEQ x1=250]----|"},
  TokenCase{"SEQ_DONE",             "|--[SEQ DN x1]----|"},
  TokenCase{"GT",                   "|--[x1>250]----|"},
  TokenCase{"LT",                   "|--[x1<250]----|"},
  TokenCase{"EQ",                   "|--[x1=250]----|"},
  TokenCase{"GTE",                  "|--[x1>=250]----|"},
  TokenCase{"LTE",                  "|--[x1<=250]----|"},
  TokenCase{"NEQ",                  "|--[x1<>250]----|"},
  TokenCase{"AIN",                  "|--[AIN x1 ADC3]----|"},
  TokenCase{"TEMP",                 "|--[TEMP x1 S3]----|"},
  TokenCase{"COIL",                 "|--(SET x1)--|"},
  TokenCase{"FUNC",                 "|--(CALL x1)--|"},
  TokenCase{"PRELOOP_FUNC",         "|--(PRE LOOP x1)--|"},
  TokenCase{"INCLUDE_FILE",         "|--(INCLUDE x1)--|"},
  TokenCase{"INCLUDE_PRELOOP_FILE", "|--(INCLUDE INIT x1)--|"},
  TokenCase{"PRINT",                "|--(PRINT \"x1\")--|"},
  TokenCase{"PRINT_DOUBLE",         "|--(PRINT DBL x1)--|"},
  TokenCase{"SET_DBL",              "|--(SET DBL x1 = 250)--|"},
  TokenCase{"SET_STRING",           "|--(SET STR x1 = \"250\")--|"},
  TokenCase{"ONE_SHOT",             "|--(ONE SHOT x1)--|"},
  TokenCase{"SEQUENCER",            "|--(SEQ x1)--|"},
  TokenCase{"SEQ_RESET",            "|--(SEQ RST x1)--|"},
  TokenCase{"TON",                  "|--(TON x1 250ms)--|"},
  TokenCase{"TOF",                  "|--(TOF x1 250ms)--|"},
  TokenCase{"TP",                   "|--(TP x1 250ms)--|"},
  TokenCase{"RTO",                  "|--(RTO x1 250ms)--|"},
  TokenCase{"TIMER_RESTART",        "|--(T RESTART x1)--|"},
  TokenCase{"CTU",                  "|--(CTU x1 PV 250)--|"},
  TokenCase{"CTD",                  "|--(CTD x1 PV 250)--|"},
  TokenCase{"CTR_RESET",            "|--(RES x1)--|"}
));
// clang-format on

// ---------------------------------------------------------------------------
// How the preview reads records, defaults and order.

struct LineCase {
  const char* what;
  std::string rungText;
  std::string line;
};

// Names each case by its description in test output.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

// Text with no '|' is read as the older notation: "[/x]" is NC, "[x]" is NO, "(x)" is a coil with
// mode OUT, other tokens are dropped, and a ';' in a name becomes '_'. One '|' anywhere turns the
// whole text into records, so "[a|b]--(m)" becomes a record of the unknown kind "[a" and gives
// "|----|".
class PreviewLineTest : public ::testing::TestWithParam<LineCase> {};

// Fields and records are trimmed and the kind and mode are matched without regard to case. A
// missing mode defaults to OUT and a missing value to 1000, while a field that is present but
// blank stays blank. Records with a blank kind, a single field or an unknown kind add nothing.
// Contacts keep record order, and only the last output is shown, after all contacts: "COIL;TON"
// shows only the TON.
TEST_P(PreviewLineTest, ReadsTheRungText) { EXPECT_EQ(PreviewLineForRung(GetParam().rungText), GetParam().line); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PreviewLineTest, ::testing::Values(
  LineCase{"default first rung",
           "NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;COIL|motorRelay|15|2|OUT|1000|0",
           kDefaultRungLine},
  LineCase{"empty rung", "", "|----|"},
  LineCase{"white space only", " \t ", "|----|"},
  LineCase{"contacts without an output", "NO|a||0|OUT|1000|0;NC|b||1|OUT|1000|0", "|--[ a ]--[/b]----|"},
  LineCase{"an output alone", "COIL|m||0|OUT|1000|0", "|--(OUT m)--|"},
  LineCase{"only the last output shows", "COIL|m||0|OUT|1000|0;TON|t||0|OUT|500|0", "|--(TON t 500ms)--|"},
  LineCase{"an output before the contacts still ends the line",
           "COIL|m||0|OUT|1000|0;NO|a||0|OUT|1000|0", "|--[ a ]--(OUT m)--|"},
  LineCase{"parallel contacts stand one after the other",
           "NO|a||0|OUT|1000|0;NO|b||0|OUT|1000|0;COIL|m||1|OUT|1000|0", "|--[ a ]--[ b ]--(OUT m)--|"},
  LineCase{"a reading between two contacts",
           "NO|a||0|OUT|1000|0;AIN|level|2|1|OUT|1000|0;NC|b||1|OUT|1000|0", "|--[ a ]--[AIN level ADC2]--[/b]----|"},
  LineCase{"a timer of two fields takes the default value", "TON|t", "|--(TON t 1000ms)--|"},
  LineCase{"a coil of two fields takes the mode OUT", "COIL|m", "|--(OUT m)--|"},
  LineCase{"a compare of four fields takes the default value", "GT|x|1|0", "|--[x>1000]----|"},
  LineCase{"a reading of two fields has no pin", "TEMP|t", "|--[TEMP t S]----|"},
  LineCase{"kind and mode in lower case", "coil|m||0|set|1000|0", "|--(SET m)--|"},
  LineCase{"a blank mode present stays blank", "COIL|m||0||1000|0", "|--( m)--|"},
  LineCase{"a blank value present stays blank", "TON|t||0|OUT||0", "|--(TON t ms)--|"},
  LineCase{"a blank label shows the fixed parts alone", "NO||13|0|OUT|1000|0", "|--[  ]----|"},
  LineCase{"fields and records are trimmed",
           "  no | a b |  |0| out | 7 |0 ;  ; COIL| m |", "|--[ a b ]--(OUT m)--|"},
  LineCase{"further fields are not read", "SEQ_STEP|s||0|OUT|2|0|extra|more", "|--[SEQ s=2]----|"},
  LineCase{"a timer of six fields ends with its value", "TON|t||0|OUT| 5 ", "|--(TON t 5ms)--|"},
  LineCase{"a coil of five fields shows its mode", "COIL|m||0|reset", "|--(RESET m)--|"},
  LineCase{"a timer of five fields takes the default value", "TON|t||0|set", "|--(TON t 1000ms)--|"},
  LineCase{"a reading of three fields shows its pin", "AIN|level| 4 ", "|--[AIN level ADC4]----|"},
  LineCase{"kind and mode in mixed case", "Ton|t||0|Set|9;cOiL|m||0|rEsEt", "|--(RESET m)--|"},
  LineCase{"tabs and line breaks around fields and records are trimmed",
           "\tNO\t|\ta\r\n;\r\n COIL |\tm\n", "|--[ a ]--(OUT m)--|"},
  LineCase{"empty records before, between and after", ";;NO|a;;;NC|b;", "|--[ a ]--[/b]----|"},
  LineCase{"records of bars alone give nothing", "|;|||||||||;NO|a", "|--[ a ]----|"},
  LineCase{"a blank kind gives nothing", " |a;NC|b", "|--[/b]----|"},
  LineCase{"a value is not validated", "CTU|c||0|OUT|ten|0", "|--(CTU c PV ten)--|"},
  LineCase{"a record of one field gives nothing", "NO;COIL|m", "|--(OUT m)--|"},
  LineCase{"an unknown kind gives nothing", "LAMP|x||0|OUT|1000|0;NO|a", "|--[ a ]----|"},
  LineCase{"the file path of an include is not shown",
           "INCLUDE_FILE|setup.c||0|OUT|/home/me/setup.c|0", "|--(INCLUDE setup.c)--|"},
  LineCase{"the legacy notation is read", "[/stop]--[start]--(motor)",
           "|--[/stop]--[ start ]--(OUT motor)--|"},
  LineCase{"legacy tokens that are not elements", "{x}--word", "|----|"},
  LineCase{"a bar anywhere makes the text records", "[a|b]--(m)", "|----|"},
  LineCase{"a legacy name keeps no record separator", "[a;b]--(m)", "|--[ a_b ]--(OUT m)--|"},
  LineCase{"legacy text with record separators and no element", "x;y;;", "|----|"},
  LineCase{"characters beyond ASCII pass unchanged",
           "NO|\xC3\xA9t\xC3\xA9||0|OUT|1000|0", "|--[ \xC3\xA9t\xC3\xA9 ]----|"}
));
// clang-format on

// ---------------------------------------------------------------------------
// The whole preview text.

class AllRungsPreviewTextTest : public ::testing::Test {
 protected:
  // Attach routes doc's refreshes to window; window is declared before doc, so it is built first
  // and exists when doc is built from it.
  AllRungsPreviewTextTest() { window.Attach(doc); }

  testing::FakeServices window;
  Document doc{window};
};

TEST_F(AllRungsPreviewTextTest, TheDefaultFirstRungAlone) {
  // Nothing but InitRung writes previewText here, so InitRung itself must trigger the refresh.
  doc.InitRung();
  EXPECT_EQ(window.previewText, "Rung 1:" + std::string(kLineEnding) + kDefaultRungLine + std::string(kLineEnding) +
                                    std::string(kLineEnding));
}

TEST_F(AllRungsPreviewTextTest, HeadingsCommentsLegacyRungAndTheLiveCurrentRung) {
  // Five rungs but four comments, so the fifth heading has no comment. The third comment is all
  // blanks, so heading 3 is bare, and rung 4 is empty text, so its line is "|----|".
  doc.Rungs = {"NO|a||0|OUT|1000|0;COIL|m||1|OUT|1000|0", "[/stop]--[start]--(motor)", "stale text of the current rung",
               "", "TON|t||0|OUT|250|0"};
  doc.RungComments = {"  Start motor  ", "Legacy", "   ", "x"};
  doc.CurrentRungIndex = 2;
  // With rung 3 current, its line comes from these live elements, so the stale stored text never
  // appears.
  doc.AddElement("EDGE_RISE", "pulse", "4", -1, "OUT", "1000", "0");
  doc.AddElement("CTU", "parts", "", -1, "OUT", "12", "0");
  // clang-format off
  EXPECT_EQ(AllRungsPreviewText(doc), Lines({
      "Rung 1: Start motor", "|--[ a ]--(OUT m)--|", "",
      "Rung 2: Legacy", "|--[/stop]--[ start ]--(OUT motor)--|", "",
      "Rung 3:", "|--[\xE2\x86\x91 pulse]--(CTU parts PV 12)--|", "",
      "Rung 4: x", "|----|", "",
      "Rung 5:", "|--(TON t 250ms)--|", "",
  }));
  // clang-format on
}

TEST_F(AllRungsPreviewTextTest, ALegacyRungShowsItsElementsOnceItIsTheCurrentRung) {
  doc.Rungs = {"[/stop]--[start]--(motor)"};
  doc.RungComments = {""};
  doc.CurrentRungIndex = 0;
  // Loading the stored legacy text into the live elements yields the same line the stored text
  // would give.
  doc.LoadRungText(doc.Rungs[0]);
  EXPECT_EQ(AllRungsPreviewText(doc), Lines({"Rung 1:", "|--[/stop]--[ start ]--(OUT motor)--|", ""}));
}

TEST_F(AllRungsPreviewTextTest, ACurrentRungOutsideRungsReplacesNoEntry) {
  doc.Rungs = {"NO|a", "NC|b"};
  doc.AddElement("COIL", "live", "", -1, "OUT", "1000", "0");
  // Before the first rung, one past the last, and far past it: none of these replaces an entry, so
  // the live COIL never shows.
  for (std::int64_t current : {-1, 2, 99}) {
    doc.CurrentRungIndex = current;
    EXPECT_EQ(AllRungsPreviewText(doc), Lines({"Rung 1:", "|--[ a ]----|", "", "Rung 2:", "|--[/b]----|", ""}))
        << current;
  }
}

// A document with no rungs gives the empty string, not a lone line ending.
TEST_F(AllRungsPreviewTextTest, NoRungsGiveAnEmptyText) { EXPECT_EQ(AllRungsPreviewText(doc), ""); }

TEST_F(AllRungsPreviewTextTest, EveryRefreshReplacesTypedTextWithTheLiveRung) {
  doc.InitRung();
  // Stands in for text the user typed into the preview window.
  window.previewText = "typed by the user";
  doc.AddElement("TON", "t", "", -1, "OUT", "3000", "0");
  // The refresh rebuilds from the document and drops the typed text; the TON, as the last output,
  // replaces the default coil in the line.
  doc.Services().RefreshRungList();
  EXPECT_EQ(window.previewText, Lines({"Rung 1:", "|--[ startButton ]--[/stopButton]--(TON t 3000ms)--|", ""}));
  // The stored rung text was never saved; only Elements changed.
  EXPECT_EQ(doc.Rungs[0].find("TON"), std::string::npos);
}

TEST_F(AllRungsPreviewTextTest, ALoadedProjectShowsEveryRung) {
  doc.InitRung();
  // Each rung is a "RUNG n" line, an optional "COMMENT|" line and the rung text, and a blank line
  // separates rungs. The load replaces the default rung, so only two rungs remain, and it
  // refreshes the preview itself.
  doc.LoadProjectText(Lines(
      {"RUNG 1", "COMMENT|Pump", "NO|level||0|OUT|1000|0;COIL|pump||1|OUT|1000|0", "", "RUNG 2", "[a]--(b)", ""}));
  EXPECT_EQ(window.previewText,
            Lines({"Rung 1: Pump", "|--[ level ]--(OUT pump)--|", "", "Rung 2:", "|--[ a ]--(OUT b)--|", ""}));
}

TEST_F(AllRungsPreviewTextTest, ThousandsOfRungsBuildOneTextWithEveryRung) {
  const std::string rung = "NO|a||0|OUT|1000|0;NC|b||1|OUT|1000|0;TON|t||2|OUT|100|0";
  doc.Rungs.assign(3000, rung);
  doc.RungComments.assign(3000, "c");
  doc.CurrentRungIndex = 0;
  // Rung 0 is current, so its live elements get the same text and its line matches the stored
  // rungs.
  doc.LoadRungText(rung);
  const std::string text = AllRungsPreviewText(doc);
  const std::string block = Lines({"|--[ a ]--[/b]--(TON t 100ms)--|", ""});
  // "Rung 1: c" is exactly nine characters, so this checks the first heading and its comment.
  EXPECT_EQ(text.substr(0, 9), "Rung 1: c");
  const std::string last = Lines({"Rung 3000: c"}) + block;
  // Stops the test before the subtraction below could wrap around and make substr throw
  // std::out_of_range on a short text.
  ASSERT_GE(text.size(), last.size());
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

// The preview is rebuilt by the common ending of every editing command.
TEST_F(AllRungsPreviewTextTest, FollowsEveryEditingCommand) {
  doc.InitRung();
  struct Step {
    const char* script;
    std::string line;
  };
  // Each script runs on the state the previous one left: typing into the label and preset fields
  // before pressing the TON button fixes its label and time, and the TON replaces the default coil
  // as the output. The NO button adds the contact "input4" before the output, and Delete removes
  // it again. Clear empties the rung.
  const Step steps[] = {
      {"type LabelField t1\ntype TimerPresetField 500\npress AddTONButton\n",
       "|--[ startButton ]--[/stopButton]--(TON t1 500ms)--|"},
      {"press AddNOButton\n", "|--[ startButton ]--[/stopButton]--[ input4 ]--(TON t1 500ms)--|"},
      {"press DeleteButton\n", "|--[ startButton ]--[/stopButton]--(TON t1 500ms)--|"},
      {"press ClearButton\n", "|----|"},
  };
  for (const Step& step : steps) {
    const auto error = testing::RunCommandScript(doc, window, step.script);
    // The message after << is evaluated only when the assertion fails, so error is dereferenced
    // only when it holds a value; stopping here keeps later steps from running on a broken state.
    ASSERT_FALSE(error.has_value()) << error->message;
    EXPECT_EQ(window.previewText, Lines({"Rung 1:", step.line, ""})) << step.script;
  }
}

TEST(RungsPreviewButton, ShowsThePreviewWindowAndChangesNothing) {
  testing::FakeServices window;
  Document doc(window);
  window.Attach(doc);
  doc.InitRung();
  const std::string before = window.previewText;
  const int refreshes = window.refreshes;
  // Looks the command up by its name; the ASSERT keeps the call below from going through a null
  // pointer.
  const NamedCommand* command = FindCommand("Button1");
  ASSERT_NE(command, nullptr);
  command->run(doc);
  // Showing the window neither rebuilds its text nor counts as a refresh.
  EXPECT_EQ(window.previewWindowShown, 1);
  EXPECT_EQ(window.previewText, before);
  EXPECT_EQ(window.refreshes, refreshes);
}

}  // namespace
}  // namespace q7m
