/*
 * Checks how Document numbers groups as elements are added, and when a contact counts as
 * debounced. NextGroupIndex is one more than the highest group held by a contact, and 0 when there
 * is no contact; outputs never raise it. An element added with group -1 takes that next index,
 * while an explicit group is stored as given.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/Document.h"
#include "support/FakeServices.h"

namespace q7m {
namespace {

class ElementModelTest : public ::testing::Test {
 protected:
  // A group of -1 lets AddElement pick NextGroupIndex; the remaining fields are fixed defaults.
  void Add(const std::string& kind, std::int64_t group = -1) {
    doc.AddElement(kind, "x", "", group, "OUT", "1000", "0");
  }
  std::vector<std::int64_t> Groups() const {
    std::vector<std::int64_t> groups;
    for (const LadderElement& e : doc.Elements) groups.push_back(e.GroupIndex);
    return groups;
  }

  // Declared before doc because doc is built from it, and members are constructed in declaration
  // order.
  testing::FakeServices window;
  Document doc{window};
};

TEST_F(ElementModelTest, NextGroupIndexOfEmptyRungAndOfOutputsOnlyIsZero) {
  EXPECT_EQ(doc.NextGroupIndex(), 0);
  Add("COIL", 5);
  Add("TON", 9);
  // The outputs at groups 5 and 9 do not count, so the next index is still 0.
  EXPECT_EQ(doc.NextGroupIndex(), 0);
}

TEST_F(ElementModelTest, SeriesContactsAndAnOutputTakeAscendingGroups) {
  Add("NO");
  Add("NC");
  Add("COIL");
  EXPECT_EQ(Groups(), (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(ElementModelTest, AnOutputSharesItsNumberWithTheNextContact) {
  Add("NO");
  Add("NC");
  Add("TON");
  Add("NO");
  // NO takes 0 and NC takes 1. TON takes the next index, 2, and since it is not a contact it
  // leaves the index at 2 for the final NO.
  EXPECT_EQ(Groups(), (std::vector<std::int64_t>{0, 1, 2, 2}));
}

TEST_F(ElementModelTest, CoilFirstThenContactBothGroupZero) {
  Add("COIL");
  Add("NO");
  EXPECT_EQ(Groups(), (std::vector<std::int64_t>{0, 0}));
}

TEST_F(ElementModelTest, ExplicitGroupIsStoredAndNumbersAreNotCompacted) {
  Add("NO", 7);
  Add("NO");
  EXPECT_EQ(Groups(), (std::vector<std::int64_t>{7, 8}));

  doc.Elements.clear();
  Add("COIL", 7);
  Add("NO");
  // The COIL at 7 does not count, so the contact after it starts again at 0.
  EXPECT_EQ(Groups(), (std::vector<std::int64_t>{7, 0}));

  doc.Elements.clear();
  Add("NO", 0);
  Add("NO", 3);
  // The next index is the highest contact group plus one, 3 + 1 = 4, not the number of elements.
  EXPECT_EQ(doc.NextGroupIndex(), 4);
}

TEST_F(ElementModelTest, HugeGroupNeverWrapsAround) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  Add("NO", kMax);
  // At the int64 maximum the next index saturates instead of overflowing to a negative number.
  EXPECT_EQ(doc.NextGroupIndex(), kMax);
  Add("NC");
  EXPECT_EQ(doc.Elements.back().GroupIndex, kMax);
}

TEST_F(ElementModelTest, AddElementStoresValuesUnchangedAndLeavesTheSelection) {
  Add("NO");
  doc.SelectedIndex = 0;
  doc.AddElement("weird", " label ", " 5 ", -1, "set", "abc", "x");
  EXPECT_EQ(doc.SelectedIndex, 0);
  // The strings are kept exactly, blanks and lower case included. Group -1 became 1 because the
  // earlier NO holds 0.
  EXPECT_EQ(doc.Elements.back(), (LadderElement{"weird", " label ", " 5 ", 1, "set", "abc", "x"}));
  // Adding an element neither asks for a redraw nor refreshes the window.
  EXPECT_EQ(window.redrawRequests, 0);
  EXPECT_EQ(window.refreshes, 0);
}

struct DebounceCase {
  const char* kind;
  const char* gpio;
  const char* debounce;
  bool debounced;
};

void PrintTo(const DebounceCase& c, std::ostream* os) { *os << c.kind << " " << c.gpio << " " << c.debounce; }

class IsDebouncedContactTest : public ::testing::TestWithParam<DebounceCase> {};

// Only kind, pin and debounce vary. A debounce of "0.5" counts as positive, so the time is
// compared as a real number rather than truncated, and "no" shows the kind is matched in any
// letter case.
TEST_P(IsDebouncedContactTest, NeedsADebounceableKindAPinAndAPositiveTime) {
  const DebounceCase& c = GetParam();
  const LadderElement e{c.kind, "in", c.gpio, 0, "OUT", "1000", c.debounce};
  EXPECT_EQ(IsDebouncedContact(e), c.debounced) << c.kind << " " << c.gpio << " " << c.debounce;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, IsDebouncedContactTest, ::testing::Values(
    DebounceCase{"NO", "5", "20", true}, DebounceCase{"NC", "5", "20", true},
    DebounceCase{"EDGE_RISE", "5", "20", true}, DebounceCase{"EDGE_FALL", "5", "20", true},
    DebounceCase{"NO", "   ", "20", false}, DebounceCase{"NO", "5", "0", false},
    DebounceCase{"NO", "5", "0.5", true}, DebounceCase{"NO", "5", "-5", false},
    DebounceCase{"NO", "5", "", false}, DebounceCase{"NO", "5", "abc", false},
    DebounceCase{"STATE_NO", "5", "20", false}, DebounceCase{"TIMER_NO", "5", "20", false},
    DebounceCase{"GT", "5", "20", false}, DebounceCase{"COIL", "5", "20", false},
    DebounceCase{"no", "5", "20", true}));
// clang-format on

}  // namespace
}  // namespace q7m
