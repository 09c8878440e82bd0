/*
 * Checks the text helpers against literal inputs and exact expected results: trimming, ASCII
 * case-insensitive comparison and search, replacement, splitting at separators and at line breaks,
 * line-break conversion, and counting or cutting by UTF-8 code points rather than bytes. Pieces
 * and the local linesOf lambda collect the views that ForEachPiece and ForEachLine pass to their
 * callbacks, so a whole split can be compared in one expectation. CutWithEllipsisTest runs one
 * check over a table of CutCase rows.
 */
#include "model/TextUtil.h"

#include <gtest/gtest.h>

#include "model/LineEnding.h"

namespace q7m {
namespace {

using Lines = std::vector<std::string_view>;

TEST(TextUtil, TrimRemovesBlanksTabsAndLineBreaksAtBothEnds) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  // An all-blank input collapses to the empty view instead of keeping one character.
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(""), "");
  // Vertical tab and form feed are white space too; other control
  // characters are not.
  EXPECT_EQ(Trim("\v\fa\x08\x0E"), "a\x08\x0E");
}

TEST(TextUtil, TrimInPlaceKeepsWhatTrimKeeps) {
  // The inputs cover leading-only, trailing-only, empty, all-blank and unpadded text, so the
  // in-place variant must agree with Trim in each case; the streamed text names the failing input.
  for (const char* text : {" \t a b \r\n", "   ", "", "a", "\n\nx y", "x y\n\n"}) {
    std::string trimmed = text;
    TrimInPlace(trimmed);
    EXPECT_EQ(trimmed, Trim(text)) << text;
  }
}

TEST(TextUtil, CaseInsensitiveComparisonsAreAscii) {
  EXPECT_TRUE(EqualsIgnoreCase("q7m_Tx", "Q7M_TX"));
  EXPECT_FALSE(EqualsIgnoreCase("abc", "abd"));
  EXPECT_TRUE(StartsWithIgnoreCase("rung 3", "RUNG"));
  EXPECT_TRUE(EndsWithIgnoreCase("main.C", ".c"));
  // The index counts bytes from the start of the haystack: "xx// " is five bytes, so the match
  // starts at 5.
  EXPECT_EQ(FindIgnoreCase("xx// q7m_verbatim", "Q7M_VERBATIM"), 5u);
  EXPECT_EQ(FindIgnoreCase("abc", "d"), std::string_view::npos);
  // The third argument is the start offset: searching from 1 skips the match at 0 and finds the
  // next one at 3.
  EXPECT_EQ(FindIgnoreCase("abcabc", "ABC", 1), 3u);
  // Non-ASCII bytes compare exactly.
  EXPECT_FALSE(EqualsIgnoreCase("\xC3\xA4", "\xC3\x84"));
}

TEST(TextUtil, ReplaceAllScansLeftToRight) {
  // Matches do not overlap: after "aa" at 0 is replaced, the scan resumes at 2, where only one "a"
  // is left, so the result is "ba".
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceAll("a|b|c", "|", "/"), "a/b/c");
  EXPECT_EQ(ReplaceAllIgnoreCase("Get_Ticks(1) GET_TICKS(1)", "get_ticks(1)", "millis()"), "millis() millis()");
}

// The views point into text, so text must outlive the returned vector.
Lines Pieces(std::string_view text, std::string_view separator) {
  Lines pieces;
  ForEachPiece(text, separator, [&](std::string_view piece) { pieces.push_back(piece); });
  return pieces;
}

TEST(TextUtil, PiecesKeepEmptyParts) {
  // Each separator ends a piece, so a trailing separator yields a final empty piece and two
  // adjacent separators yield an empty piece between them.
  EXPECT_EQ(Pieces("a;;b;", ";"), (Lines{"a", "", "b", ""}));
  // Empty text still yields one empty piece, not none.
  EXPECT_EQ(Pieces("", ";"), (Lines{""}));
  // "----" holds two "--" separators, hence the one empty piece between "[b]" and "(c)".
  EXPECT_EQ(Pieces("[a]--[b]----(c)", "--"), (Lines{"[a]", "[b]", "", "(c)"}));
  // An empty separator does not split; the whole text comes back as one piece.
  EXPECT_EQ(Pieces("a;b", ""), (Lines{"a;b"}));
}

TEST(TextUtil, ForEachLineSplitsAtEveryKindOfLineBreak) {
  const auto linesOf = [](std::string_view text) {
    Lines lines;
    ForEachLine(text, [&](std::string_view line) { lines.push_back(line); });
    return lines;
  };
  // CR LF counts as one break, and a break at the very end yields a trailing empty line.
  EXPECT_EQ(linesOf("a\r\nb\rc\nd\n"), (Lines{"a", "b", "c", "d", ""}));
  EXPECT_EQ(linesOf(""), (Lines{""}));
  EXPECT_EQ(linesOf("a"), (Lines{"a"}));
  // CR, CR LF, LF and CR make four breaks, so five empty lines.
  EXPECT_EQ(linesOf("\r\r\n\n\r"), (Lines{"", "", "", "", ""}));
  EXPECT_EQ(linesOf("a\rb\rc\nd\ne\r\n"), (Lines{"a", "b", "c", "d", "e", ""}));
  // A CR long before the LFs, and LFs long before the CR.
  EXPECT_EQ(linesOf("a\rb\nc\nd\ne"), (Lines{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(linesOf("a\nb\nc\nd\re"), (Lines{"a", "b", "c", "d", "e"}));
}

TEST(TextUtil, SplitLinesTreatsCrLfCrAndLfAlike) {
  // Unlike ForEachLine, SplitLines drops the empty line after a final break, and empty text gives
  // no lines at all.
  EXPECT_EQ(SplitLines("a\r\nb\rc\nd"), (Lines{"a", "b", "c", "d"}));
  // LF followed by CR LF is two breaks with one empty line between them.
  EXPECT_EQ(SplitLines("a\n\r\nb\n"), (Lines{"a", "", "b"}));
  // Only CR followed by LF pairs up; LF followed by CR is two breaks.
  EXPECT_EQ(SplitLines("a\n\rb"), (Lines{"a", "", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
  EXPECT_EQ(SplitLines("\n"), (Lines{""}));
  // Only the final break is dropped, so the empty line between the two CR LF pairs stays.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (Lines{"a", ""}));
}

TEST(TextUtil, NormalizeLineBreaksWritesTheNativeEnding) {
  // kLineEnding differs by platform, so the expected text is built from it instead of a literal.
  const std::string nl(kLineEnding);
  EXPECT_EQ(NormalizeLineBreaks("a\r\nb\rc\nd\n"), "a" + nl + "b" + nl + "c" + nl + "d" + nl);
}

TEST(TextUtil, LineBreaksToBlanksCountsCrLfAsOneBreak) {
  EXPECT_EQ(LineBreaksToBlanks("a\r\nb"), "a b");
  // LF CR is two breaks, so it becomes two blanks.
  EXPECT_EQ(LineBreaksToBlanks("a\n\rb"), "a  b");
  EXPECT_EQ(LineBreaksToBlanks("a\rb\nc"), "a b c");
}

TEST(TextUtil, ByteOrderMarkIsSkipped) {
  // Only a leading three-byte mark is removed; text without it comes back unchanged.
  EXPECT_EQ(StripByteOrderMark("\xEF\xBB\xBFRUNG 1"), "RUNG 1");
  EXPECT_EQ(StripByteOrderMark("RUNG 1"), "RUNG 1");
}

TEST(TextUtil, CharacterCountsAreCodePoints) {
  const std::string arrow = "\xE2\x86\x91";  // one character, three bytes
  // The three-byte sequence counts once: five bytes, three characters.
  EXPECT_EQ(CharCount(arrow + "ab"), 3u);
  // The prefix keeps whole code points, so 2 gives all three bytes of the first character plus
  // "a", never a split sequence.
  EXPECT_EQ(CharPrefix(arrow + "ab", 2), arrow + "a");
  // A count past the end clamps to the whole text; the same holds for CharSuffixFrom, which then
  // gives the empty string.
  EXPECT_EQ(CharPrefix("abc", 10), "abc");
  EXPECT_EQ(CharSuffixFrom(arrow + "ab", 1), "ab");
  EXPECT_EQ(CharSuffixFrom("a", 5), "");
}

// One row of the cut table: the input, the character limit, and the expected result.
struct CutCase {
  std::string text;
  std::size_t count;
  std::string cut;
};

class CutWithEllipsisTest : public ::testing::TestWithParam<CutCase> {};

// Text of at most count characters stays as is; longer text keeps count characters and gains
// "..."; count 0 turns non-empty text into "..." alone, while empty text never gains it. Three
// three-byte characters are nine bytes but only three characters, so with count 3 they are not
// cut.
TEST_P(CutWithEllipsisTest, KeepsShortTextsAndCutsLongOnesByCharacters) {
  EXPECT_EQ(CutWithEllipsis(GetParam().text, GetParam().count), GetParam().cut);
}

const std::string kArrow = "\xE2\x86\x91";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, CutWithEllipsisTest,
    ::testing::Values(CutCase{"", 3, ""}, CutCase{"abc", 3, "abc"}, CutCase{"abcd", 3, "abc..."},
                      CutCase{"abc", 0, "..."}, CutCase{"", 0, ""},
                      CutCase{kArrow + kArrow + kArrow, 3, kArrow + kArrow + kArrow},
                      CutCase{kArrow + kArrow + kArrow + "x", 3, kArrow + kArrow + kArrow + "..."}));
// clang-format on

}  // namespace
}  // namespace q7m
