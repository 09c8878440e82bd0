#include "codegen/arduino/LineScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "model/TextUtil.h"

namespace q7m {
namespace {

// The scan must say what the separate searches say, for every line.
void ExpectScanAgrees(const LineScan& scan, std::string_view line) {
  SCOPED_TRACE(::testing::PrintToString(std::string(line)));
  const std::string_view trimmed = Trim(line);
  EXPECT_EQ(scan.trimmed, trimmed);
  EXPECT_EQ(scan.trimmed.data(), trimmed.data());
  EXPECT_EQ(scan.sigil, line.find('$') != std::string_view::npos);
  EXPECT_EQ(scan.quote, line.find('"') != std::string_view::npos);
  EXPECT_EQ(scan.slash, line.find('/') != std::string_view::npos);
  EXPECT_EQ(scan.parenthesis, line.find('(') != std::string_view::npos);
  const CodeBraces braces = CountCodeBraces(line);
  EXPECT_EQ(scan.braces.openings, braces.openings);
  EXPECT_EQ(scan.braces.closings, braces.closings);
}

void ExpectScanAgrees(std::string_view line) { ExpectScanAgrees(ScanLine(line), line); }

// The line that starts at start in the text ends at the next CR or LF, and
// its scan agrees.
void ExpectLineAtAgrees(std::string_view text, std::size_t start) {
  const ScannedLine found = ScanLineAt(text, start);
  const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
  EXPECT_EQ(found.line.data(), text.data() + start);
  EXPECT_EQ(found.line.size(), end - start);
  ExpectScanAgrees(found.scan, found.line);
}

class LineScanTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LineScanTest, AgreesWithTheSeparateSearches) { ExpectScanAgrees(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Lines, LineScanTest, ::testing::Values(
    "", " ", "\t", "                                        ", "\r", "\v\f \t",
    "x", "    }", "    if(a==1){", "}else{", "        q7m_tx=get_ticks(1);",
    "    Serial.println(\"{ not code }\");", "msg=$name+\"$\";", "// a comment { with a brace",
    "a=1; // } after code", "s=\"end \\\\\";{", "x=\"open {",
    // sixteen characters and the stretches either side of them
    "123456789012345", "1234567890123456", "12345678901234567", "               {",
    "                {", "                 {", "{               ", "{                ",
    "                               }", "                                }", "                                 }",
    std::string("a\0b{", 4), "\xC3\xA9t\xC3\xA9{ \xE2\x82\xAC }", "\x80\x88\x89\x8D\x8E"));

TEST(LineScanTest, AgreesForEveryMarkAtEveryPlaceOfShortAndLongLines) {
  // Each of the characters the scan looks for, and white space, at every
  // position of lines from empty to three stretches long, with blanks or
  // letters around it.
  for (const char filler : {' ', 'a', '\t'}) {
    for (std::size_t size = 0; size <= 49; ++size) {
      for (std::size_t at = 0; at < size; ++at) {
        for (const char mark : std::string_view("{}$\"/( \n\x0B\x0D\x08\x0E")) {
          std::string line(size, filler);
          line[at] = mark;
          ExpectScanAgrees(line);
          // The same line within a longer text, ended by each kind of line
          // break and followed by marks the scan must not see.
          for (const std::string_view after : {"\n{$\"/( \t}{$\"/( \t}", "\r\n}", "\r{", ""}) {
            const std::string text = "x(\n" + line + std::string(after);
            ExpectLineAtAgrees(text, 3);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace q7m
