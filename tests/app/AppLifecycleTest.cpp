/*
 * Tests the title built from the version numbers and the document's state before and after
 * Event_Opening. FakeServices takes the place of the window, and DocumentState snapshots show that
 * a call left everything as it was.
 */
#include "app/AppLifecycle.h"

#include <gtest/gtest.h>

#include "app/DocumentState.h"
#include "support/FakeServices.h"

namespace q7m {
namespace {

struct TitleCase {
  int major;
  int minor;
  const char* title;
};

// Lets gtest name and print each parameterised case by its expected title.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.title; }

class VersionTitleTest : public ::testing::TestWithParam<TitleCase> {};

// The minor number is written as a plain decimal, so 5 gives "1.5" and 0 gives "2.0", not "1.05"
// or "2.00".
TEST_P(VersionTitleTest, WritesBothNumbersAsPlainDecimals) {
  EXPECT_EQ(VersionTitle(GetParam().major, GetParam().minor), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionTitleTest,
    ::testing::Values(TitleCase{1, 50, "Q7M Ladder Logic Editor And Code Generator - Version: 1.50"},
                      TitleCase{1, 5, "Q7M Ladder Logic Editor And Code Generator - Version: 1.5"},
                      TitleCase{2, 0, "Q7M Ladder Logic Editor And Code Generator - Version: 2.0"}));

TEST(AppLifecycle, TheEditorIsVersionOnePointFifty) {
  EXPECT_EQ(VersionTitle(kMajorVersion, kMinorVersion), "Q7M Ladder Logic Editor And Code Generator - Version: 1.50");
}

TEST(AppLifecycle, BeforeOpeningTheDocumentIsEmptyAndSavingDoesNothing) {
  testing::FakeServices window;
  Document doc(window);
  window.Attach(doc);
  const testing::DocumentState before = testing::DocumentState::Of(doc, window);
  EXPECT_TRUE(doc.Rungs.empty());
  EXPECT_TRUE(doc.RungComments.empty());
  EXPECT_TRUE(doc.Elements.empty());
  EXPECT_EQ(doc.CurrentRungIndex, -1);
  EXPECT_EQ(doc.SelectedIndex, -1);
  // With no current rung (index -1), SaveCurrentRung is expected to leave every part of the
  // snapshot, fields and messages included, as it was.
  doc.SaveCurrentRung();
  EXPECT_EQ(testing::DocumentState::Of(doc, window), before);
}

TEST(AppLifecycle, OpeningMakesTheDefaultRungAndShowsThePreview) {
  testing::FakeServices window;
  Document doc(window);
  window.Attach(doc);

  Event_Opening(doc);

  EXPECT_EQ(doc.Rungs, std::vector<std::string>{"NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;"
                                                "COIL|motorRelay|15|2|OUT|1000|0"});
  EXPECT_EQ(doc.RungComments, std::vector<std::string>{""});
  EXPECT_EQ(doc.Elements.size(), 3u);
  EXPECT_EQ(doc.CurrentRungIndex, 0);
  EXPECT_EQ(doc.SelectedIndex, -1);
  // Only the current rung's row carries the "* " mark.
  EXPECT_EQ(window.rungRows, std::vector<std::string>{"* Rung 1"});
  EXPECT_EQ(window.selectedRungRow, 0);
  EXPECT_EQ(window.previewWindowShown, 1);
  // A FakeServices that no document has touched is the reference for the texts the fields start
  // with.
  const testing::FakeServices fresh;
  EXPECT_EQ(window.fields, fresh.fields) << "the fields keep the texts they were created with";
}

}  // namespace
}  // namespace q7m
