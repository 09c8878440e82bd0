/*
 * Checks the variable report built from preview text, and the type labels VBKindType gives to
 * element kinds. ShowVariablesReport takes names from "[...]" tokens and from "(KEYWORD name)"
 * tokens, lists each distinct name once in case-insensitive order under a header with the count
 * and the character length of the source, and shows a sample of the source when it finds no name.
 * The command test feeds the report through the FakeServices preview window to show that it reads
 * whatever text the window holds, typed text included.
 */
#include "preview/VariablesReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Commands.h"
#include "model/LineEnding.h"
#include "support/FakeServices.h"
#include "support/Lines.h"

namespace q7m {
namespace {

using testing::Lines;

// The report of a text that yields these names.
std::string ReportOf(std::size_t sourceLength, const std::vector<std::string>& names) {
  // The header ends with an empty line; each name then gets its own line, in the order the caller
  // passes, which must be the report's order.
  std::string report = Lines({"Variable Browser", "Variables found: " + std::to_string(names.size()),
                              "Preview text length: " + std::to_string(sourceLength), ""});
  for (const std::string& name : names) report += Lines({name});
  return report;
}

TEST(VariablesReport, TheDefaultFirstRungAfterStartUp) {
  testing::FakeServices window;
  Document doc(window);
  window.Attach(doc);
  doc.InitRung();
  // 61 characters and three line endings: 67 with CR LF.
  const std::size_t length = 61 + 3 * kLineEnding.size();
  // Ties the check to the real window text, so a change to the preview line fails here before the
  // report comparison.
  ASSERT_EQ(window.previewText.size(), length);
  // "/stopButton" loses its slash, the OUT keyword is stripped from the coil, the heading gives no
  // name, and the three names come out sorted.
  EXPECT_EQ(ShowVariablesReport(window.previewText),
            Lines({"Variable Browser", "Variables found: 3", "Preview text length: " + std::to_string(length), "",
                   "motorRelay", "startButton", "stopButton"}));
}

// ---------------------------------------------------------------------------
// The names a source text yields.

struct NamesCase {
  const char* what;
  std::string source;
  std::vector<std::string> names;
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.what; }

class ReportNamesTest : public ::testing::TestWithParam<NamesCase> {};

// "[...]" yields its whole content with slashes deleted, while a keyword token keeps its slashes
// and yields what follows the keyword and one blank. A token does not cross a line end, and an
// unclosed one yields nothing. The keyword must begin the token, so "(SET DBL x = 5)" matches both
// SET and SET DBL, giving "DBL x = 5" and "x = 5", but "(RESET m)" matches only RESET. Names are
// deduplicated and sorted without regard to case.
TEST_P(ReportNamesTest, FindsTheNames) {
  const std::string& source = GetParam().source;
  const std::string report = ShowVariablesReport(source);
  if (GetParam().names.empty()) {
    // With no names, only the marker is checked, because the rest of that report carries a sample
    // of the source.
    EXPECT_NE(report.find("No variables found."), std::string::npos);
  } else {
    // source.size() serves as the length because every named source here is plain ASCII, so bytes
    // equal characters.
    EXPECT_EQ(report, ReportOf(source.size(), GetParam().names));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReportNamesTest, ::testing::Values(
  NamesCase{"slashes are deleted", "[a/b]", {"ab"}},
  NamesCase{"an empty bracket", "[]", {}},
  NamesCase{"blanks only", "[   ]", {}},
  NamesCase{"a slash and blanks", "[ / ]", {}},
  NamesCase{"a second [ stays inside", "[a [b]", {"a [b"}},
  NamesCase{"a [ without ]", "[a", {}},
  NamesCase{"tokens never run over a line end", "[a\n b]\r\n[c\rd]", {}},
  NamesCase{"the whole content, not the first word", "[TDN t1]--[x>5]--[SEQ s=2]--(TON t1 1000ms)--(CTU c1 PV 10)",
            {"c1 PV 10", "SEQ s=2", "t1 1000ms", "TDN t1", "x>5"}},
  NamesCase{"state contacts of one coil give one name", "[S m ]--[/S m]", {"S m"}},
  NamesCase{"two keyword tokens on a line", "(OUT a)(OUT b)", {"a", "b"}},
  NamesCase{"a keyword token inside another", "(OUT a (OUT b))", {"a (OUT b"}},
  NamesCase{"no blank or no name after the keyword", "(OUT)(OUT )(OUT   )", {}},
  NamesCase{"a keyword token without )", "(OUT a", {}},
  NamesCase{"a slash stays in a keyword token", "(OUT a/b)", {"a/b"}},
  NamesCase{"SET and SET DBL both match", "(SET DBL x = 5)", {"DBL x = 5", "x = 5"}},
  NamesCase{"SET and SET STR both match", "(SET STR s = \"hi\")", {"s = \"hi\"", "STR s = \"hi\""}},
  NamesCase{"SEQ and SEQ RST both match", "(SEQ RST s)", {"RST s", "s"}},
  NamesCase{"INCLUDE and INCLUDE INIT both match", "(INCLUDE INIT f.c)", {"f.c", "INIT f.c"}},
  NamesCase{"SET does not match RESET", "(RESET m)", {"m"}},
  NamesCase{"every other keyword", "(TOF a 1ms)(TP b 2ms)(T RESTART c)(CTD d PV 1)(ONE SHOT e)"
                                   "(SEQ STEP f)(SEQ DONE g)",
            {"a 1ms", "b 2ms", "c", "d PV 1", "DONE g", "e", "f", "g", "STEP f"}},
  NamesCase{"tokens without a report keyword", "(RTO t 5ms)(RES c)(CALL f)(PRE LOOP g)(PRINT \"x\")(PRINT DBL y)", {}},
  NamesCase{"keywords ignore letter case", "(out a)", {"a"}},
  NamesCase{"a name found twice is listed once", "[a]--(OUT a)\n[a]\n[A]", {"a"}},
  NamesCase{"a comment in a heading line counts", "Rung 1: see [manual] (OUT note)\n|----|\n", {"manual", "note"}},
  NamesCase{"letter case does not decide the order", "[b]\n[C]\n[a]", {"a", "b", "C"}}
));
// clang-format on

TEST(VariablesReport, AnEmptySourceShowsAnEmptySample) {
  // With an empty source, the sample line after its heading is empty.
  EXPECT_EQ(ShowVariablesReport(""), Lines({"Variable Browser", "Variables found: 0", "Preview text length: 0", "",
                                            "No variables found.", "", "Preview text sample:", ""}));
}

TEST(VariablesReport, WithoutNamesTheSampleIsTheFirstThousandCharacters) {
  // Each arrow is one character of three bytes; the line endings inside the
  // sample stay.
  std::string source;
  // 600 pairs of one character and LF make 1200 characters in 2400 bytes, and the reported length
  // is the character count.
  for (int i = 0; i < 600; ++i) source += "\xE2\x86\x91\n";
  const std::string report = ShowVariablesReport(source);
  std::string sample;
  // The first thousand characters are 500 pairs, cut on a character boundary.
  for (int i = 0; i < 500; ++i) sample += "\xE2\x86\x91\n";
  // Lines ends the heading line, then the raw sample follows with its own LFs, and one kLineEnding
  // closes it.
  EXPECT_EQ(report, Lines({"Variable Browser", "Variables found: 0", "Preview text length: 1200", "",
                           "No variables found.", "", "Preview text sample:"}) +
                        sample + std::string(kLineEnding));
}

TEST(VariablesReport, AShortSourceIsTheWholeSample) {
  // Seven characters, LF, six characters and LF make 15, so the whole text is the sample.
  EXPECT_EQ(ShowVariablesReport("Rung 1:\n|----|\n"),
            Lines({"Variable Browser", "Variables found: 0", "Preview text length: 15", "", "No variables found.", "",
                   "Preview text sample:", "Rung 1:\n|----|\n"}));
}

TEST(VariablesReport, TheLengthCountsCharacters) {
  const std::string source = "[\xE2\x86\x91 pulse]";
  // One bracket, one three-byte character, " pulse" and the other bracket make 9 characters from
  // 11 bytes.
  EXPECT_EQ(ShowVariablesReport(source), ReportOf(9, {"\xE2\x86\x91 pulse"}));
}

// ---------------------------------------------------------------------------
// The command reads what the preview window holds at this moment.

TEST(VariablesCommand, ReportsTheTextThePreviewWindowHoldsTypedTextIncluded) {
  testing::FakeServices window;
  Document doc(window);
  window.Attach(doc);
  doc.InitRung();
  const NamedCommand* command = FindCommand("VariablesReportButton");
  ASSERT_NE(command, nullptr);

  // The typed token adds a fourth name to the three from the default rung.
  window.previewText += "[typed]";
  const std::string rungsBefore = doc.Rungs[0];
  command->run(doc);
  ASSERT_EQ(window.variablesReports.size(), 1u);
  EXPECT_NE(window.variablesReports[0].find("Variables found: 4"), std::string::npos);
  EXPECT_NE(window.variablesReports[0].find("typed"), std::string::npos);

  // The next rebuild replaces the typed text; the next report follows it.
  doc.Services().RefreshRungList();
  command->run(doc);
  ASSERT_EQ(window.variablesReports.size(), 2u);
  EXPECT_NE(window.variablesReports[1].find("Variables found: 3"), std::string::npos);
  EXPECT_EQ(window.variablesReports[1].find("typed"), std::string::npos);
  // Running the report changes no stored rung and leaves the selection unset.
  EXPECT_EQ(doc.Rungs[0], rungsBefore);
  EXPECT_EQ(doc.SelectedIndex, -1);
}

// ---------------------------------------------------------------------------

struct KindTypeCase {
  std::string kind;
  std::string mode;
  std::string type;
};

// Quotes make blank and space-padded kinds and modes visible in test names.
void PrintTo(const KindTypeCase& c, std::ostream* os) { *os << '"' << c.kind << "\" \"" << c.mode << '"'; }

class VBKindTypeTest : public ::testing::TestWithParam<KindTypeCase> {};

// Kind and mode are trimmed and matched without regard to case. Only COIL appends its mode,
// upper-cased, when the mode is not blank; the other kinds ignore it. An unknown kind comes back
// trimmed and upper-cased, and a blank kind becomes "Variable".
TEST_P(VBKindTypeTest, NamesTheType) { EXPECT_EQ(VBKindType(GetParam().kind, GetParam().mode), GetParam().type); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, VBKindTypeTest, ::testing::Values(
  KindTypeCase{"NO", "", "Contact"}, KindTypeCase{"NC", "SET", "Contact"},
  KindTypeCase{"EDGE_RISE", "", "Contact"}, KindTypeCase{"EDGE_FALL", "", "Contact"},
  KindTypeCase{"STATE_NO", "", "Contact"}, KindTypeCase{"STATE_NC", "", "Contact"},
  KindTypeCase{"GT", "", "Contact"}, KindTypeCase{"LT", "", "Contact"}, KindTypeCase{"EQ", "", "Contact"},
  KindTypeCase{"GTE", "", "Contact"}, KindTypeCase{"LTE", "", "Contact"}, KindTypeCase{"NEQ", "", "Contact"},
  KindTypeCase{" coil ", " set ", "Coil SET"}, KindTypeCase{"COIL", "", "Coil"}, KindTypeCase{"COIL", "  ", "Coil"},
  KindTypeCase{"COIL", "OUT", "Coil OUT"},
  KindTypeCase{"TON", "", "Timer"}, KindTypeCase{"TOF", "", "Timer"}, KindTypeCase{"TP", "", "Timer"},
  KindTypeCase{"RTO", "", "Timer"}, KindTypeCase{"TIMER_NO", "", "Timer"}, KindTypeCase{"TIMER_NC", "", "Timer"},
  KindTypeCase{"TIMER_RESTART", "", "Timer"},
  KindTypeCase{"CTU", "", "Counter"}, KindTypeCase{"CTD", "", "Counter"}, KindTypeCase{"CTR_RESET", "", "Counter"},
  KindTypeCase{"COUNTER_NO", "", "Counter"}, KindTypeCase{"COUNTER_NC", "", "Counter"},
  KindTypeCase{"AIN", "", "Analog"}, KindTypeCase{"TEMP", "", "Temperature"},
  KindTypeCase{"SEQUENCER", "", "Sequencer"}, KindTypeCase{"SEQ_RESET", "", "Sequencer Reset"},
  KindTypeCase{"SEQ_STEP", "", "Sequencer Step Contact"}, KindTypeCase{"SEQ_DONE", "", "Sequencer Done Contact"},
  KindTypeCase{"PRINT", "", "Print"}, KindTypeCase{"PRINT_DOUBLE", "", "Print Double"},
  KindTypeCase{"SET_DBL", "", "Set Double"}, KindTypeCase{"SET_STRING", "", "Set String"},
  KindTypeCase{"FUNC", "", "Function"}, KindTypeCase{"call", "", "Function"}, KindTypeCase{"Function", "", "Function"},
  KindTypeCase{"PRELOOP_FUNC", "", "Pre Loop Function"}, KindTypeCase{"INCLUDE_FILE", "", "Include File"},
  KindTypeCase{"INCLUDE_PRELOOP_FILE", "", "Include Init File"},
  KindTypeCase{"ONE_SHOT", "SET", "ONE_SHOT"}, KindTypeCase{" lamp ", "", "LAMP"},
  KindTypeCase{"", "SET", "Variable"}, KindTypeCase{"   ", "", "Variable"}
));
// clang-format on

}  // namespace
}  // namespace q7m
