/*
 * Tests ArduinoCompressCode, which folds a sketch onto as few lines as it can. Comments,
 * indentation and empty lines disappear, and lines are joined with one blank or none. A fixed set
 * of clean-ups each removes the blank of only the first occurrence of its pattern in the whole
 * text, even when that occurrence sits inside a double-quoted text. Preprocessor lines, including
 * continued ones, keep a line of their own and one blank of each run. Expected texts are written
 * with "\n", and Native turns the "\n" outside quotes into the host's line ending before
 * comparing.
 */
#include "codegen/arduino/CompressedSketch.h"

#include <gtest/gtest.h>

#include <string>

#include "model/LineEnding.h"

namespace q7m {
namespace {

// The expected text with "\n" standing for the host's line ending outside
// double-quoted texts; inside one it is the LF that the text holds.
std::string Native(std::string_view text) {
  // Built character by character because a "\n" inside a double-quoted text must stay a plain LF.
  std::string out;
  // Flips at every double quote and gives no special meaning to backslashes.
  bool inText = false;
  for (const char c : text) {
    if (c == '"') inText = !inText;
    // For example, "#a\n#b" gets the host ending between its lines, while in "s=\"\n#x\";" the LF
    // lies inside the quotes and is kept.
    if (c == '\n' && !inText) {
      out += kLineEnding;
    } else {
      out += c;
    }
  }
  return out;
}

// One parameter row: a readable name, the sketch text, and the expected compressed form.
struct CompressCase {
  const char* name;
  std::string code;
  // Rows are compared through Native, so the same row holds on hosts whose line ending is CRLF.
  std::string compressed;  // "\n" outside double quotes: the host's line ending
};

// Makes gtest print the case name instead of the long code strings when a row fails.
void PrintTo(const CompressCase& c, std::ostream* out) { *out << c.name; }

class Compressor : public ::testing::TestWithParam<CompressCase> {};

// In the first shared row, "x; y;\nvoid setup(){\n  a();\n\n  b();\n}\n" becomes "x;y; void
// setup(){a(); b();}": only the first "; " loses its blank.
TEST_P(Compressor, PutsTheCodeOnOneLine) {
  // The explicit string_view picks the overload under test rather than any taking a std::string.
  EXPECT_EQ(ArduinoCompressCode(std::string_view(GetParam().code)), Native(GetParam().compressed));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Codes, Compressor, ::testing::Values(
  CompressCase{"EmptyCode", "", ""},
  CompressCase{"WhiteSpaceAndCommentsOnly", "  \n\t// only a comment\r\n  ", ""},
  // The first "{ " and the first "; " lose their blank; later ones keep it.
  CompressCase{"IndentationAndEmptyLinesCollapse", "x; y;\nvoid setup(){\n  a();\n\n  b();\n}\n",
               "x;y; void setup(){a(); b();}"},
  CompressCase{"NoBlankBeforeTheSixCharacters", "f ( a , b ) ;\ng ( c , d ) ;\n", "f(a,b);g( c, d);"},
  CompressCase{"ArgumentsKeepTheirBlankButTheFirst", "f(a, b);\ng(c, d);", "f(a,b);g(c, d);"},
  CompressCase{"ACommentEndsItsLine", "x; y;\na=1; // note\nb=2;", "x;y; a=1; b=2;"},
  CompressCase{"ALineOfOnlyACommentDisappears", "x; y;\na=1;\n    // note\nb=2;", "x;y; a=1; b=2;"},
  CompressCase{"NoBlankBeforeALineThatStartsWithPunctuation", "a // c\n(b)", "a(b)"},
  CompressCase{"SlashesInATextStay", "x(\"a // b\");\ny;", "x(\"a // b\");y;"},
  CompressCase{"WhiteSpaceInATextStays", "x=\"a\t\r\n  b\";", "x=\"a\t\r\n  b\";"},
  CompressCase{"TheFirstBlankBeforeABraceInATextGoes", "s(\" {\");\nt(\" {\");", "s(\"{\");t(\" {\");"},
  // Each clean-up takes away one blank: that of the first occurrence of its
  // pattern in the whole text, here inside a text.
  CompressCase{"TheFirstBlankAfterABraceInATextGoes", "s(\"{ \",\"{ \");", "s(\"{\",\"{ \");"},
  CompressCase{"TheFirstBlankBeforeAClosingBraceInATextGoes", "s(\" }\",\" }\");", "s(\"}\",\" }\");"},
  CompressCase{"TheFirstBlankAfterAClosingBraceInATextGoes", "s(\"} \",\"} \");", "s(\"}\",\"} \");"},
  CompressCase{"TheFirstBlankBeforeASemicolonInATextGoes", "s(\" ;\",\" ;\");", "s(\";\",\" ;\");"},
  CompressCase{"TheFirstBlankBeforeAParenthesisInATextGoes", "s(\" (\",\" (\");", "s(\"(\",\" (\");"},
  CompressCase{"TheFirstBlankAfterAParenthesisInATextGoes", "s(\"( \",\"( \");", "s(\"(\",\"( \");"},
  CompressCase{"TheFirstBlankBeforeAClosingParenthesisInATextGoes", "s(\" )\",\" )\");", "s(\")\",\" )\");"},
  CompressCase{"TheFirstBlankAfterAClosingParenthesisInATextGoes", "s(\") \",\") \");", "s(\")\",\") \");"},
  CompressCase{"TheFirstBlankBeforeACommaInATextGoes", "s(\" ,\",\" ,\");", "s(\",\",\" ,\");"},
  CompressCase{"ABackslashEscapesNoQuote", "p(\"a\\\" b ;\");", "p(\"a\\\" b;\");"},
  CompressCase{"AnUnclosedTextKeepsTheRest", "x=\"a // b\n  c", "x=\"a // b\n  c"},
  CompressCase{"ABlockCommentStays", "/* a (b) , c */\nx", "/* a(b),c */ x"},
  CompressCase{"TheEndsAreTrimmed", "  \n x ;  \n ", "x;"},
  // Preprocessor lines keep a line of their own.
  CompressCase{"AnIncludeAfterTheBanner",
               "/* banner */\n\n// head\n\n#include <Arduino.h>\n\nvoid setup(){\n}\n",
               "/* banner */\n#include <Arduino.h>\nvoid setup(){}"},
  CompressCase{"AnIndentedDirectiveAfterCode", "x=1;\n  #define A (1)\ny=A;", "x=1;\n#define A (1)\ny=A;"},
  CompressCase{"ADirectiveLosesItsComment", "#include <a.h> // the core\nx;", "#include <a.h>\nx;"},
  CompressCase{"ADirectiveWithCRLF", "#include <a.h>\r\nx;\r\n", "#include <a.h>\nx;"},
  CompressCase{"AContinuedDirective", "#define TWICE(x) \\\n    ((x) + \\\n     (x))\nint y;",
               "#define TWICE(x) \\\n ((x) + \\\n (x))\nint y;"},
  CompressCase{"TwoDirectives", "#ifndef A\n#define A 1\n#endif\n", "#ifndef A\n#define A 1\n#endif"},
  CompressCase{"TheCleanUpsPassDirectivesBy", "#define F(a, b) (a)\nx(1, 2);", "#define F(a, b) (a)\nx(1,2);"},
  CompressCase{"AHashInsideALineIsOrdinary", "a # b;\nc;", "a # b;c;"},
  CompressCase{"AHashInATextIsNoDirective", "s=\"\n#x\";", "s=\"\n#x\";"},
  CompressCase{"AHashAfterIndentationStartsADirective", "a #b\n # c\n#d", "a #b\n# c\n#d"},
  CompressCase{"ADirectiveKeepsOneBlankOfEachRun", "#define F(a)  ( a ) \\\n   + 1\n f ( x ) ;",
               "#define F(a) ( a ) \\\n + 1\nf(x);"},
  CompressCase{"AContinuedDirectiveWithCRLF", "#define A \\\r\n  1\r\nx;", "#define A \\\n 1\nx;"},
  CompressCase{"AnUnclosedTextInADirectiveRunsToTheEnd", "#include <a.h>\n#define S \"a ( b",
               "#include <a.h>\n#define S \"a ( b"},
  CompressCase{"ACommentRightAfterCode", "x;// c\ny;", "x;y;"},
  CompressCase{"CommentLinesBeforeAParenthesis", "x = 1 ;  // note\n  // only a comment\n  ( y ) ;", "x = 1;(y);"},
  CompressCase{"ALoneCarriageReturnEndsALine", "a;\rb;\r  c;", "a;b; c;"},
  CompressCase{"TabsAreBlanks", "\tint\tx\t=\t1 ;\t\n\ty = 2\t;", "int x = 1;y = 2;"},
  CompressCase{"OnlyBlanksAndTabs", "   \t  ", ""},
  CompressCase{"ABlankAtTheEndGoes", "x; ", "x;"},
  // A clean-up that takes a blank shared with a later pattern's first
  // occurrence leaves that pattern its next one.
  CompressCase{"AnEarlierCleanUpTakesTheSharedBlank", "s(\"{ }\");\nt(\" }\");", "s(\"{}\");t(\"}\");"},
  CompressCase{"ALaterPatternsSharedBlankIsGone", "s(\"( ;\");\nt(\" ;\", 1; 2);", "s(\"(;\");t(\" ;\",1; 2);"},
  CompressCase{"AnOccurrenceInATextComesFirst", "s(\"a; b\");\nc; d;", "s(\"a;b\"); c; d;"},
  CompressCase{"LongLinesWithBlanksAroundPunctuation",
               "long_name_of_a_variable = another_long_name + third_name_here ; next_one = 1 ;\n"
               "if ( flag ) { call ( 1 , 2 ) ; }\n",
               "long_name_of_a_variable = another_long_name + third_name_here;next_one = 1; if(flag){call( 1,2);}"},
  CompressCase{"MarksAndControlCharactersInALongLine",
               "value_with_marks = !flag\f&& other - 1.5 * x_factor_that_is_long ;\nz = a / b;",
               "value_with_marks = !flag\f&& other - 1.5 * x_factor_that_is_long;z = a / b;"}),
  [](const ::testing::TestParamInfo<CompressCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace q7m
