#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/LadderElement.h"
#include "model/TextUtil.h"
#include "model/WindowServices.h"

namespace q7m {

// The editor's document state and the model's operations on it. One object
// holds the whole project for as long as the editor runs; it reaches the
// window only through its services.
class Document {
 public:
  explicit Document(WindowServices& services) : services_(&services) {}
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  WindowServices& Services() const { return *services_; }

  std::vector<std::string> Rungs;
  std::vector<std::string> RungComments;
  std::vector<LadderElement> Elements;
  std::int64_t CurrentRungIndex = -1;
  std::int64_t SelectedIndex = -1;

  // 0 <= SelectedIndex <= the last index of Elements.
  bool HasSelection() const;
  // 0 <= CurrentRungIndex <= the last index of Rungs.
  bool HasCurrentRung() const;

  // Appends an element; a negative group becomes NextGroupIndex().
  void AddElement(std::string kind, std::string labelText, std::string gpio, std::int64_t groupIndex,
                  std::string coilMode, std::string presetMS, std::string debounceMS);
  // 1 + the highest group among the contacts of Elements, 0 when there is
  // none; never wraps around.
  std::int64_t NextGroupIndex() const;

  // The rung text of Elements.
  std::string RungText() const;
  // Replaces Elements with the decoded rung, clears the selection, resets the
  // element editor fields and asks for a redraw.
  void LoadRungText(std::string_view text);
  void SaveCurrentRung();
  void EnsureRungCommentsMatchRungs();
  // Replaces the whole project with the default first rung.
  void InitRung();

  // The project file text; saves the current rung first.
  std::string ProjectText();
  // Replaces the whole project with the one the text holds.
  void LoadProjectText(std::string_view text);

 private:
  WindowServices* services_;
};

// The rung text of a list of elements.
std::string RungTextOf(const std::vector<LadderElement>& elements);
// The elements of a rung text (or of the legacy notation), with the group
// numbering that AddElement gives them one by one.
std::vector<LadderElement> DecodeRungText(std::string_view text);

// The fields of a record of a rung text as they stand, blanks included: the
// kind, label, pin, group, coil mode, value and debounce time.
using RungRecordFields = std::array<std::string_view, 7>;

// Calls each(fields, count) for every record of a rung text, in order, with
// views into the text: nothing is copied. Records are separated by ";" and
// trimmed, and an empty one is skipped; fields are separated by "|". count is
// how many fields the record has; fields after the seventh are counted but
// not kept, and fields[count] and on are empty. A record of fewer than two
// fields names no element and is skipped.
template <typename Each>
void ForEachRungRecord(std::string_view text, Each each) {
  ForEachPiece(text, ";", [&](std::string_view record) {
    record = Trim(record);
    if (record.empty()) return;
    RungRecordFields fields;
    std::size_t count = 0;
    ForEachPiece(record, "|", [&](std::string_view field) {
      if (count < fields.size()) fields[count] = field;
      ++count;
    });
    if (count >= 2) each(fields, count);
  });
}

// The next group number after the contacts of a list of elements.
std::int64_t NextGroupIndexOf(const std::vector<LadderElement>& elements);

}  // namespace q7m
