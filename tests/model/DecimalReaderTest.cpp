/*
 * Checks the decimal readers against tables of text and expected values. ReadDecimalInteger reads
 * an optional sign, digits and an optional dot fraction, then truncates toward zero. It stops at
 * the first other character, so "1e5" gives 1, "0x10" gives 0 and "12,5" gives 12. It saturates at
 * the int64 limits instead of wrapping. ReadDecimal gives the same reading as a double, and
 * ReadDecimalParts exposes its pieces.
 */
#include "model/DecimalReader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace q7m {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct IntegerCase {
  const char* text;
  std::int64_t expected;
};

// gtest finds this PrintTo by argument lookup, so a failing case is printed as its text rather
// than as raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.text; }

class ReadDecimalIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ReadDecimalIntegerTest, TruncatesTowardZeroAndSaturates) {
  EXPECT_EQ(ReadDecimalInteger(GetParam().text), GetParam().expected) << GetParam().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReadDecimalIntegerTest, ::testing::Values(
    IntegerCase{"", 0}, IntegerCase{"abc", 0}, IntegerCase{"12", 12}, IntegerCase{"+7", 7},
    IntegerCase{"-5", -5}, IntegerCase{"12.7", 12}, IntegerCase{"2.9", 2},
    IntegerCase{"-2.5", -2}, IntegerCase{"-0.5", 0}, IntegerCase{"3.9", 3},
    IntegerCase{"  42", 42}, IntegerCase{"5abc", 5}, IntegerCase{"1e5", 1},
    IntegerCase{"0x10", 0}, IntegerCase{"inf", 0}, IntegerCase{"nan", 0},
    IntegerCase{"-", 0}, IntegerCase{".", 0}, IntegerCase{".9", 0}, IntegerCase{"12,5", 12},
    IntegerCase{"9223372036854775807", kMax}, IntegerCase{"9223372036854775808", kMax},
    IntegerCase{"99999999999999999999", kMax}, IntegerCase{"-9223372036854775808", kMin},
    IntegerCase{"-99999999999999999999", kMin},
    IntegerCase{"00000000000000000000000000012", 12}));
// clang-format on

struct RealCase {
  const char* text;
  double expected;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << c.text; }

class ReadDecimalTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(ReadDecimalTest, ReadsSignDigitsAndFraction) {
  EXPECT_DOUBLE_EQ(ReadDecimal(GetParam().text), GetParam().expected) << GetParam().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReadDecimalTest, ::testing::Values(
    RealCase{"0.5", 0.5}, RealCase{"-0.5", -0.5}, RealCase{".25", 0.25}, RealCase{"12.", 12.0},
    RealCase{"-3.25", -3.25}, RealCase{"1e999", 1.0}, RealCase{"", 0.0}, RealCase{"x1", 0.0},
    RealCase{"0.99999999999999999999999", 1.0}));
// clang-format on

TEST(ReadDecimal, IgnoresTheLocaleDecimalComma) {
  // Passing nullptr only queries the setting. The result is copied at once because the next
  // setlocale call may overwrite the returned buffer.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  // Where this locale is not installed, the test falls back to "C" and still runs, though it then
  // proves less.
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
    std::setlocale(LC_NUMERIC, "C");
  }
  EXPECT_DOUBLE_EQ(ReadDecimal("1.5"), 1.5);
  EXPECT_EQ(ReadDecimalInteger("1,5"), 1);
  // Restores the saved locale so that later tests in the same process are not read under a comma
  // locale.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ReadDecimal, FractionStaysBelowOneForLongDigitRuns) {
  // Four hundred nines after the point. integerPart must stay 0 and the fraction must stay
  // strictly below one, with no carry into the whole part.
  const DecimalReading r = ReadDecimalParts("0." + std::string(400, '9'));
  EXPECT_TRUE(r.hasDigits);
  EXPECT_EQ(r.integerPart, 0);
  EXPECT_LT(r.fraction, 1.0);
}

}  // namespace
}  // namespace q7m
