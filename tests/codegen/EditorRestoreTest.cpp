/*
 * Checks LoadCurrentRungAgain against a table of cases. Each case gives a document rungs and a
 * current index, and leaves behind another rung's elements, a selection and typed field texts, as
 * a builder would. The call must never change the index or the rungs, and it must never ask for a
 * refresh. Either everything left behind stays exactly as it was, or the chosen rung is decoded
 * into Elements, the selection is cleared, the fields are reset as LoadRungText resets them, and
 * one redraw is requested. In the cases shown, an index in range wins over the option, and an
 * index of -1 or past the end falls back to the last rung only under LoadLastRung.
 */
#include "codegen/EditorRestore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/Document.h"
#include "support/FakeServices.h"

namespace q7m {
namespace {

// Two different rungs, so loading the last one (index 1, the COIL) can be told apart from loading
// index 0.
const std::vector<std::string> kTwoRungs = {"NO|a||0|OUT|1000|0", "COIL|b||0|SET|1000|0"};

struct ReloadCase {
  const char* name;
  std::vector<std::string> rungs;
  // -1 and values past the end of rungs are what make the option matter.
  std::int64_t currentRung;
  WithoutCurrentRung otherwise;
  int loaded;  // the rung in Elements afterwards; -1: Elements as the builder left them
};

// Lets gtest report a failing case by its name rather than by its bytes.
void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.name; }

class LoadCurrentRungAgainTest : public ::testing::TestWithParam<ReloadCase> {};

TEST_P(LoadCurrentRungAgainTest, LoadsTheCurrentRungOrWhatTheOptionSays) {
  testing::FakeServices window;
  Document doc(window);
  doc.Rungs = GetParam().rungs;
  doc.CurrentRungIndex = GetParam().currentRung;
  // What a builder leaves behind: another rung's elements, a selection and
  // typed field texts.
  const std::vector<LadderElement> leftBehind = DecodeRungText("NO|other||0|OUT|1000|0;COIL|x||1|OUT|1000|0");
  // Decoded from a rung that appears in no case, so any reload shows up as a change.
  doc.Elements = leftBehind;
  doc.SelectedIndex = 1;
  window.FillFields("typed");
  // Copied before the call so the "nothing loaded" cases can prove the fields were left alone.
  const auto typed = window.fields;

  LoadCurrentRungAgain(doc, GetParam().otherwise);

  EXPECT_EQ(doc.CurrentRungIndex, GetParam().currentRung);
  EXPECT_EQ(doc.Rungs, GetParam().rungs);
  // Expected in every case; only redrawRequests depends on whether a rung was loaded.
  EXPECT_EQ(window.refreshes, 0);
  if (GetParam().loaded < 0) {
    EXPECT_EQ(doc.Elements, leftBehind);
    EXPECT_EQ(doc.SelectedIndex, 1);
    EXPECT_EQ(window.fields, typed);
    EXPECT_EQ(window.redrawRequests, 0);
  } else {
    // The expectation is a fresh decode of the rung that should be loaded; for example, loaded 1
    // decodes "COIL|b||0|SET|1000|0".
    EXPECT_EQ(doc.Elements, DecodeRungText(GetParam().rungs[static_cast<std::size_t>(GetParam().loaded)]));
    EXPECT_EQ(doc.SelectedIndex, -1);
    EXPECT_EQ(window.fields, testing::FakeServices::FieldsAfterLoadRungText("typed"));
    EXPECT_EQ(window.redrawRequests, 1);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LoadCurrentRungAgainTest, ::testing::Values(
  ReloadCase{"CurrentRung", kTwoRungs, 0, WithoutCurrentRung::LoadNothing, 0},
  ReloadCase{"TheCurrentRungRatherThanTheLast", kTwoRungs, 0, WithoutCurrentRung::LoadLastRung, 0},
  ReloadCase{"NoCurrentRungLoadsTheLast", kTwoRungs, -1, WithoutCurrentRung::LoadLastRung, 1},
  ReloadCase{"AnIndexPastTheEndLoadsTheLast", kTwoRungs, 2, WithoutCurrentRung::LoadLastRung, 1},
  ReloadCase{"NoCurrentRungLoadsNothing", kTwoRungs, -1, WithoutCurrentRung::LoadNothing, -1},
  ReloadCase{"AnIndexPastTheEndLoadsNothing", kTwoRungs, 2, WithoutCurrentRung::LoadNothing, -1},
  ReloadCase{"NoRungsLoadNothing", {}, -1, WithoutCurrentRung::LoadLastRung, -1}),
  [](const ::testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace q7m
