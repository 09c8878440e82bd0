#pragma once

#include <string>
#include <string_view>

#include "model/Document.h"
#include "support/FakeServices.h"

namespace q7m::fuzz {

// The editor on the recording fake window, opened with its default first
// rung and then given a project text, as "Load App" gives it one.
struct FuzzEditor {
  explicit FuzzEditor(std::string_view projectText);
  FuzzEditor(const FuzzEditor&) = delete;
  FuzzEditor& operator=(const FuzzEditor&) = delete;

  testing::FakeServices window;
  Document document{window};
};

// The project text the editor saves right after loading the text.
std::string SavedAfterLoad(std::string_view projectText);

// Loads the text, saves it, and requires that the saved text loads and
// saves the same.
//
// One case is left out: a current rung whose first element's kind begins
// with "RUNG" or is "COMMENT" is saved on a line that reads as a rung header
// or a comment line, and comes back as one. The file format cannot keep such
// a kind; no button makes one, only a hand-edited file can hold it.
void RequireStableRoundTrip(std::string_view projectText);

}  // namespace q7m::fuzz
