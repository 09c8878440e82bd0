/*
 * Checks the text helpers behind generated code: indentation, escaping text for a quoted literal,
 * naming a string variable from a label, reading an include file, and writing lines and included
 * text. Expected texts for the writers are written with LF and passed through NormalizeLineBreaks,
 * so that they match the line ending the writers produce. File cases run in a temporary folder,
 * one of them on a named pipe made with mkfifo.
 */
#include "codegen/c/GeneratorText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <sys/stat.h>

#include "model/TextUtil.h"
#include "support/TempFolder.h"

namespace q7m {
namespace {

// --- Indent -----------------------------------------------------------------

struct IndentCase {
  std::int64_t level;
  std::string expected;
};

class IndentTest : public ::testing::TestWithParam<IndentCase> {};

// Four blanks per level; zero and any negative level, INT64_MIN included, give the empty text.
TEST_P(IndentTest, FourBlanksPerLevel) { EXPECT_EQ(Indent(GetParam().level), GetParam().expected); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, IndentTest,
                         ::testing::Values(IndentCase{0, ""}, IndentCase{-2, ""},
                                           IndentCase{INT64_MIN, ""}, IndentCase{1, "    "},
                                           IndentCase{2, "        "},
                                           IndentCase{3, "            "}));
// clang-format on

// --- EscapeQ7MString ----------------------------------------------------------

struct EscapeCase {
  const char* name;
  std::string text;
  std::string expected;
};

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

// Backslashes are doubled and each quote gets a backslash. Each CR LF, lone CR or lone LF becomes
// one blank, so LF followed by CR gives two. Tabs, other punctuation and non-ASCII bytes pass
// unchanged.
TEST_P(EscapeTest, MakesTheTextSafeInsideQuotes) { EXPECT_EQ(EscapeQ7MString(GetParam().text), GetParam().expected); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeTest,
    ::testing::Values(
        EscapeCase{"Empty", "", ""},
        EscapeCase{"BlanksSurvive", "  hello  ", "  hello  "},
        EscapeCase{"Backslash", "a\\b", "a\\\\b"},
        EscapeCase{"Quote", "say \"hi\"", "say \\\"hi\\\""},
        // The backslash put before the quote is not doubled again.
        EscapeCase{"BackslashThenQuote", "\\\"", "\\\\\\\""},
        EscapeCase{"CrLfIsOneBreak", "one\r\ntwo", "one two"},
        EscapeCase{"LfCrIsTwoBreaks", "one\n\rtwo", "one  two"},
        EscapeCase{"LoneCr", "one\rtwo", "one two"},
        EscapeCase{"LoneLf", "one\ntwo", "one two"},
        EscapeCase{"TrailingBreak", "end\r\n", "end "},
        EscapeCase{"OtherCharactersPass", "tab\t{$x}%d 'q' \xC3\xA9", "tab\t{$x}%d 'q' \xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --- CleanStringName ----------------------------------------------------------

struct StringNameCase {
  std::string label;
  std::string expected;
};

class CleanStringNameTest : public ::testing::TestWithParam<StringNameCase> {};

// The label is trimmed, blanks and parentheses become underscores, a leading digit gets tag_ and
// an empty label becomes unnamed. One $ goes in front; a leading $ is not doubled and an inner $
// stays.
TEST_P(CleanStringNameTest, PutsOneSigilBeforeTheTagName) {
  EXPECT_EQ(CleanStringName(GetParam().label), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Labels, CleanStringNameTest,
                         ::testing::Values(StringNameCase{"msg", "$msg"},
                                           StringNameCase{"$msg", "$msg"},
                                           StringNameCase{"", "$unnamed"},
                                           StringNameCase{"   ", "$unnamed"},
                                           StringNameCase{"2nd", "$tag_2nd"},
                                           StringNameCase{"my text", "$my_text"},
                                           StringNameCase{"a$b", "$a$b"},
                                           StringNameCase{" $x(1) ", "$x_1_"}));
// clang-format on

// --- IncludedQ7MFileText ------------------------------------------------------

class IncludedFileTextTest : public testing::TempFolderTest {};

TEST_F(IncludedFileTextTest, ABlankPathGivesTheEmptyText) {
  EXPECT_EQ(IncludedQ7MFileText(""), "");
  // A path of blanks and tabs alone counts as blank.
  EXPECT_EQ(IncludedQ7MFileText("   \t "), "");
}

TEST_F(IncludedFileTextTest, AMissingFileOrAFolderGivesTheEmptyText) {
  EXPECT_EQ(IncludedQ7MFileText(Path("missing.c")), "");
  EXPECT_EQ(IncludedQ7MFileText(dir.string()), "");
  const std::string file = Write("plain.c", "x=1;");
  // A path that goes through a file as if it were a folder.
  EXPECT_EQ(IncludedQ7MFileText(file + "/inner.c"), "");
}

TEST_F(IncludedFileTextTest, AFileThatIsNotARegularFileGivesTheEmptyText) {
  const std::string fifo = Path("pipe");
  // The assertion ends the test when the pipe cannot be made.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A named pipe is not a regular file and yields the empty text.
  EXPECT_EQ(IncludedQ7MFileText(fifo), "");
}

TEST_F(IncludedFileTextTest, AnEmptyFileGivesTheEmptyText) { EXPECT_EQ(IncludedQ7MFileText(Write("empty.c", "")), ""); }

struct FileBytesCase {
  const char* name;
  // A std::string, so a case can hold a NUL byte when it is built with an explicit length, as with
  // the 6 below.
  std::string bytes;
};

class IncludedFileBytesTest : public testing::TempFolderTest, public ::testing::WithParamInterface<FileBytesCase> {};

// The reader gives the bytes as stored: line endings, blanks and all.
TEST_P(IncludedFileBytesTest, ReadsTheFileByteForByte) {
  // Write returns the file's path; the content must come back unchanged, line endings, leading
  // signature bytes and NUL included.
  EXPECT_EQ(IncludedQ7MFileText(Write("code.c", GetParam().bytes)), GetParam().bytes);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Files, IncludedFileBytesTest,
    ::testing::Values(FileBytesCase{"Lf", "x=x+1;\ny=0;\n"},
                      FileBytesCase{"CrLf", "x=x+1;\r\ny=0;\r\n"},
                      FileBytesCase{"Cr", "x=x+1;\ry=0;\r"},
                      FileBytesCase{"Mixed", "a;\r\nb;\rc;\nd;"},
                      FileBytesCase{"BlanksAround", "\n   \n  x=1;  \n\n"},
                      FileBytesCase{"ByteOrderMarkAndNul", std::string("\xEF\xBB\xBFx\0y", 6)}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(IncludedFileTextTest, APathWithBlanksAroundReadsThatFile) {
  const std::string file = Write("code.c", "x=1;\n");
  // The blanks and tab around the path are trimmed before the file is opened.
  EXPECT_EQ(IncludedQ7MFileText("  " + file + " \t"), "x=1;\n");
}

TEST_F(IncludedFileTextTest, ReadsAFileWithBlanksAndNonAsciiInItsName) {
  const std::string file = Write("my code \xC3\xA9.c", "y=2;");
  EXPECT_EQ(IncludedQ7MFileText(file), "y=2;");
}

TEST_F(IncludedFileTextTest, ReadsTheFileAfreshEveryTime) {
  const std::string file = Write("code.c", "first");
  EXPECT_EQ(IncludedQ7MFileText(file), "first");
  Write("code.c", "second");
  // Rewriting the file changes the next result, so nothing is kept between calls.
  EXPECT_EQ(IncludedQ7MFileText(file), "second");
}

// --- The line writers -----------------------------------------------------

std::string Native(const std::string& text) { return NormalizeLineBreaks(text); }

TEST(AppendLineTest, IndentsJoinsThePiecesAndEndsTheLine) {
  std::string code = "x";
  // Level 2 puts eight blanks before the joined pieces, appended right after the existing "x";
  // level 0 adds none, and AppendEmptyLine adds only a line ending.
  AppendLine(code, 2, {"if(", "a==1", "){"});
  AppendLine(code, 0, {"top"});
  AppendEmptyLine(code);
  EXPECT_EQ(code, Native("x        if(a==1){\ntop\n\n"));
}

struct IncludedTextCase {
  const char* name;
  std::string fileText;
  std::string expected;
};

class AppendIncludedTextTest : public ::testing::TestWithParam<IncludedTextCase> {};

TEST_P(AppendIncludedTextTest, PlacesTheTextAtColumnZeroOrTheComment) {
  std::string code;
  // Level 2 and the comment are used only when the text is empty or white space once a leading
  // signature is removed. Otherwise the text goes in at column zero, each CR LF, CR or LF ending a
  // line, and a line ending follows the last part, so a final break leaves an empty line.
  AppendIncludedText(code, GetParam().fileText, 2, "// nothing here");
  EXPECT_EQ(code, Native(GetParam().expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, AppendIncludedTextTest,
    ::testing::Values(
        IncludedTextCase{"Empty", "", "        // nothing here\n"},
        IncludedTextCase{"WhiteSpaceOnly", " \r\n\t\n", "        // nothing here\n"},
        IncludedTextCase{"FinalBreakLeavesAnEmptyLine", "x=x+1;\ny=0;\n", "x=x+1;\ny=0;\n\n"},
        IncludedTextCase{"NoFinalBreak", "x=x+1;\ny=0;", "x=x+1;\ny=0;\n"},
        IncludedTextCase{"CrLf", "a;\r\nb;\r\n", "a;\nb;\n\n"},
        IncludedTextCase{"Cr", "a;\rb;", "a;\nb;\n"},
        IncludedTextCase{"Mixed", "a;\r\nb;\rc;\nd;", "a;\nb;\nc;\nd;\n"},
        IncludedTextCase{"OwnIndentationAndBlankLinesStay", "\n  if(x){\n\ty=1;  \n  }\n\n",
                         "\n  if(x){\n\ty=1;  \n  }\n\n\n"},
        // A UTF-8 signature marks the file's encoding and is no part of the
        // code: in the middle of a program every compiler rejects it.
        IncludedTextCase{"ByteOrderMarkIsLeftOut", "\xEF\xBB\xBFx=1;\r\n", "x=1;\n\n"},
        IncludedTextCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", "        // nothing here\n"},
        IncludedTextCase{"ByteOrderMarkAndWhiteSpace", "\xEF\xBB\xBF \r\n", "        // nothing here\n"},
        IncludedTextCase{"ByteOrderMarkInsideStays", "a;\n\xEF\xBB\xBF", "a;\n\xEF\xBB\xBF\n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace q7m
