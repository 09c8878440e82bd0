/*
 * Converts between a rung's elements and its stored text, and moves that text between the
 * document's Elements and its Rungs. The text holds records separated by ";", each with fields
 * separated by "|" in the order kind, label, pin, group, coil mode, preset and debounce. Text
 * without any "|" is read in the older "--"-separated bracket notation. LoadRungText replaces
 * Elements and clears the editor fields. SaveCurrentRung writes Elements back into Rungs at
 * CurrentRungIndex, so it must run before Rungs is read for the current rung.
 */
#include "model/Document.h"

#include "model/DecimalReader.h"
#include "model/GroupNumbering.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// A typed field as the rung text stores it. Field separators would split
// the record when it is read again, and a line break (a pasted one, say)
// would split the rung's line in the project file: separators become the
// given characters, line breaks blanks.
std::string StoredField(std::string_view text, char pipeBecomes, char semicolonBecomes) {
  // Line breaks are replaced before the separators, so a CR LF pair becomes one blank.
  std::string out = LineBreaksToBlanks(text);
  for (char& c : out) {
    if (c == '|') {
      c = pipeBecomes;
    } else if (c == ';') {
      c = semicolonBecomes;
    }
  }
  return out;
}

// Labels and pins lose separators to "_"; values keep their visible shape: "1|2;3" becomes
// "1/2,3".
std::string NameField(std::string_view text) { return StoredField(text, '_', '_'); }
std::string ValueField(std::string_view text) { return StoredField(text, '/', ','); }

// Appends as AddElement does, with the numbering kept as the rung is read.
void Append(std::vector<LadderElement>& elements, GroupNumbering& groups, LadderElement e,
            std::int64_t requestedGroup) {
  // Assign runs before Note, so the element is noted with its final GroupIndex.
  e.GroupIndex = groups.Assign(requestedGroup);
  groups.Note(e);
  elements.push_back(std::move(e));
}

void DecodeRecords(std::string_view text, std::vector<LadderElement>& elements) {
  GroupNumbering groups;
  ForEachRungRecord(text, [&](const RungRecordFields& fields, std::size_t count) {
    LadderElement e;
    // The kind is upper-cased, so "no" reads as "NO".
    e.Kind = ToUpperAscii(Trim(fields[0]));
    e.LabelText = TrimCopy(fields[1]);
    // Fields at or past count are not read; a record of two fields gets an empty pin, group -1,
    // mode "OUT", preset "1000" and debounce "0".
    e.GPIO = count >= 3 ? TrimCopy(fields[2]) : std::string();
    const std::int64_t group = count >= 4 ? ReadDecimalInteger(Trim(fields[3])) : -1;
    e.CoilMode = count >= 5 ? ToUpperAscii(Trim(fields[4])) : std::string("OUT");
    e.PresetMS = count >= 6 ? TrimCopy(fields[5]) : std::string("1000");
    e.DebounceMS = count >= 7 ? TrimCopy(fields[6]) : std::string("0");
    Append(elements, groups, std::move(e), group);
  });
}

// Removes the first occurrence of what, wherever it stands.
std::string RemoveFirst(std::string_view text, std::string_view what) {
  std::string out(text);
  const std::size_t at = out.find(what);
  // Only the first match is removed, so "[/start]" loses "[/" and then "]" to give "start".
  if (at != std::string::npos) out.erase(at, what.size());
  return out;
}

void DecodeLegacy(std::string_view text, std::vector<LadderElement>& elements) {
  GroupNumbering groups;
  // For example, "[start]--[/stop]--(motor)" gives NO start, NC stop and COIL motor; tokens that
  // start with neither "[" nor "(" are skipped.
  ForEachPiece(text, "--", [&](std::string_view token) {
    token = Trim(token);
    if (token.empty()) return;
    std::string kind;
    std::string name;
    // "[/" is checked before "[" because both forms begin with "[".
    if (token.substr(0, 2) == "[/") {
      kind = "NC";
      name = RemoveFirst(RemoveFirst(token, "[/"), "]");
    } else if (token.front() == '[') {
      kind = "NO";
      name = RemoveFirst(RemoveFirst(token, "["), "]");
    } else if (token.front() == '(') {
      kind = "COIL";
      name = RemoveFirst(RemoveFirst(token, "("), ")");
    } else {
      return;
    }
    // Legacy tokens hold only a name, so every other field takes the record defaults, with group
    // -1.
    LadderElement e{kind, TrimCopy(name), "", 0, "OUT", "1000", "0"};
    Append(elements, groups, std::move(e), -1);
  });
}

}  // namespace

// The fields are written in the order DecodeRecords indexes them; ";" is written only between
// records, so no elements give the empty text.
std::string RungTextOf(const std::vector<LadderElement>& elements) {
  std::string text;
  for (const LadderElement& e : elements) {
    if (!text.empty()) text += ';';
    text += e.Kind;
    text += '|';
    text += NameField(e.LabelText);
    text += '|';
    text += NameField(e.GPIO);
    text += '|';
    text += IntToText(e.GroupIndex);
    text += '|';
    text += e.CoilMode;
    text += '|';
    text += ValueField(e.PresetMS);
    text += '|';
    text += e.DebounceMS;
  }
  return text;
}

std::vector<LadderElement> DecodeRungText(std::string_view text) {
  std::vector<LadderElement> elements;
  // A single "|" anywhere chooses the record form.
  if (text.find('|') != std::string_view::npos) {
    DecodeRecords(text, elements);
  } else {
    DecodeLegacy(text, elements);
  }
  return elements;
}

std::string Document::RungText() const { return RungTextOf(Elements); }

void Document::LoadRungText(std::string_view text) {
  Elements = DecodeRungText(text);
  // The previous selection index may not fit the new elements, so nothing stays selected.
  SelectedIndex = -1;
  WindowServices& window = Services();
  window.SetFieldText(Field::LabelField, "");
  window.SetFieldText(Field::GPIOField, "");
  window.SetFieldText(Field::TimerPresetField, "");
  window.SetFieldText(Field::AnalogChannelField, "0");
  window.SetFieldText(Field::TempSensorField, "0");
  window.SetFieldText(Field::DebounceField, "0");
  window.RequestCanvasRedraw();
}

void Document::SaveCurrentRung() {
  if (!HasCurrentRung()) return;
  Rungs[static_cast<std::size_t>(CurrentRungIndex)] = RungText();
  // Saving can occur after a rung has been added, so the comment list is extended to keep an entry
  // for every rung.
  EnsureRungCommentsMatchRungs();
}

void Document::EnsureRungCommentsMatchRungs() {
  // The list is only extended, never shortened, so comments past the last rung stay.
  if (RungComments.size() < Rungs.size()) RungComments.resize(Rungs.size());
}

void Document::InitRung() {
  Rungs.clear();
  RungComments.clear();
  Elements.clear();
  // Requesting group -1 leaves the numbering to AddElement.
  AddElement("NO", "startButton", "13", -1, "OUT", "1000", "0");
  AddElement("NC", "stopButton", "14", -1, "OUT", "1000", "0");
  AddElement("COIL", "motorRelay", "15", -1, "OUT", "1000", "0");
  // The text of the three default elements becomes rung 1, with an empty comment.
  Rungs.push_back(RungText());
  RungComments.emplace_back();
  CurrentRungIndex = 0;
  SelectedIndex = -1;
  WindowServices& window = Services();
  window.SetFieldText(Field::LabelField, "");
  window.SetFieldText(Field::RungCommentField, "");
  window.RefreshRungList();
  window.RequestCanvasRedraw();
}

}  // namespace q7m
