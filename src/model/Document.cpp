/*
 * Range checks for the selection and current rung, and appending elements with their branch group.
 * Group numbers come from GroupNumbering, the numbering that decoding a rung also uses.
 */
#include "model/Document.h"

#include "model/GroupNumbering.h"

namespace q7m {

bool Document::HasSelection() const {
  // The size is cast to signed, so -1 fails the test instead of turning into a huge unsigned
  // value.
  return SelectedIndex >= 0 && SelectedIndex < static_cast<std::int64_t>(Elements.size());
}

bool Document::HasCurrentRung() const {
  return CurrentRungIndex >= 0 && CurrentRungIndex < static_cast<std::int64_t>(Rungs.size());
}

std::int64_t NextGroupIndexOf(const std::vector<LadderElement>& elements) {
  GroupNumbering groups;
  // One pass in which only contacts raise the highest group.
  for (const LadderElement& e : elements) groups.Note(e);
  return groups.Next();
}

std::int64_t Document::NextGroupIndex() const { return NextGroupIndexOf(Elements); }

void Document::AddElement(std::string kind, std::string labelText, std::string gpio, std::int64_t groupIndex,
                          std::string coilMode, std::string presetMS, std::string debounceMS) {
  LadderElement e;
  e.Kind = std::move(kind);
  e.LabelText = std::move(labelText);
  e.GPIO = std::move(gpio);
  // A negative group opens a new group. A non-negative one is kept as given, even above every
  // existing group.
  e.GroupIndex = groupIndex < 0 ? NextGroupIndex() : groupIndex;
  e.CoilMode = std::move(coilMode);
  e.PresetMS = std::move(presetMS);
  e.DebounceMS = std::move(debounceMS);
  Elements.push_back(std::move(e));
}

}  // namespace q7m
