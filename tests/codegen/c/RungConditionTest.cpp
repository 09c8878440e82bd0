/*
 * Tests the builder of C conditions for a rung. ContactExpression turns one contact kind, tag and
 * value into a comparison, and GroupCondition ORs the contacts that share a group number in list
 * order. BranchGroups and RungCondition join the group conditions with && in ascending group
 * order. A contact with both a pin and a nonzero debounce time reads its _db tag, and labels are
 * cleaned into C names. Outputs are skipped, a group or rung without contacts reads "1", and a
 * last test builds a rung of forty thousand groups.
 */
#include "codegen/c/RungCondition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/Kinds.h"
#include "support/FakeServices.h"

namespace q7m {
namespace {

// Without a pin and with debounce "0", the contact reads its plain tag.
LadderElement Contact(std::string kind, std::string label, std::int64_t group, std::string value = "",
                      std::string gpio = "", std::string debounce = "0") {
  // Field order: kind, label, pin, group, the fifth field, value and debounce time.
  return LadderElement{std::move(kind), std::move(label), std::move(gpio),    group,
                       "OUT",           std::move(value), std::move(debounce)};
}

// A label of a letter and a number, such as "c12".
std::string Numbered(char letter, int number) {
  // Gives distinct labels such as "c12" for the large-rung test.
  std::string label(1, letter);
  label += std::to_string(number);
  return label;
}

LadderElement Output(std::string kind, std::string label, std::int64_t group) {
  // A non-contact element with no pin, used to show that outputs add nothing to a condition.
  return LadderElement{std::move(kind), std::move(label), "", group, "OUT", "1000", "0"};
}

// --- Every contact kind: plain, debounced and inside a parallel group ------

struct ContactCase {
  // Kind code, written as given, including codes in other letter case.
  const char* kind;
  // Compare value; only compare and SEQ_STEP kinds read it.
  const char* value;
  // The expression of the contact labelled "in put" without a pin.
  const char* plain;
  // The same contact on pin 5 with a debounce time of 20 ms.
  const char* onDebouncedPin;
};

class ContactKindTest : public ::testing::TestWithParam<ContactCase> {};

// A group with a single contact gives its expression without parentheses.
TEST_P(ContactKindTest, Plain) {
  const ContactCase& c = GetParam();
  const std::vector<LadderElement> rung = {Contact(c.kind, "in put", 0, c.value)};
  EXPECT_EQ(GroupCondition(rung, 0), c.plain);
}

TEST_P(ContactKindTest, OnAPinWithADebounceTime) {
  const ContactCase& c = GetParam();
  // Pin 5 with 20 ms switches debounceable kinds to the _db tag, while the other kinds read as
  // plain.
  const std::vector<LadderElement> rung = {Contact(c.kind, "in put", 0, c.value, "5", "20")};
  EXPECT_EQ(GroupCondition(rung, 0), c.onDebouncedPin);
}

// Both a pin and a nonzero time are needed before the _db tag is read.
TEST_P(ContactKindTest, ADebounceTimeWithoutAPinOrAPinWithoutADebounceTimeReadsPlain) {
  const ContactCase& c = GetParam();
  EXPECT_EQ(GroupCondition({Contact(c.kind, "in put", 0, c.value, "", "20")}, 0), c.plain);
  EXPECT_EQ(GroupCondition({Contact(c.kind, "in put", 0, c.value, "5", "0")}, 0), c.plain);
}

TEST_P(ContactKindTest, InsideAParallelGroup) {
  const ContactCase& c = GetParam();
  // Group 3 holds three contacts in list order, and the NC in group 4 is left out. Only the group
  // is wrapped in parentheses, not each edge inside it.
  const std::vector<LadderElement> rung = {Contact("NO", "other", 3), Contact(c.kind, "in put", 3, c.value, "5", "20"),
                                           Contact("NC", "elsewhere", 4), Contact(c.kind, "in put", 3, c.value)};
  EXPECT_EQ(GroupCondition(rung, 3), std::string("(other==1||") + c.onDebouncedPin + "||" + c.plain + ")");
}

TEST_P(ContactKindTest, TheReadNameIsTheDebouncedTagName) {
  const ContactCase& c = GetParam();
  for (const LadderElement& e :
       {Contact(c.kind, "in put", 0, c.value), Contact(c.kind, "in put", 0, c.value, "5", "20")}) {
    // The name DebouncedTagName returns is fed back into ContactExpression unchanged, so both
    // paths must agree.
    EXPECT_EQ(GroupCondition({e}, 0), ContactExpression(c.kind, DebouncedTagName(e), c.value));
  }
  // Without debouncing the name is only the cleaned label.
  EXPECT_EQ(DebouncedTagName(Contact(c.kind, "in put", 0, c.value)), "in_put");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(AllContactKinds, ContactKindTest, ::testing::Values(
  ContactCase{"NO",         "",          "in_put==1",                    "in_put_db==1"},
  ContactCase{"NC",         "",          "in_put==0",                    "in_put_db==0"},
  ContactCase{"STATE_NO",   "",          "in_put==1",                    "in_put==1"},
  ContactCase{"STATE_NC",   "",          "in_put==0",                    "in_put==0"},
  ContactCase{"EDGE_RISE",  "",          "(in_put==1&&in_put_last==0)",  "(in_put_db==1&&in_put_db_last==0)"},
  ContactCase{"EDGE_FALL",  "",          "(in_put==0&&in_put_last==1)",  "(in_put_db==0&&in_put_db_last==1)"},
  ContactCase{"TIMER_NO",   "",          "in_put_done==1",               "in_put_done==1"},
  ContactCase{"TIMER_NC",   "",          "in_put_done==0",               "in_put_done==0"},
  ContactCase{"COUNTER_NO", "",          "in_put_done==1",               "in_put_done==1"},
  ContactCase{"COUNTER_NC", "",          "in_put_done==0",               "in_put_done==0"},
  ContactCase{"SEQ_STEP",   " 3 ",       "in_put_step==3",               "in_put_step==3"},
  ContactCase{"SEQ_DONE",   "",          "in_put_done==1",               "in_put_done==1"},
  ContactCase{"GT",         "512",       "in_put>512",                   "in_put>512"},
  ContactCase{"LT",         " 2.5 ",     "in_put<2.5",                   "in_put<2.5"},
  ContactCase{"EQ",         "setpoint",  "in_put==setpoint",             "in_put==setpoint"},
  ContactCase{"GTE",        "-1",        "in_put>=-1",                   "in_put>=-1"},
  ContactCase{"LTE",        "",          "in_put<=0",                    "in_put<=0"},
  ContactCase{"NEQ",        "0",         "in_put!=0",                    "in_put!=0"},
  // Kind codes in other letter case are the same kinds.
  ContactCase{"edge_fall",  "",          "(in_put==0&&in_put_last==1)",  "(in_put_db==0&&in_put_db_last==1)"},
  ContactCase{"Gt",         "7",         "in_put>7",                     "in_put>7"}),
  [](const auto& info) { return std::string(info.param.kind) + "_" + std::to_string(info.index); });
// clang-format on

TEST(ContactKindTableTest, CoversEveryContactKind) {
  // Counts the entries of kKinds flagged as contacts.
  int contacts = 0;
  for (const KindInfo& info : kKinds) contacts += info.contact ? 1 : 0;
  // The 18 distinct contact kinds above, so a contact added to the table without a case here
  // fails.
  EXPECT_EQ(contacts, 18);
}

// --- ContactExpression --------------------------------------------------------

TEST(ContactExpressionTest, AnyOtherKindTextReadsLikeANormallyOpenContact) {
  // Unknown texts, the empty code and an output kind all fall back to the NO form.
  EXPECT_EQ(ContactExpression("WHATEVER", "x", "5"), "x==1");
  EXPECT_EQ(ContactExpression("", "x", ""), "x==1");
  EXPECT_EQ(ContactExpression("COIL", "x", ""), "x==1");
}

TEST(ContactExpressionTest, CleansTheTagAndOnlyTheCompareKindsReadTheValue) {
  // A blank label becomes "unnamed" and a leading digit gains "tag_". Blanks around " a.b[2] " are
  // trimmed and other characters become underscores. The value "x-1" is written verbatim.
  EXPECT_EQ(ContactExpression("NO", "", "9"), "unnamed==1");
  EXPECT_EQ(ContactExpression("NC", "1start", ""), "tag_1start==0");
  EXPECT_EQ(ContactExpression("GT", " a.b[2] ", "x-1"), "a_b_2_>x-1");
  // A debounced name is already clean and comes back unchanged.
  EXPECT_EQ(ContactExpression("NO", "Start_Button_db", ""), "Start_Button_db==1");
}

// --- GroupCondition -------------------------------------------------------

TEST(GroupConditionTest, OneContactIsNotWrapped) {
  // A single contact comes back without parentheses.
  EXPECT_EQ(GroupCondition({Contact("NO", "start", 0)}, 0), "start==1");
}

TEST(GroupConditionTest, ParallelContactsAreOredInListOrder) {
  // Swapping the list order swaps the operands.
  EXPECT_EQ(GroupCondition({Contact("NO", "a", 0), Contact("NC", "b", 0)}, 0), "(a==1||b==0)");
  EXPECT_EQ(GroupCondition({Contact("NC", "b", 0), Contact("NO", "a", 0)}, 0), "(b==0||a==1)");
}

TEST(GroupConditionTest, AnEdgeKeepsOnlyItsOwnParenthesesUntilOred) {
  // Alone, the edge keeps its own parentheses. In an OR it is wrapped once more.
  EXPECT_EQ(GroupCondition({Contact("EDGE_RISE", "x", 0)}, 0), "(x==1&&x_last==0)");
  EXPECT_EQ(GroupCondition({Contact("EDGE_RISE", "x", 0), Contact("NO", "y", 0)}, 0), "((x==1&&x_last==0)||y==1)");
}

TEST(GroupConditionTest, DebouncedNamesFollowPinAndDebounceTime) {
  EXPECT_EQ(GroupCondition({Contact("NO", "Start Button", 0, "", "5", "20")}, 0), "Start_Button_db==1");
  EXPECT_EQ(GroupCondition({Contact("NO", "Start Button", 0, "", "5", "0")}, 0), "Start_Button==1");
  // A pin of blanks counts as no pin.
  EXPECT_EQ(GroupCondition({Contact("NO", "Start Button", 0, "", " ", "20")}, 0), "Start_Button==1");
  EXPECT_EQ(GroupCondition({Contact("EDGE_FALL", "k", 0, "", "7", "50")}, 0), "(k_db==0&&k_db_last==1)");
}

TEST(GroupConditionTest, CompareValues) {
  EXPECT_EQ(GroupCondition({Contact("GT", "analog0", 0, "512")}, 0), "analog0>512");
  // An empty value compares against 0, and blanks around a value are trimmed.
  EXPECT_EQ(GroupCondition({Contact("GT", "analog0", 0, "")}, 0), "analog0>0");
  EXPECT_EQ(GroupCondition({Contact("GT", "analog0", 0, "  2.5  ")}, 0), "analog0>2.5");
  EXPECT_EQ(GroupCondition({Contact("NEQ", "analog0", 0, "0")}, 0), "analog0!=0");
  // SEQ_STEP compares the _step tag with its value.
  EXPECT_EQ(GroupCondition({Contact("SEQ_STEP", "seq1", 0, "3")}, 0), "seq1_step==3");
  EXPECT_EQ(GroupCondition({Contact("SEQ_STEP", "seq1", 0, "")}, 0), "seq1_step==0");
}

TEST(GroupConditionTest, LabelsAreCleaned) {
  EXPECT_EQ(GroupCondition({Contact("NO", "", 0)}, 0), "unnamed==1");
  EXPECT_EQ(GroupCondition({Contact("NO", "1start", 0)}, 0), "tag_1start==1");
}

TEST(GroupConditionTest, OutputsSharingTheNumberAreIgnored) {
  const std::vector<LadderElement> rung = {Output("COIL", "lamp", 0), Contact("NO", "a", 0), Output("TON", "t", 0),
                                           Output("AIN", "analog0", 0)};
  // COIL, TON and AIN in the same group are not contacts, so only a remains.
  EXPECT_EQ(GroupCondition(rung, 0), "a==1");
}

TEST(GroupConditionTest, AGroupWithoutContactsIsOne) {
  // Group 1 holds only an output, and an empty rung has no contacts at all.
  EXPECT_EQ(GroupCondition({Contact("NO", "a", 0), Output("COIL", "lamp", 1)}, 1), "1");
  EXPECT_EQ(GroupCondition(std::vector<LadderElement>{}, 0), "1");
}

TEST(GroupConditionTest, ReadsTheRungLoadedInTheDocument) {
  testing::FakeServices window;
  Document doc(window);
  doc.InitRung();
  // The Document overload reads the rung loaded in Elements. Group 2 holds only motorRelay, so it
  // reads "1".
  EXPECT_EQ(GroupCondition(doc, 0), "startButton==1");
  EXPECT_EQ(GroupCondition(doc, 1), "stopButton==0");
  EXPECT_EQ(GroupCondition(doc, 2), "1");
}

// --- Branch groups and the rung condition ---------------------------------

TEST(RungConditionTest, GroupsAreJoinedInAscendingOrder) {
  const std::vector<LadderElement> rung = {Contact("NO", "a", 5), Contact("NO", "b", 2), Contact("NC", "c", 5),
                                           Contact("NO", "d", 0)};
  // Groups 0, 2 and 5 come out sorted, whatever order they appear in.
  const std::vector<BranchGroup> groups = BranchGroups(rung);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].group, 0);
  EXPECT_EQ(groups[1].group, 2);
  EXPECT_EQ(groups[2].group, 5);
  // Each group carries the same text GroupCondition gives for it.
  for (const BranchGroup& g : groups) EXPECT_EQ(g.condition, GroupCondition(rung, g.group));
  // Groups are joined without outer parentheses; only the two-contact group 5 is wrapped.
  EXPECT_EQ(RungCondition(rung), "d==1&&b==1&&(a==1||c==0)");
}

TEST(RungConditionTest, ARungWithoutContactsHasConditionOne) {
  // Both the empty rung and a rung with outputs alone.
  EXPECT_EQ(RungCondition({}), "1");
  EXPECT_EQ(RungCondition({Output("COIL", "lamp", 0), Output("AIN", "a0", 1)}), "1");
}

TEST(RungConditionTest, OneGroupGetsNoOuterParentheses) {
  // The single group keeps its own parentheses but gets none around the whole rung.
  EXPECT_EQ(RungCondition({Contact("NO", "a", 7), Contact("NO", "b", 7)}), "(a==1||b==1)");
  EXPECT_EQ(RungCondition({Contact("NO", "a", 7)}), "a==1");
}

TEST(RungConditionTest, ExtremeGroupNumbersSortAsNumbers) {
  // Group numbers are 64-bit. They are compared as numbers, so -4 sorts first and the maximum
  // last, and 9 sorts before 10.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  const std::vector<LadderElement> rung = {Contact("NO", "big", kMax), Contact("NO", "ten", 10),
                                           Contact("NO", "nine", 9), Contact("NO", "low", -4)};
  EXPECT_EQ(RungCondition(rung), "low==1&&nine==1&&ten==1&&big==1");
}

TEST(RungConditionTest, ALargeRungIsBuiltInOnePass) {
  // Many groups in descending order and a wide parallel group: a builder that
  // rescans the rung per group would take minutes here.
  constexpr int kGroups = 40000;
  // The contacts are added in descending group order, c39999 down to c0, then 1000 NC contacts
  // join group 0.
  std::vector<LadderElement> rung;
  rung.reserve(kGroups + 1000);
  for (int g = kGroups - 1; g >= 0; --g) rung.push_back(Contact("NO", Numbered('c', g), g));
  for (int i = 0; i < 1000; ++i) rung.push_back(Contact("NC", Numbered('p', i), 0));
  const std::string cond = RungCondition(rung);
  // Group 0 comes first and holds c0 followed by p0 to p999 in list order.
  EXPECT_EQ(cond.rfind("(c0==1||p0==0||p1==0||", 0), 0u);
  EXPECT_NE(cond.find("p999==0)&&c1==1&&c2==1&&"), std::string::npos);
  const std::string last = "&&c39998==1&&c39999==1";
  // The rung ends with the highest groups in ascending order.
  EXPECT_EQ(cond.substr(cond.size() - last.size()), last);
}

}  // namespace
}  // namespace q7m
