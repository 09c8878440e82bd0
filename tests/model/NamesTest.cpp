/*
 * Checks the text cleaners and validators used for element fields. CleanName turns blank input
 * into "unnamed", trims, replaces each character other than letters, digits, _, $, # and inner
 * tabs with _, and prefixes "tag_" when the result would start with a digit. CleanComment makes a
 * single trimmed line. ValidADCChannel and ValidDebounceMS read an integer and clamp it.
 * ValidTempSensor keeps only digits, and the GPIO helpers split one letter from a pin number.
 */
#include "model/Names.h"

#include <gtest/gtest.h>

#include "support/FakeServices.h"

namespace q7m {
namespace {

struct TextCase {
  std::string input;
  std::string expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << "\"" << c.input << "\""; }

class CleanNameTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CleanNameTest, Cleans) {
  // "-5" becomes "_5" because the dash is replaced before the digit check, so no prefix is added;
  // "5" becomes "tag_5".
  const std::string name = CleanName(GetParam().input);
  EXPECT_EQ(name, GetParam().expected);
  // Cleaning a cleaned name must change nothing.
  EXPECT_EQ(CleanName(name), name) << "cleaning is idempotent";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CleanNameTest, ::testing::Values(
    TextCase{"", "unnamed"}, TextCase{"   ", "unnamed"}, TextCase{"\t\r\n", "unnamed"},
    TextCase{"()", "__"}, TextCase{"  7 up  ", "tag_7_up"}, TextCase{"-5", "_5"},
    TextCase{"5", "tag_5"}, TextCase{"_5", "_5"}, TextCase{"Motor.Speed[1]", "Motor_Speed_1_"},
    TextCase{"a$b#c", "a$b#c"}, TextCase{"start_db", "start_db"}, TextCase{"$msg", "$msg"},
    TextCase{"a\tb", "a\tb"}, TextCase{"a/b-c", "a_b_c"}, TextCase{"(5", "_5"}));
// clang-format on

class CleanCommentTest : public ::testing::TestWithParam<TextCase> {};

// A CR LF pair becomes one blank and each lone CR or LF becomes one, so "a\n\rb" gets two. A pipe
// becomes a slash so the comment cannot split a project line.
TEST_P(CleanCommentTest, MakesOneLine) { EXPECT_EQ(CleanComment(GetParam().input), GetParam().expected); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CleanCommentTest, ::testing::Values(
    TextCase{"", ""}, TextCase{"   ", ""}, TextCase{"  start  motor ", "start  motor"},
    TextCase{"line1\r\nline2", "line1 line2"}, TextCase{"a\n\rb", "a  b"},
    TextCase{"a\rb\nc", "a b c"}, TextCase{"a|b", "a/b"}, TextCase{"\r\nx\r\n", "x"}));
// clang-format on

struct AdcCase {
  const char* text;
  const char* channel;
  bool message;
};

void PrintTo(const AdcCase& c, std::ostream* os) { *os << c.text; }

class ValidADCChannelTest : public ::testing::TestWithParam<AdcCase> {};

TEST_P(ValidADCChannelTest, ClampsToChannelZeroWithAMessage) {
  testing::FakeServices window;
  // The fake window collects every message shown, so the test can check both that a warning
  // appeared and its exact text.
  EXPECT_EQ(ValidADCChannel(window, GetParam().text), GetParam().channel);
  if (GetParam().message) {
    // Only a value that reads outside 0 to 3 warns; blank, "nan" and "inf" read as 0 silently,
    // "1e999" reads as 1, and " 3.9 " truncates to 3.
    EXPECT_EQ(window.messages, std::vector<std::string>{"ADC channel must be 0, 1, 2, or 3. Using ADC 0."});
  } else {
    EXPECT_TRUE(window.messages.empty());
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ValidADCChannelTest, ::testing::Values(
    AdcCase{"2", "2", false}, AdcCase{" 3.9 ", "3", false}, AdcCase{"-0.5", "0", false},
    AdcCase{"4", "0", true}, AdcCase{"-1", "0", true}, AdcCase{"", "0", false},
    AdcCase{"nan", "0", false}, AdcCase{"inf", "0", false}, AdcCase{"1e999", "1", false},
    AdcCase{"99999999999999999999", "0", true}, AdcCase{"-99999999999999999999", "0", true}));
// clang-format on

class ValidDebounceMSTest : public ::testing::TestWithParam<TextCase> {};

// The value is clamped to 0 to 5000 without any message; "12.7" truncates to 12 and "1e999" reads
// as 1.
TEST_P(ValidDebounceMSTest, Clamps) { EXPECT_EQ(ValidDebounceMS(GetParam().input), GetParam().expected); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ValidDebounceMSTest, ::testing::Values(
    TextCase{"20", "20"}, TextCase{"-5", "0"}, TextCase{"5000", "5000"}, TextCase{"5001", "5000"},
    TextCase{"12.7", "12"}, TextCase{"", "0"}, TextCase{" 30 ", "30"}, TextCase{"nan", "0"},
    TextCase{"1e999", "1"}, TextCase{"99999999999999999999", "5000"},
    TextCase{"-99999999999999999999", "0"}));
// clang-format on

class ValidTempSensorTest : public ::testing::TestWithParam<TextCase> {};

// Only digits are kept, so "1.5" gives "15" and "007" keeps its zeros; input with no digits gives
// "4".
TEST_P(ValidTempSensorTest, KeepsDigits) { EXPECT_EQ(ValidTempSensor(GetParam().input), GetParam().expected); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ValidTempSensorTest, ::testing::Values(
    TextCase{"", "4"}, TextCase{"abc", "4"}, TextCase{"D18", "18"}, TextCase{"-3", "3"},
    TextCase{"1.5", "15"}, TextCase{"007", "007"}, TextCase{" 1 2 ", "12"}));
// clang-format on

TEST(GPIONumber, DropsTheFirstCharacter) {
  EXPECT_EQ(GPIONumber("d13"), "13");
  // The text is trimmed first, so " a7 " loses the "a" and not the blank.
  EXPECT_EQ(GPIONumber(" a7 "), "7");
  EXPECT_EQ(GPIONumber("d"), "");
  EXPECT_EQ(GPIONumber(""), "");
}

TEST(IsGPIOName, OneLetterPrefixThenDigits) {
  EXPECT_TRUE(IsGPIOName("d13", "D"));
  EXPECT_TRUE(IsGPIOName(" D2 ", "d"));
  // A valid name needs exactly one prefix letter, matched in any case, followed by at least one
  // digit and nothing else; a longer prefix never matches.
  EXPECT_FALSE(IsGPIOName("D", "D"));
  EXPECT_FALSE(IsGPIOName("D1x", "D"));
  EXPECT_FALSE(IsGPIOName("A7", "D"));
  EXPECT_FALSE(IsGPIOName("D13", "DX"));
  EXPECT_FALSE(IsGPIOName("", "D"));
}

}  // namespace
}  // namespace q7m
