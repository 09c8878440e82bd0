/*
 * Tests RungListView, which builds the list rows and the row to select from a document's rungs and
 * comments, and checks that the fake window refreshes its rows the same way.
 */
#include "app/RungList.h"

#include <gtest/gtest.h>

#include "support/FakeServices.h"

namespace q7m {
namespace {

TEST(RungList, RowsShowNumbersTrimmedCutCommentsAndTheCurrentRung) {
  testing::FakeServices window;
  Document doc(window);
  doc.Rungs = {"", "", "", "", "", ""};
  // Six rungs with five comments: spaces alone show nothing, 24 letters fit, 25 are cut to 24 plus
  // ..., padding is trimmed, and rung 6 has no comment.
  doc.RungComments = {"", "   ", "ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWXY", "  padded comment  "};
  doc.CurrentRungIndex = 0;
  const RungListRows view = RungListView(doc);
  EXPECT_EQ(view.rows,
            (std::vector<std::string>{"* Rung 1", "Rung 2", "Rung 3 - ABCDEFGHIJKLMNOPQRSTUVWX",
                                      "Rung 4 - ABCDEFGHIJKLMNOPQRSTUVWX...", "Rung 5 - padded comment", "Rung 6"}));
  EXPECT_EQ(view.selectedRow, 0);
}

TEST(RungList, CommentsAreCutByCharactersNotBytes) {
  testing::FakeServices window;
  Document doc(window);
  std::string arrows;
  // Each piece is a three-byte UTF-8 character, so 24 characters are 72 bytes; current 5 lies past
  // the one rung, so no row is selected.
  for (int i = 0; i < 25; ++i) arrows += "\xE2\x86\x91";
  doc.Rungs = {""};
  doc.RungComments = {arrows};
  doc.CurrentRungIndex = 5;
  const RungListRows view = RungListView(doc);
  EXPECT_EQ(view.rows[0], "Rung 1 - " + arrows.substr(0, 24 * 3) + "...");
  EXPECT_EQ(view.selectedRow, -1);
}

TEST(RungList, TheFakeWindowRefreshesRowsLikeTheWindow) {
  testing::FakeServices window;
  Document doc(window);
  window.Attach(doc);
  doc.InitRung();
  EXPECT_EQ(window.rungRows, std::vector<std::string>{"* Rung 1"});
  EXPECT_EQ(window.selectedRungRow, 0);
}

}  // namespace
}  // namespace q7m
