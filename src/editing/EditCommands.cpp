// The commands that change elements already in the rung: "Apply", "Delete",
// "Clear" and "Delete Branch".

#include "editing/EditCommands.h"

#include <cstdint>
#include <string>

#include "editing/EditingCommands.h"
#include "model/Kinds.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// What "Apply" does with the value field for an element of the kind.
enum class AppliedValue { None, Preset, AdcChannel, TempSensor };

// Decides what the value field means for a kind: the listed kinds store it as their preset, AIN as
// an ADC channel and TEMP as a sensor. Every other kind, Unknown included, ignores it.
AppliedValue AppliedValueOf(Kind kind) {
  switch (kind) {
    case Kind::TON:
    case Kind::TOF:
    case Kind::TP:
    case Kind::RTO:
    case Kind::CTU:
    case Kind::CTD:
    case Kind::SET_DBL:
    case Kind::SET_STRING:
    case Kind::SEQUENCER:
    case Kind::SEQ_STEP:
    case Kind::INCLUDE_FILE:
    case Kind::INCLUDE_PRELOOP_FILE:
    case Kind::GT:
    case Kind::LT:
    case Kind::EQ:
    case Kind::GTE:
    case Kind::LTE:
    case Kind::NEQ: return AppliedValue::Preset;
    case Kind::AIN: return AppliedValue::AdcChannel;
    case Kind::TEMP: return AppliedValue::TempSensor;
    default: return AppliedValue::None;
  }
}

// Removes the selected element; the elements behind it move up and no group
// is renumbered.
void RemoveSelected(Document& document) {
  // The caller must have checked the selection. Erasing shifts every later element down one place,
  // so the old index would name the next element and is cleared.
  document.Elements.erase(document.Elements.begin() + document.SelectedIndex);
  document.SelectedIndex = -1;
  WindowServices& window = document.Services();
  // Emptied so the fields do not show the removed element.
  window.SetFieldText(Field::LabelField, "");
  window.SetFieldText(Field::GPIOField, "");
  FinishRungEdit(document);
}

}  // namespace

bool HasSelectedContact(const Document& document) {
  return document.HasSelection() && IsContact(document.Elements[static_cast<std::size_t>(document.SelectedIndex)].Kind);
}

void FinishRungEdit(Document& document) {
  // The rung is stored before the list is rebuilt and the canvas redrawn.
  document.SaveCurrentRung();
  document.Services().RefreshRungList();
  document.Services().RequestCanvasRedraw();
}

void ApplyEdits(Document& document) {
  WindowServices& window = document.Services();
  if (!document.HasSelection()) {
    window.ShowMessage(std::string(kClickElementFirstMessage));
    return;
  }
  std::string label = TrimCopy(window.FieldText(Field::LabelField));
  // A blank label leaves the element unchanged with no message, and the other typed fields are
  // dropped too.
  if (label.empty()) return;

  const auto index = static_cast<std::size_t>(document.SelectedIndex);
  {
    // The reference lives only in this block and is not held across the modal channel message
    // below.
    LadderElement& element = document.Elements[index];
    element.LabelText = std::move(label);
    element.GPIO = TrimCopy(window.FieldText(Field::GPIOField));
    if (IsContact(element.Kind)) {
      // Only contacts take a debounce time. The field is rewritten with the validated value, so it
      // shows what was stored.
      element.DebounceMS = ValidDebounceMS(window.FieldText(Field::DebounceField));
      window.SetFieldText(Field::DebounceField, element.DebounceMS);
    }
  }

  // Read once and untrimmed: the preset case trims it, and the validators get the raw text.
  const std::string value = window.FieldText(Field::TimerPresetField);
  switch (AppliedValueOf(KindFromCode(document.Elements[index].Kind))) {
    case AppliedValue::None: break;
    case AppliedValue::Preset: document.Elements[index].PresetMS = TrimCopy(value); break;
    case AppliedValue::AdcChannel: {
      // The channel's message is modal: look the element up again after it.
      std::string channel = ValidADCChannel(window, value);
      // For AIN and TEMP this replaces the pin typed into the pin field a few lines above.
      document.Elements[index].GPIO = channel;
      window.SetFieldText(Field::AnalogChannelField, channel);
      window.SetFieldText(Field::TimerPresetField, channel);
      break;
    }
    case AppliedValue::TempSensor: {
      std::string sensor = ValidTempSensor(value);
      document.Elements[index].GPIO = sensor;
      window.SetFieldText(Field::TimerPresetField, sensor);
      break;
    }
  }
  FinishRungEdit(document);
}

void DeleteSelectedElement(Document& document) {
  // Unlike Apply, no message is shown without a selection.
  if (!document.HasSelection()) return;
  RemoveSelected(document);
}

void ClearRung(Document& document) {
  // An empty rung is still saved and redrawn, and afterwards NextGroupIndex gives 0.
  document.Elements.clear();
  document.SelectedIndex = -1;
  WindowServices& window = document.Services();
  window.SetFieldText(Field::LabelField, "");
  window.SetFieldText(Field::GPIOField, "");
  FinishRungEdit(document);
}

void DeleteSelectedBranch(Document& document) {
  WindowServices& window = document.Services();
  if (!HasSelectedContact(document)) {
    window.ShowMessage(std::string(kSelectBranchContactMessage));
    return;
  }
  const std::int64_t group = document.Elements[static_cast<std::size_t>(document.SelectedIndex)].GroupIndex;
  int contacts = 0;
  for (const LadderElement& e : document.Elements) {
    // Counts the group's contacts, the selected one included, and stops at two. If group 3 holds
    // the selected contact and one other, the count reaches 2 and removal goes ahead. Coils in the
    // group do not count.
    if (e.GroupIndex == group && IsContact(e.Kind) && ++contacts == 2) break;
  }
  // Fewer than two means the selected contact is the group's only one, so it stays.
  if (contacts < 2) {
    window.ShowMessage(std::string(kOnlyContactInGroupMessage));
    return;
  }
  RemoveSelected(document);
}

}  // namespace q7m
