/*
 * Checks the kKinds table: how many kinds are contacts, that every code maps to its kind and back,
 * and which kinds carry the debounceable and actsInRung flags. IsContact and KindFromCode match
 * whole codes in any letter case, and KindFromCode gives Kind::Unknown for anything else.
 */
#include "model/Kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace q7m {
namespace {

TEST(Kinds, EighteenContactsAndTwentyTwoOutputs) {
  int contacts = 0;
  std::set<std::string_view> codes;
  for (const KindInfo& info : kKinds) {
    contacts += info.contact ? 1 : 0;
    codes.insert(info.code);
    // Each table entry must survive the round trip from code to kind and back to code.
    EXPECT_EQ(KindFromCode(info.code), info.kind);
    EXPECT_EQ(CodeOf(info.kind), info.code);
  }
  EXPECT_EQ(contacts, 18);
  // Forty distinct codes; the contact count plus this total gives 22 outputs.
  EXPECT_EQ(codes.size(), 40u);
}

struct ContactCase {
  const char* code;
  bool contact;
};

void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.code; }

class IsContactTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(IsContactTest, MatchesWholeCodesInAnyLetterCase) {
  // Surrounding blanks are not trimmed, so " NO" and "NO " are not contacts, and a longer code
  // starting with a contact's letters does not match.
  EXPECT_EQ(IsContact(GetParam().code), GetParam().contact) << GetParam().code;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, IsContactTest, ::testing::Values(
    ContactCase{"NO", true}, ContactCase{"no", true}, ContactCase{"Edge_Rise", true},
    ContactCase{"NEQ", true}, ContactCase{"SEQ_DONE", true}, ContactCase{" NO", false},
    ContactCase{"NO ", false}, ContactCase{"COIL", false}, ContactCase{"AIN", false},
    ContactCase{"", false}, ContactCase{"NOPE", false}));
// clang-format on

TEST(Kinds, OnlyFourKindsAreDebounceable) {
  std::set<Kind> debounceable;
  for (const KindInfo& info : kKinds) {
    if (info.debounceable) debounceable.insert(info.kind);
  }
  EXPECT_EQ(debounceable, (std::set<Kind>{Kind::NO, Kind::NC, Kind::EDGE_RISE, Kind::EDGE_FALL}));
}

TEST(Kinds, FourKindsActOutsideTheRungCondition) {
  std::set<Kind> outside;
  for (const KindInfo& info : kKinds) {
    if (!info.actsInRung) outside.insert(info.kind);
  }
  EXPECT_EQ(outside, (std::set<Kind>{Kind::PRELOOP_FUNC, Kind::INCLUDE_PRELOOP_FILE, Kind::AIN, Kind::TEMP}));
}

TEST(Kinds, UnknownCodes) {
  EXPECT_EQ(KindFromCode("WHATEVER"), Kind::Unknown);
  // A very long unknown code still gives Kind::Unknown.
  EXPECT_EQ(KindFromCode(std::string(1000, 'x')), Kind::Unknown);
  EXPECT_EQ(KindFromCode("ctr_reset"), Kind::CTR_RESET);
}

}  // namespace
}  // namespace q7m
