#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/Document.h"

namespace q7m::testing {

// The calls of the frame on the 1198 x 417 canvas: background and rails.
// clang-format off
inline const std::vector<std::string> kFrameCalls = {
    "color FFFFFF",         "fillRect 0 0 1198 417", "color 0066FF", "pen 3",
    "line 85 35 85 362",    "line 1113 35 1113 362",
};
// clang-format on

// The two help lines that end every paint on the 1198 x 417 canvas (each
// text is 4 pixels a character wide at font size 8).
inline const std::vector<std::string> kHelpCalls = {
    "color 666666",
    "font 8",
    "width Select a contact, then press ADD PARALLEL to add parallel paths.",
    "text 471 391 Select a contact, then press ADD PARALLEL to add parallel paths.",
    "width Parallel contacts are ORed. Series groups are ANDed in the Q7M Basic export.",
    "text 447 405 Parallel contacts are ORed. Series groups are ANDed in the Q7M Basic export.",
};

inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Sets up the document as a one-rung project whose current rung holds the
// given elements.
inline void ShowRung(Document& doc, std::vector<LadderElement> elements, std::string comment = "") {
  doc.Elements = std::move(elements);
  doc.Rungs = {doc.RungText()};
  doc.RungComments = {std::move(comment)};
  doc.CurrentRungIndex = 0;
  doc.SelectedIndex = -1;
}

inline LadderElement Element(std::string kind, std::string label, std::string gpio, std::int64_t group,
                             std::string presetMS = "1000", std::string debounceMS = "0",
                             std::string coilMode = "OUT") {
  return LadderElement{std::move(kind),     std::move(label),    std::move(gpio),      group,
                       std::move(coilMode), std::move(presetMS), std::move(debounceMS)};
}

}  // namespace q7m::testing
