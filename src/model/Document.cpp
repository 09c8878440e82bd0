#include "model/Document.h"

#include <limits>

#include "model/Kinds.h"

namespace q7m {

namespace {
constexpr std::int64_t kMaxGroup = std::numeric_limits<std::int64_t>::max();

// 1 + highest, saturating so that a huge stored group never wraps around.
std::int64_t After(std::int64_t highest) { return highest == kMaxGroup ? kMaxGroup : highest + 1; }
}  // namespace

bool Document::HasSelection() const {
  return SelectedIndex >= 0 && SelectedIndex < static_cast<std::int64_t>(Elements.size());
}

bool Document::HasCurrentRung() const {
  return CurrentRungIndex >= 0 && CurrentRungIndex < static_cast<std::int64_t>(Rungs.size());
}

std::int64_t NextGroupIndexOf(const std::vector<LadderElement>& elements) {
  std::int64_t highest = -1;
  for (const LadderElement& e : elements) {
    if (IsContact(e.Kind) && e.GroupIndex > highest) highest = e.GroupIndex;
  }
  return After(highest);
}

std::int64_t Document::NextGroupIndex() const { return NextGroupIndexOf(Elements); }

void Document::AddElement(std::string kind, std::string labelText, std::string gpio,
                          std::int64_t groupIndex, std::string coilMode, std::string presetMS,
                          std::string debounceMS) {
  LadderElement e;
  e.Kind = std::move(kind);
  e.LabelText = std::move(labelText);
  e.GPIO = std::move(gpio);
  e.GroupIndex = groupIndex < 0 ? NextGroupIndex() : groupIndex;
  e.CoilMode = std::move(coilMode);
  e.PresetMS = std::move(presetMS);
  e.DebounceMS = std::move(debounceMS);
  Elements.push_back(std::move(e));
}

}  // namespace q7m
