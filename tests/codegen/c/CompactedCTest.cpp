/*
 * Checks a function that squeezes C-like text onto one line, and NeedsSpace, which tells whether
 * two neighbouring pieces need a blank between them. The cases show that comments and white space
 * are dropped. A run of white space between two name characters stays as one blank. String
 * literals are copied unchanged, an unclosed one up to the end of the text, and no blank is left
 * at either end.
 */
#include "codegen/c/CompactedC.h"

#include <gtest/gtest.h>

#include <string>

namespace q7m {
namespace {

struct CompactCase {
  const char* name;
  std::string text;
  std::string compacted;
};

// Names each case by its name field in failure messages.
void PrintTo(const CompactCase& c, std::ostream* out) { *out << c.name; }

class Compaction : public ::testing::TestWithParam<CompactCase> {};

// Compared whole, so a leftover blank or line break fails the case.
TEST_P(Compaction, SqueezesTheTextOntoOneLine) { EXPECT_EQ(ObfuscateQ7MC(GetParam().text), GetParam().compacted); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, Compaction, ::testing::Values(
  CompactCase{"EmptyText", "", ""},
  CompactCase{"OnlyCommentsAndWhiteSpace", "// banner\n  \n\t// more\r\n", ""},
  CompactCase{"ACallKeepsTheBlankBetweenItsWords", "    call function(\"pump\");", "call function(\"pump\");"},
  CompactCase{"ABlock", "if(a==1){\n    b=1;\n}", "if(a==1){b=1;}"},
  CompactCase{"BlanksAroundPunctuation", "x = a - b ;", "x=a-b;"},
  CompactCase{"ACommentAtTheEndOfALine", "x=1; // note\ny=2;", "x=1;y=2;"},
  CompactCase{"ABlankBesideALiteral", "x = \"a b\" ;", "x=\"a b\";"},
  CompactCase{"NamesOnTwoLines", "abc\ndef", "abc def"},
  CompactCase{"NamesSeparatedByAComment", "abc // note\ndef", "abc def"},
  CompactCase{"NamesSeparatedByACommentAlone", "abc//note\ndef", "abc def"},
  CompactCase{"ARunOfWhiteSpaceCountsOnce", "a \t\r\n\r\n  // c\n\n b", "a b"},
  CompactCase{"ALiteralWithBlanksAndSlashes", "x=\"a  //  b\";", "x=\"a  //  b\";"},
  CompactCase{"ALiteralRunsAcrossALineBreak", "x=\"a\n b\";\ny", "x=\"a\n b\";y"},
  CompactCase{"AnUnclosedLiteralKeepsTheRest", "x=\"a // b\n  c", "x=\"a // b\n  c"},
  CompactCase{"NoBlankBeforeOrAfterALiteral", "say \"hi\" now", "say\"hi\"now"},
  CompactCase{"ABackslashEscapesNoQuote", "p(\"a\\\" b\");", "p(\"a\\\"b\");"},
  CompactCase{"NoBlankAtEitherEnd", "  \n\tx=1;  \n// last comment", "x=1;"},
  CompactCase{"OtherControlCharactersStay", "a \v b", "a\vb"},
  CompactCase{"DigitsAndUnderscoresAreNameCharacters", "_a 9\nx_ 0", "_a 9 x_ 0"},
  CompactCase{"ASingleSlashIsOrdinary", "a / b", "a/b"}),
  [](const ::testing::TestParamInfo<CompactCase>& info) { return std::string(info.param.name); });
// clang-format on

struct NeighbourCase {
  std::string left;
  std::string right;
  bool needsSpace;
};

// The brackets make an empty side visible in a failure message.
void PrintTo(const NeighbourCase& c, std::ostream* out) { *out << '[' << c.left << "] [" << c.right << ']'; }

class BlankBetween : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(BlankBetween, OnlyTwoNameCharacters) {
  // True only when both sides are letters, digits or underscores; an empty side, punctuation, a
  // quote or non-ASCII bytes give false.
  EXPECT_EQ(NeedsSpace(GetParam().left, GetParam().right), GetParam().needsSpace);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Characters, BlankBetween, ::testing::Values(
  NeighbourCase{"a", "b", true},
  NeighbourCase{"Z", "0", true},
  NeighbourCase{"_", "9", true},
  NeighbourCase{"", "a", false},
  NeighbourCase{"a", "", false},
  NeighbourCase{"", "", false},
  NeighbourCase{"a", "(", false},
  NeighbourCase{")", "b", false},
  NeighbourCase{"$", "a", false},
  NeighbourCase{"\"", "a", false},
  NeighbourCase{"a", "\xC3\xA9", false}));
// clang-format on

}  // namespace
}  // namespace q7m
