/*
 * Checks ValidateQ7MCExport, which scans program text line by line and returns its findings, each
 * ending with kLineEnding, or the empty text when there are none. Lines are numbered from 1 across
 * CR LF, CR and LF, empty lines included. Within one line the findings come in a fixed order:
 * unclosed quote, if, else, then each early closing brace. The count of opening braces left open
 * is reported once at the end. Braces and keywords inside literals or comments are not counted.
 * The helpers that find a line's code part and whether it ends outside a literal are checked on
 * their own.
 */
#include "codegen/c/ExportSelfCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Lines.h"

namespace q7m {
namespace {

using testing::Lines;

// A program text and the findings it gives, in order; no findings means
// the text passes and the result is empty.
struct CheckCase {
  const char* name;
  std::string text;
  // string_view suffices because every finding in the table is a literal.
  std::vector<std::string_view> findings;
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class SelfCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SelfCheck, ReportsItsFindingsInOrder) {
  std::string expected;
  // Each finding becomes one line and they are joined in order, so no findings gives the empty
  // text.
  for (std::string_view finding : GetParam().findings) expected += Lines({finding});
  EXPECT_EQ(ValidateQ7MCExport(GetParam().text), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, SelfCheck, ::testing::Values(
  CheckCase{"EmptyText", "", {}},
  CheckCase{"OnlyEmptyLines", "\n\n\r\n\r", {}},
  CheckCase{"BlocksWithBracesPass", "while(1){\nif(a==1){\nb=1;\n}else{\nb=0;\n}\n}\n", {}},
  CheckCase{"ElseWithoutBraceAtDepthOne", "if(a==1){\n} else\n", {
      "Line 2: else statement must use { }."}},
  CheckCase{"ALoneElse", "else", {"Line 1: else statement must use { }."}},
  CheckCase{"IfWithItsBraceOnTheNextLine", "if(a==1)\n{\n}\n", {
      "Line 1: if statement must use { } on the same line."}},
  CheckCase{"WhileWithoutBrace", "while(1)\nx=1;\n", {
      "Line 1: while statement must use { } on the same line."}},
  CheckCase{"ABlankBeforeTheParenthesisIsNoIfLine", "if (a==1)\nx=1;\n", {}},
  CheckCase{"IfLineWithANameHoldingElse", "if(elsewhere==1)\n", {
      "Line 1: if statement must use { } on the same line.",
      "Line 1: else statement must use { }."}},
  CheckCase{"ADeclarationOfANameHoldingElse", "elsewhere=0;\n", {"Line 1: else statement must use { }."}},
  CheckCase{"KeywordsInAnyLetterCase", "IF(a)\nWhile(1)\nELSE\n", {
      "Line 1: if statement must use { } on the same line.",
      "Line 2: while statement must use { } on the same line.",
      "Line 3: else statement must use { }."}},
  CheckCase{"OneEscapedQuoteLeavesTheLiteralOpen", "    printf(\"say \\\"hi\");\n", {
      "Line 1: string quote is not closed."}},
  CheckCase{"TwoEscapedQuotesPass", "    printf(\"say \\\"hi\\\"\");\n", {}},
  CheckCase{"SlashesInsideALiteralStartNoComment", "x=\"a//b\"; y=\"{\";\n", {}},
  CheckCase{"AQuoteInACommentCountsNot", "x=1; // it is \"quoted\n", {}},
  CheckCase{"BracesInLiteralsAndCommentsCountNot", "x=\"}{\";\n// {\n// }\n", {}},
  CheckCase{"KeywordsInLiteralsAndCommentsCountNot", "x=\"else\";\n// if(a) else while(1)\n", {}},
  CheckCase{"TwoClosingBracesAtDepthZero", "}}\n", {
      "Line 1: closing } appears before a matching opening {.",
      "Line 1: closing } appears before a matching opening {."}},
  CheckCase{"TwoOpeningBracesLeftOpen", "{\n{\n", {"Export ended with 2 unmatched opening { brace(s)."}},
  CheckCase{"AClosingBraceBeforeAnOpeningOne", "}\n{\n", {
      "Line 1: closing } appears before a matching opening {.",
      "Export ended with 1 unmatched opening { brace(s)."}},
  CheckCase{"EmptyLinesAreCounted", "x=1;\n\nelse\n", {"Line 3: else statement must use { }."}},
  CheckCase{"EveryKindOfLineBreakEndsALine", "x=1;\r\ny=2;\rz=3;\nelse", {"Line 4: else statement must use { }."}},
  CheckCase{"FindingsOfOneLineInTheirOrder", "if(elsex)} \"\nwhile(elsey)\n", {
      "Line 1: string quote is not closed.",
      "Line 1: if statement must use { } on the same line.",
      "Line 1: else statement must use { }.",
      "Line 1: closing } appears before a matching opening {.",
      "Line 2: while statement must use { } on the same line.",
      "Line 2: else statement must use { }."}},
  CheckCase{"AnOpenLiteralHidesTheRestOfItsLine", "x=\"{ // }\n", {"Line 1: string quote is not closed."}},
  CheckCase{"TheCheckGoesOnAfterAFinding", "else\n}\n{\n", {
      "Line 1: else statement must use { }.",
      "Line 2: closing } appears before a matching opening {.",
      "Export ended with 1 unmatched opening { brace(s)."}}),
  [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(SelfCheck, EveryFindingEndsWithTheLineEnding) {
  // The last finding also ends with kLineEnding, although the text "}\n{" has no final break.
  const std::string result = ValidateQ7MCExport("}\n{");
  EXPECT_EQ(result, std::string("Line 1: closing } appears before a matching opening {.") + std::string(kLineEnding) +
                        "Export ended with 1 unmatched opening { brace(s)." + std::string(kLineEnding));
}

// A line and its code part: the comment cut off, literals and their quotes
// blanked one blank per character.
struct StripCase {
  std::string line;
  // The line with each literal character and its quotes replaced by one blank per character, and
  // everything from a // outside a literal cut off.
  std::string code;
  // True when the line ends outside a literal.
  bool balanced;
};

void PrintTo(const StripCase& c, std::ostream* out) { *out << c.line; }

class CodePart : public ::testing::TestWithParam<StripCase> {};

TEST_P(CodePart, BlanksLiteralsAndCutsTheComment) {
  // "x=\"a b\"; // c" gives "x=", five blanks, then "; ": three characters and two quotes make
  // five blanks, and the comment is cut while the blank before it stays. The two non-ASCII bytes
  // in a literal count as one character, so four bytes give three blanks.
  EXPECT_EQ(StripStringsAndComments(GetParam().line), GetParam().code);
}

TEST_P(CodePart, TellsWhetherTheLineEndsOutsideALiteral) {
  // An unclosed literal runs to the end of the line, blanking any // inside it, and gives false.
  EXPECT_EQ(LineHasBalancedQuotes(GetParam().line), GetParam().balanced);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, CodePart, ::testing::Values(
  StripCase{"", "", true},
  StripCase{"x=1;", "x=1;", true},
  StripCase{"x=\"a b\"; // c", "x=     ; ", true},
  StripCase{"a//b", "a", true},
  StripCase{"// \"", "", true},
  StripCase{"x=\"a//b\";", "x=      ;", true},
  StripCase{"\"open // not a comment", std::string(22, ' '), false},
  StripCase{"printf(\"say \\\"hi\");", "printf(       hi   ", false},
  StripCase{"x=\"\\\"\\\"\";", "x=   \\  ;", true},
  StripCase{"x=\"\xC3\xA9\";", "x=   ;", true},
  StripCase{"x=\"a\" // \"b", "x=    ", true},
  StripCase{"/", "/", true},
  StripCase{"a=b/c;", "a=b/c;", true}));
// clang-format on

}  // namespace
}  // namespace q7m
