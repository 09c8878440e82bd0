/*
 * Tests the Q7M Basic text helpers. BASLine indents four blanks per level, treats a negative level
 * as zero and appends the host line ending. BASStringLiteral quotes the text, escapes quotes and
 * backslashes, and turns each line break into one blank. BASPrintStringExpression trims its input,
 * passes on quoted literals and string variable names, and falls back to a default text when the
 * input is blank. CleanBASStringName makes a label into a name ending in a single $.
 */
#include "codegen/basic/BasicText.h"

#include <gtest/gtest.h>

#include <string>

#include "model/LineEnding.h"

namespace q7m {
namespace {

// --- BASLine ------------------------------------------------------------------

struct LineCase {
  // Signed, so that negative levels can be tested; they indent like level 0.
  std::int64_t level;
  const char* text;
  std::string line;  // without the line ending
};

// Shows the level and the text of a failing row.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.level << " \"" << c.text << '"'; }

class BASLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(BASLineTest, IndentsFourBlanksPerLevelAndEndsTheLine) {
  // The expected line is given without its ending, so each row holds for any value of kLineEnding.
  EXPECT_EQ(BASLine(GetParam().level, GetParam().text), GetParam().line + std::string(kLineEnding));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, BASLineTest, ::testing::Values(
    LineCase{0, "x=1;", "x=1;"},
    LineCase{-3, "x=1;", "x=1;"},
    LineCase{1, "x=1;", "    x=1;"},
    LineCase{2, "x=1;", "        x=1;"},
    LineCase{3, "x=1;", "            x=1;"},
    LineCase{1, "", "    "},
    LineCase{0, "", ""},
    // The text is neither trimmed nor checked.
    LineCase{1, "  a = b  ", "      a = b  "}));
// clang-format on

// --- BASStringLiteral ---------------------------------------------------------

TEST(BASStringLiteral, QuotesAndEscapesWithoutTrimming) {
  EXPECT_EQ(BASStringLiteral(""), "\"\"");
  EXPECT_EQ(BASStringLiteral("say \"hi\""), R"("say \"hi\"")");
  EXPECT_EQ(BASStringLiteral(" a\\b "), R"(" a\\b ")");
  // CRLF counts as one break, so "one\r\ntwo" gets a single blank, as do a lone LF and a lone CR.
  EXPECT_EQ(BASStringLiteral("one\r\ntwo\nthree\rfour"), "\"one two three four\"");
}

// --- BASPrintStringExpression -------------------------------------------------

struct PrintCase {
  const char* name;
  std::string text;
  // In the rows, a single $ at either end marks a string variable, which comes out with the $ at
  // its end, for example "$msg" becomes "msg$"; a $ in the middle, as in "a$b", is quoted as plain
  // text.
  std::string expression;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class BASPrintStringExpressionTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(BASPrintStringExpressionTest, GivesTheExpressionToPrint) {
  // Compares the expression that a print would use for the given text.
  EXPECT_EQ(BASPrintStringExpression(GetParam().text), GetParam().expression);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, BASPrintStringExpressionTest, ::testing::Values(
    PrintCase{"Empty", "", "\"Q7M Ladder Print\""},
    PrintCase{"BlanksOnly", " \t ", "\"Q7M Ladder Print\""},
    PrintCase{"TrimmedFirst", "  Hello  ", "\"Hello\""},
    PrintCase{"AlreadyQuoted", "\"Hi there\"", "\"Hi there\""},
    PrintCase{"AlreadyQuotedWithBlanksAround", "  \"Hi\"  ", "\"Hi\""},
    PrintCase{"EmptyLiteral", "\"\"", "\"\""},
    PrintCase{"OneQuoteAlone", "\"", R"("\"")"},
    PrintCase{"QuoteThenText", "\"abc", R"("\"abc")"},
    PrintCase{"InnerQuoteOfAQuotedText", "\"a\"b\"", "\"a\"b\""},
    PrintCase{"SigilAtTheEnd", "msg$", "msg$"},
    PrintCase{"SigilInFront", "$msg", "msg$"},
    PrintCase{"SigilAlone", "$", "str$"},
    PrintCase{"SigilNameWithABlank", "my msg$", "my_msg$"},
    PrintCase{"SigilInsideOnly", "a$b", "\"a$b\""},
    PrintCase{"Backslash", "C:\\dir", R"("C:\\dir")"},
    PrintCase{"TwoLines", std::string("one") + std::string(kLineEnding) + "two", "\"one two\""}));
// clang-format on

// --- CleanBASStringName -------------------------------------------------------

struct NameCase {
  const char* label;
  // For example, "my-var" becomes "my_var$", a leading digit gets "tag_" in front, and a blank
  // label or "Unnamed" in any case falls back to "str$".
  const char* name;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.label << '"'; }

class CleanBASStringNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CleanBASStringNameTest, PutsTheSigilAtTheEnd) {
  // Each row is the label as typed and the name the helper must produce from it.
  EXPECT_EQ(CleanBASStringName(GetParam().label), GetParam().name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Labels, CleanBASStringNameTest, ::testing::Values(
    NameCase{"name", "name$"},
    NameCase{"name$", "name$"},
    NameCase{"$$a$", "a$"},
    NameCase{"my-var", "my_var$"},
    NameCase{"1st", "tag_1st$"},
    NameCase{"$1st", "1st$"},
    NameCase{"", "str$"},
    NameCase{"   ", "str$"},
    NameCase{"Unnamed", "str$"},
    NameCase{"UNNAMED", "str$"},
    NameCase{"unnamed2", "unnamed2$"},
    NameCase{"$", "str$"},
    NameCase{" msg ", "msg$"}));
// clang-format on

}  // namespace
}  // namespace q7m
