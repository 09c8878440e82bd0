// Every command that appends an element runs the same frame: settle the
// label, settle the value, append the element with AddElement, select it,
// show it in the editor fields and run the common ending. What differs from
// button to button is one row of kAddCommands.

#include "editing/AddCommands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "editing/EditCommands.h"
#include "editing/EditingCommands.h"
#include "model/DecimalReader.h"
#include "model/Kinds.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// Where the new element goes, and what the selection means to the command.
enum class Target {
  // A branch group of its own after the rung's contacts; the selection only
  // matters to the label.
  NewGroup,
  // A further parallel path of the selected contact's group; refused without
  // a selected contact.
  SelectedContactGroup,
  // A selected coil takes the row's coil mode and nothing is added;
  // otherwise a new coil in that mode.
  SelectedCoil,
};

enum class LabelFrom {
  Default,          // DefaultLabel of the kind; LabelField is not read
  TypedOrDefault,   // the trimmed LabelField, else DefaultLabel
  SelectedOrTyped,  // the selected element's label, else the trimmed LabelField, else the fallback
  TypedOrSelected,  // the trimmed LabelField, else the selected element's label, else the fallback
  TypedOrFileName,  // the trimmed LabelField, else the chosen file's name up to its first "."
};

enum class ValueFrom {
  Fixed,           // PresetMS is the row's value; TimerPresetField is not read
  TypedOrDefault,  // the trimmed TimerPresetField, else the row's value
  StepCount,       // as TypedOrDefault, then "2" when it reads below 2
  AdcChannel,      // TimerPresetField through ValidADCChannel into GPIO; PresetMS the row's value
  TempSensor,      // TimerPresetField through ValidTempSensor into GPIO; PresetMS the row's value
  ChosenFile,      // an open-file dialog first; PresetMS the chosen path
};

// What TimerPresetField shows after adding.
enum class ValueField {
  Unchanged,
  Preset,  // the new element's PresetMS
  Gpio,    // the new element's GPIO (the ADC channel or sensor number)
  Empty,
};

// One add button. Every row names its button, kind and label rule; a field
// a row leaves out has the value given here.
struct AddCommand {
  std::string_view button;
  Kind kind;
  Target target = Target::NewGroup;
  LabelFrom label;
  // For SelectedOrTyped and TypedOrSelected: the label when the others are
  // empty, followed by the element count when numbered.
  std::string_view fallback = "";
  bool numberedFallback = false;
  ValueFrom value = ValueFrom::Fixed;
  std::string_view preset = "1000";  // the fixed or default PresetMS
  std::string_view coilMode = "OUT";
  // DebounceField shows the new element's DebounceMS ("0"); otherwise it
  // keeps its text.
  bool showsDebounce = false;
  ValueField valueField = ValueField::Unchanged;
};

using enum Kind;
using T = Target;
using L = LabelFrom;
using V = ValueFrom;
using F = ValueField;

// clang-format off
constexpr auto kAddCommands = std::to_array<AddCommand>({
  // The simple contacts and the coil: defaults only.
  {.button = "AddNOButton",          .kind = NO,        .label = L::Default, .showsDebounce = true},
  {.button = "AddNCButton",          .kind = NC,        .label = L::Default, .showsDebounce = true},
  {.button = "AddRisingEdgeButton",  .kind = EDGE_RISE, .label = L::Default, .showsDebounce = true},
  {.button = "AddFallingEdgeButton", .kind = EDGE_FALL, .label = L::Default, .showsDebounce = true},
  {.button = "AddCoilButton",        .kind = COIL,      .label = L::Default, .showsDebounce = true},
  // The coil modes: the selected coil's mode, else a new coil in that mode.
  {.button = "CoilNormalButton", .kind = COIL, .target = T::SelectedCoil, .label = L::Default, .coilMode = "OUT"},
  {.button = "CoilSetButton",    .kind = COIL, .target = T::SelectedCoil, .label = L::Default, .coilMode = "SET"},
  {.button = "CoilResetButton",  .kind = COIL, .target = T::SelectedCoil, .label = L::Default, .coilMode = "RESET"},
  // Elements that name another element.
  {.button = "CoilStateNOButton",   .kind = STATE_NO,      .label = L::SelectedOrTyped, .fallback = "coilState", .numberedFallback = true},
  {.button = "CoilStateNCButton",   .kind = STATE_NC,      .label = L::SelectedOrTyped, .fallback = "coilState", .numberedFallback = true},
  {.button = "TimerDoneNOButton",   .kind = TIMER_NO,      .label = L::SelectedOrTyped, .fallback = "timer0",   .valueField = F::Preset},
  {.button = "TimerDoneNCButton",   .kind = TIMER_NC,      .label = L::SelectedOrTyped, .fallback = "timer0",   .valueField = F::Preset},
  {.button = "TimerRestartButton",  .kind = TIMER_RESTART, .label = L::SelectedOrTyped, .fallback = "timer0",   .valueField = F::Preset},
  {.button = "CounterDoneNOButton", .kind = COUNTER_NO,    .label = L::SelectedOrTyped, .fallback = "counter0"},
  {.button = "CounterDoneNCButton", .kind = COUNTER_NC,    .label = L::SelectedOrTyped, .fallback = "counter0"},
  {.button = "CounterResetButton",  .kind = CTR_RESET,     .label = L::SelectedOrTyped, .fallback = "counter0", .valueField = F::Preset},
  // Parallel branches: a further path of the selected contact's group.
  {.button = "AddParallelNOButton",          .kind = NO,        .target = T::SelectedContactGroup, .label = L::Default,         .showsDebounce = true},
  {.button = "AddParallelNCButton",          .kind = NC,        .target = T::SelectedContactGroup, .label = L::Default,         .showsDebounce = true},
  {.button = "AddParallelStateNOButton",     .kind = STATE_NO,  .target = T::SelectedContactGroup, .label = L::TypedOrSelected, .fallback = "coilState", .numberedFallback = true, .showsDebounce = true},
  {.button = "AddParallelStateNCButton",     .kind = STATE_NC,  .target = T::SelectedContactGroup, .label = L::TypedOrSelected, .fallback = "coilState", .numberedFallback = true, .showsDebounce = true},
  {.button = "AddParallelRisingEdgeButton",  .kind = EDGE_RISE, .target = T::SelectedContactGroup, .label = L::Default,         .showsDebounce = true},
  {.button = "AddParallelFallingEdgeButton", .kind = EDGE_FALL, .target = T::SelectedContactGroup, .label = L::Default,         .showsDebounce = true},
  // Timers and counters.
  {.button = "AddTONButton", .kind = TON, .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "1000", .valueField = F::Preset},
  {.button = "AddTOFButton", .kind = TOF, .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "1000", .valueField = F::Preset},
  {.button = "AddRTOButton", .kind = RTO, .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "1000", .valueField = F::Preset},
  {.button = "AddTPButton",  .kind = TP,  .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "1000", .valueField = F::Preset},
  {.button = "AddCTUButton", .kind = CTU, .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "10",   .valueField = F::Preset},
  {.button = "AddCTDButton", .kind = CTD, .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "10",   .valueField = F::Preset},
  // Analog and temperature readings: the value field gives the channel or sensor.
  {.button = "AddAINButton",  .kind = AIN,  .label = L::TypedOrDefault, .value = V::AdcChannel, .valueField = F::Gpio},
  {.button = "AddTEMPButton", .kind = TEMP, .label = L::TypedOrDefault, .value = V::TempSensor, .valueField = F::Gpio},
  // Compare contacts.
  {.button = "AddGTButton",  .kind = GT,  .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "0", .valueField = F::Preset},
  {.button = "AddLTButton",  .kind = LT,  .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "0", .valueField = F::Preset},
  {.button = "AddEQButton",  .kind = EQ,  .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "0", .valueField = F::Preset},
  {.button = "AddGTEButton", .kind = GTE, .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "0", .valueField = F::Preset},
  {.button = "AddLTEButton", .kind = LTE, .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "0", .valueField = F::Preset},
  {.button = "AddNEQButton", .kind = NEQ, .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "0", .valueField = F::Preset},
  // Include files: the chosen file is the value.
  {.button = "IncludeFileButton",        .kind = INCLUDE_FILE,         .label = L::TypedOrFileName, .value = V::ChosenFile, .preset = "", .valueField = F::Preset},
  {.button = "PreLoopIncludeFileButton", .kind = INCLUDE_PRELOOP_FILE, .label = L::TypedOrFileName, .value = V::ChosenFile, .preset = "", .valueField = F::Preset},
  // Variables and sequencers.
  {.button = "SetDoubleButton", .kind = SET_DBL,    .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "0", .valueField = F::Preset},
  {.button = "SetStringButton", .kind = SET_STRING, .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "",  .valueField = F::Preset},
  {.button = "SequencerButton", .kind = SEQUENCER,  .label = L::TypedOrDefault, .value = V::StepCount,      .preset = "4", .valueField = F::Preset},
  {.button = "SeqStepButton",   .kind = SEQ_STEP,   .label = L::TypedOrDefault, .value = V::TypedOrDefault, .preset = "0", .valueField = F::Preset},
  {.button = "SeqDoneButton",   .kind = SEQ_DONE,   .label = L::TypedOrDefault,                                            .valueField = F::Empty},
  {.button = "SeqResetButton",  .kind = SEQ_RESET,  .label = L::TypedOrDefault,                                            .valueField = F::Empty},
  // Calls, prints and the one-shot.
  {.button = "FunctionCallButton",    .kind = FUNC,         .label = L::TypedOrDefault},
  {.button = "PreLoopFunctionButton", .kind = PRELOOP_FUNC, .label = L::TypedOrDefault},
  {.button = "PrintButton",           .kind = PRINT,        .label = L::TypedOrDefault},
  {.button = "PrintDoubleButton",     .kind = PRINT_DOUBLE, .label = L::TypedOrDefault},
  {.button = "OneShotButton",         .kind = ONE_SHOT,     .label = L::TypedOrDefault, .valueField = F::Empty},
});
// clang-format on

std::string ElementCount(const Document& document) {
  return IntToText(static_cast<std::int64_t>(document.Elements.size()));
}

// The name of a file: the last component of its native path.
std::string_view FileNameOf(std::string_view path) {
#ifdef _WIN32
  const std::size_t slash = path.find_last_of("/\\");
#else
  const std::size_t slash = path.find_last_of('/');
#endif
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// An include block's name from its file: the name up to its first ".", or
// the whole name when it has no dot or starts with one. The caller trims it
// like a typed name.
std::string BlockNameOf(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  const std::size_t dot = name.find('.');
  return std::string(dot != std::string_view::npos && dot >= 1 ? name.substr(0, dot) : name);
}

// The selected element's label, or nothing without a selection.
std::optional<std::string> SelectedLabel(const Document& document) {
  if (!document.HasSelection()) return std::nullopt;
  return document.Elements[static_cast<std::size_t>(document.SelectedIndex)].LabelText;
}

// The new element's label by the row's rule, settled while the rung still
// has its old element count: the default labels and a numbered fallback
// count the elements before the new one.
std::string SettleLabel(const Document& document, const AddCommand& row, const std::optional<std::string>& chosenFile) {
  const std::string typed = TrimCopy(document.Services().FieldText(Field::LabelField));
  const std::optional<std::string> selected = SelectedLabel(document);
  const auto orFallback = [&](std::string label) {
    if (label.empty()) {
      label = row.fallback;
      if (row.numberedFallback) label += ElementCount(document);
    }
    return label;
  };
  switch (row.label) {
    case LabelFrom::Default: return DefaultLabel(document, CodeOf(row.kind));
    case LabelFrom::TypedOrDefault: return typed.empty() ? DefaultLabel(document, CodeOf(row.kind)) : typed;
    case LabelFrom::SelectedOrTyped: return orFallback(selected.value_or(typed));
    case LabelFrom::TypedOrSelected: return orFallback(typed.empty() ? selected.value_or(typed) : typed);
    case LabelFrom::TypedOrFileName: return typed.empty() ? TrimCopy(BlockNameOf(*chosenFile)) : typed;
  }
  return "";
}

// The new element's value, and for the readings the GPIO it feeds.
struct NewValue {
  std::string preset;
  std::string gpio = "";  // the other kinds have none
};

// The new element's value by the row's rule; the ADC channel is also shown
// in AnalogChannelField.
NewValue SettleValue(WindowServices& window, const AddCommand& row, const std::optional<std::string>& chosenFile) {
  switch (row.value) {
    case ValueFrom::Fixed: return {.preset = std::string(row.preset)};
    case ValueFrom::TypedOrDefault:
    case ValueFrom::StepCount: {
      std::string preset = TrimCopy(window.FieldText(Field::TimerPresetField));
      if (preset.empty()) preset = row.preset;
      if (row.value == ValueFrom::StepCount && ReadDecimal(preset) < 2) return {.preset = "2"};
      return {.preset = std::move(preset)};
    }
    case ValueFrom::AdcChannel: {
      std::string gpio = ValidADCChannel(window, window.FieldText(Field::TimerPresetField));
      window.SetFieldText(Field::AnalogChannelField, gpio);
      return {.preset = std::string(row.preset), .gpio = std::move(gpio)};
    }
    case ValueFrom::TempSensor:
      return {.preset = std::string(row.preset), .gpio = ValidTempSensor(window.FieldText(Field::TimerPresetField))};
    case ValueFrom::ChosenFile: return {.preset = *chosenFile};
  }
  return {};
}

// Shows the new element in the editor fields: its label, an empty pin field,
// and as the row says its debounce time and its value.
void ShowAdded(WindowServices& window, const AddCommand& row, const LadderElement& added) {
  window.SetFieldText(Field::LabelField, added.LabelText);
  window.SetFieldText(Field::GPIOField, "");
  if (row.showsDebounce) window.SetFieldText(Field::DebounceField, added.DebounceMS);
  switch (row.valueField) {
    case ValueField::Unchanged: break;
    case ValueField::Preset: window.SetFieldText(Field::TimerPresetField, added.PresetMS); break;
    case ValueField::Gpio: window.SetFieldText(Field::TimerPresetField, added.GPIO); break;
    case ValueField::Empty: window.SetFieldText(Field::TimerPresetField, ""); break;
  }
}

void RunAddCommand(Document& document, const AddCommand& row) {
  WindowServices& window = document.Services();

  // Where it goes; the coil modes may act on the selection instead.
  std::int64_t group = -1;
  if (row.target == Target::SelectedContactGroup) {
    if (!HasSelectedContact(document)) {
      window.ShowMessage(std::string(kSelectBranchGroupMessage));
      return;
    }
    group = document.Elements[static_cast<std::size_t>(document.SelectedIndex)].GroupIndex;
  } else if (row.target == Target::SelectedCoil && document.HasSelection()) {
    LadderElement& selected = document.Elements[static_cast<std::size_t>(document.SelectedIndex)];
    if (KindFromCode(selected.Kind) == Kind::COIL) {
      selected.CoilMode = std::string(row.coilMode);
      FinishRungEdit(document);
      return;
    }
  }

  std::optional<std::string> chosenFile;
  if (row.value == ValueFrom::ChosenFile) {
    chosenFile = window.AskOpenFile();
    if (!chosenFile) return;
  }

  const std::string label = SettleLabel(document, row, chosenFile);
  NewValue value = SettleValue(window, row, chosenFile);
  document.AddElement(std::string(CodeOf(row.kind)), label, std::move(value.gpio), group, std::string(row.coilMode),
                      std::move(value.preset), "0");
  document.SelectedIndex = static_cast<std::int64_t>(document.Elements.size()) - 1;
  ShowAdded(window, row, document.Elements.back());
  FinishRungEdit(document);
}

template <std::size_t... I>
constexpr std::array<NamedCommand, sizeof...(I)> ButtonsOf(std::index_sequence<I...>) {
  return {
      {NamedCommand{kAddCommands[I].button, [](Document& document) { RunAddCommand(document, kAddCommands[I]); }}...}};
}

constexpr std::array kAddButtons = ButtonsOf(std::make_index_sequence<kAddCommands.size()>());

}  // namespace

std::span<const NamedCommand> AddCommandButtons() { return kAddButtons; }

void AddParallelContact(Document& document, std::string_view kind) {
  const Kind wanted = KindFromCode(kind);
  for (const AddCommand& row : kAddCommands) {
    if (row.target == Target::SelectedContactGroup && row.kind == wanted) {
      RunAddCommand(document, row);
      return;
    }
  }
}

std::string DefaultLabel(const Document& document, std::string_view kind) {
  switch (KindFromCode(kind)) {
    case Kind::COIL: return "output" + ElementCount(document);
    case Kind::FUNC:
    case Kind::PRELOOP_FUNC: return "myFunction";
    case Kind::PRINT: return "Hello from Q7M Basic";
    case Kind::PRINT_DOUBLE:
    case Kind::SET_DBL: return "doubleVariable";
    case Kind::SET_STRING: return "str";
    case Kind::ONE_SHOT: return "oneShot" + ElementCount(document);
    case Kind::SEQUENCER:
    case Kind::SEQ_RESET:
    case Kind::SEQ_STEP:
    case Kind::SEQ_DONE: return "seq" + ElementCount(document);
    case Kind::TON:
    case Kind::TOF:
    case Kind::TP:
    case Kind::RTO: return "timer" + ElementCount(document);
    case Kind::CTU:
    case Kind::CTD: return "counter" + ElementCount(document);
    case Kind::AIN:
    case Kind::GT:
    case Kind::LT:
    case Kind::EQ:
    case Kind::GTE:
    case Kind::LTE:
    case Kind::NEQ: return "analog" + ElementCount(document);
    case Kind::TEMP: return "temperature" + ElementCount(document);
    case Kind::EDGE_RISE: return "riseInput" + ElementCount(document);
    case Kind::EDGE_FALL: return "fallInput" + ElementCount(document);
    default: return "input" + ElementCount(document);
  }
}

}  // namespace q7m
