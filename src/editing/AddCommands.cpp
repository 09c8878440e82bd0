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

struct AddCommand {
  std::string_view button;
  Kind kind;
  Target target;
  LabelFrom label;
  // For SelectedOrTyped and TypedOrSelected: the label when the others are
  // empty, followed by the element count when numbered.
  std::string_view fallback;
  bool numberedFallback;
  ValueFrom value;
  std::string_view preset;  // the fixed or default PresetMS
  std::string_view coilMode;
  // DebounceField shows the new element's DebounceMS ("0"); otherwise it
  // keeps its text.
  bool showsDebounce;
  ValueField valueField;
};

using enum Kind;
using T = Target;
using L = LabelFrom;
using V = ValueFrom;
using F = ValueField;

// clang-format off
constexpr std::array kAddCommands = {
  //          button                                 kind                  target                   label                fallback     n      value              value   mode     deb    value field
  // the simple contacts and the coil: defaults only
  AddCommand{"AddNOButton",                         NO,                   T::NewGroup,             L::Default,          "",          false, V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  AddCommand{"AddNCButton",                         NC,                   T::NewGroup,             L::Default,          "",          false, V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  AddCommand{"AddRisingEdgeButton",                 EDGE_RISE,            T::NewGroup,             L::Default,          "",          false, V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  AddCommand{"AddFallingEdgeButton",                EDGE_FALL,            T::NewGroup,             L::Default,          "",          false, V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  AddCommand{"AddCoilButton",                       COIL,                 T::NewGroup,             L::Default,          "",          false, V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  // coil modes, when no coil is selected
  AddCommand{"CoilNormalButton",                    COIL,                 T::SelectedCoil,         L::Default,          "",          false, V::Fixed,          "1000", "OUT",   false, F::Unchanged},
  AddCommand{"CoilSetButton",                       COIL,                 T::SelectedCoil,         L::Default,          "",          false, V::Fixed,          "1000", "SET",   false, F::Unchanged},
  AddCommand{"CoilResetButton",                     COIL,                 T::SelectedCoil,         L::Default,          "",          false, V::Fixed,          "1000", "RESET", false, F::Unchanged},
  // elements that name another element
  AddCommand{"CoilStateNOButton",                   STATE_NO,             T::NewGroup,             L::SelectedOrTyped,  "coilState", true,  V::Fixed,          "1000", "OUT",   false, F::Unchanged},
  AddCommand{"CoilStateNCButton",                   STATE_NC,             T::NewGroup,             L::SelectedOrTyped,  "coilState", true,  V::Fixed,          "1000", "OUT",   false, F::Unchanged},
  AddCommand{"TimerDoneNOButton",                   TIMER_NO,             T::NewGroup,             L::SelectedOrTyped,  "timer0",    false, V::Fixed,          "1000", "OUT",   false, F::Preset},
  AddCommand{"TimerDoneNCButton",                   TIMER_NC,             T::NewGroup,             L::SelectedOrTyped,  "timer0",    false, V::Fixed,          "1000", "OUT",   false, F::Preset},
  AddCommand{"TimerRestartButton",                  TIMER_RESTART,        T::NewGroup,             L::SelectedOrTyped,  "timer0",    false, V::Fixed,          "1000", "OUT",   false, F::Preset},
  AddCommand{"CounterDoneNOButton",                 COUNTER_NO,           T::NewGroup,             L::SelectedOrTyped,  "counter0",  false, V::Fixed,          "1000", "OUT",   false, F::Unchanged},
  AddCommand{"CounterDoneNCButton",                 COUNTER_NC,           T::NewGroup,             L::SelectedOrTyped,  "counter0",  false, V::Fixed,          "1000", "OUT",   false, F::Unchanged},
  AddCommand{"CounterResetButton",                  CTR_RESET,            T::NewGroup,             L::SelectedOrTyped,  "counter0",  false, V::Fixed,          "1000", "OUT",   false, F::Preset},
  // parallel branches
  AddCommand{"AddParallelNOButton",                 NO,                   T::SelectedContactGroup, L::Default,          "",          false, V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  AddCommand{"AddParallelNCButton",                 NC,                   T::SelectedContactGroup, L::Default,          "",          false, V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  AddCommand{"AddParallelStateNOButton",            STATE_NO,             T::SelectedContactGroup, L::TypedOrSelected,  "coilState", true,  V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  AddCommand{"AddParallelStateNCButton",            STATE_NC,             T::SelectedContactGroup, L::TypedOrSelected,  "coilState", true,  V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  AddCommand{"AddParallelRisingEdgeButton",         EDGE_RISE,            T::SelectedContactGroup, L::Default,          "",          false, V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  AddCommand{"AddParallelFallingEdgeButton",        EDGE_FALL,            T::SelectedContactGroup, L::Default,          "",          false, V::Fixed,          "1000", "OUT",   true,  F::Unchanged},
  // timers and counters
  AddCommand{"AddTONButton",                        TON,                  T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "1000", "OUT",   false, F::Preset},
  AddCommand{"AddTOFButton",                        TOF,                  T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "1000", "OUT",   false, F::Preset},
  AddCommand{"AddRTOButton",                        RTO,                  T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "1000", "OUT",   false, F::Preset},
  AddCommand{"AddTPButton",                         TP,                   T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "1000", "OUT",   false, F::Preset},
  AddCommand{"AddCTUButton",                        CTU,                  T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "10",   "OUT",   false, F::Preset},
  AddCommand{"AddCTDButton",                        CTD,                  T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "10",   "OUT",   false, F::Preset},
  // analog and temperature readings
  AddCommand{"AddAINButton",                        AIN,                  T::NewGroup,             L::TypedOrDefault,   "",          false, V::AdcChannel,     "1000", "OUT",   false, F::Gpio},
  AddCommand{"AddTEMPButton",                       TEMP,                 T::NewGroup,             L::TypedOrDefault,   "",          false, V::TempSensor,     "1000", "OUT",   false, F::Gpio},
  // compare contacts
  AddCommand{"AddGTButton",                         GT,                   T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "0",    "OUT",   false, F::Preset},
  AddCommand{"AddLTButton",                         LT,                   T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "0",    "OUT",   false, F::Preset},
  AddCommand{"AddEQButton",                         EQ,                   T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "0",    "OUT",   false, F::Preset},
  AddCommand{"AddGTEButton",                        GTE,                  T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "0",    "OUT",   false, F::Preset},
  AddCommand{"AddLTEButton",                        LTE,                  T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "0",    "OUT",   false, F::Preset},
  AddCommand{"AddNEQButton",                        NEQ,                  T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "0",    "OUT",   false, F::Preset},
  // include files
  AddCommand{"IncludeFileButton",                   INCLUDE_FILE,         T::NewGroup,             L::TypedOrFileName,  "",          false, V::ChosenFile,     "",     "OUT",   false, F::Preset},
  AddCommand{"PreLoopIncludeFileButton",            INCLUDE_PRELOOP_FILE, T::NewGroup,             L::TypedOrFileName,  "",          false, V::ChosenFile,     "",     "OUT",   false, F::Preset},
  // variables and sequencers
  AddCommand{"SetDoubleButton",                     SET_DBL,              T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "0",    "OUT",   false, F::Preset},
  AddCommand{"SetStringButton",                     SET_STRING,           T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "",     "OUT",   false, F::Preset},
  AddCommand{"SequencerButton",                     SEQUENCER,            T::NewGroup,             L::TypedOrDefault,   "",          false, V::StepCount,      "4",    "OUT",   false, F::Preset},
  AddCommand{"SeqStepButton",                       SEQ_STEP,             T::NewGroup,             L::TypedOrDefault,   "",          false, V::TypedOrDefault, "0",    "OUT",   false, F::Preset},
  AddCommand{"SeqDoneButton",                       SEQ_DONE,             T::NewGroup,             L::TypedOrDefault,   "",          false, V::Fixed,          "1000", "OUT",   false, F::Empty},
  AddCommand{"SeqResetButton",                      SEQ_RESET,            T::NewGroup,             L::TypedOrDefault,   "",          false, V::Fixed,          "1000", "OUT",   false, F::Empty},
  // calls, prints and the one-shot
  AddCommand{"FunctionCallButton",                  FUNC,                 T::NewGroup,             L::TypedOrDefault,   "",          false, V::Fixed,          "1000", "OUT",   false, F::Unchanged},
  AddCommand{"PreLoopFunctionButton",               PRELOOP_FUNC,         T::NewGroup,             L::TypedOrDefault,   "",          false, V::Fixed,          "1000", "OUT",   false, F::Unchanged},
  AddCommand{"PrintButton",                         PRINT,                T::NewGroup,             L::TypedOrDefault,   "",          false, V::Fixed,          "1000", "OUT",   false, F::Unchanged},
  AddCommand{"PrintDoubleButton",                   PRINT_DOUBLE,         T::NewGroup,             L::TypedOrDefault,   "",          false, V::Fixed,          "1000", "OUT",   false, F::Unchanged},
  AddCommand{"OneShotButton",                       ONE_SHOT,             T::NewGroup,             L::TypedOrDefault,   "",          false, V::Fixed,          "1000", "OUT",   false, F::Empty},
};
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

void RunAddCommand(Document& document, const AddCommand& row) {
  WindowServices& window = document.Services();
  const std::string_view kind = CodeOf(row.kind);

  std::optional<std::string> selectedLabel;
  if (document.HasSelection()) {
    selectedLabel = document.Elements[static_cast<std::size_t>(document.SelectedIndex)].LabelText;
  }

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

  // The label, asked while the rung still has its old element count.
  const std::string typed = TrimCopy(window.FieldText(Field::LabelField));
  const auto orFallback = [&](std::string label) {
    if (label.empty()) {
      label = std::string(row.fallback);
      if (row.numberedFallback) label += ElementCount(document);
    }
    return label;
  };
  std::string label;
  switch (row.label) {
    case LabelFrom::Default:
      label = DefaultLabel(document, kind);
      break;
    case LabelFrom::TypedOrDefault:
      label = typed.empty() ? DefaultLabel(document, kind) : typed;
      break;
    case LabelFrom::SelectedOrTyped:
      label = orFallback(selectedLabel ? *selectedLabel : typed);
      break;
    case LabelFrom::TypedOrSelected:
      label = orFallback(typed.empty() && selectedLabel ? *selectedLabel : typed);
      break;
    case LabelFrom::TypedOrFileName:
      label = typed.empty() ? TrimCopy(BlockNameOf(*chosenFile)) : typed;
      break;
  }

  // The value, and for the readings the GPIO it feeds.
  std::string gpio;
  std::string preset(row.preset);
  switch (row.value) {
    case ValueFrom::Fixed:
      break;
    case ValueFrom::TypedOrDefault:
    case ValueFrom::StepCount: {
      std::string typedValue = TrimCopy(window.FieldText(Field::TimerPresetField));
      if (!typedValue.empty()) preset = std::move(typedValue);
      if (row.value == ValueFrom::StepCount && ReadDecimal(preset) < 2) preset = "2";
      break;
    }
    case ValueFrom::AdcChannel:
      gpio = ValidADCChannel(window, window.FieldText(Field::TimerPresetField));
      window.SetFieldText(Field::AnalogChannelField, gpio);
      break;
    case ValueFrom::TempSensor:
      gpio = ValidTempSensor(window.FieldText(Field::TimerPresetField));
      break;
    case ValueFrom::ChosenFile:
      preset = *chosenFile;
      break;
  }

  document.AddElement(std::string(kind), label, gpio, group, std::string(row.coilMode), preset, "0");
  document.SelectedIndex = static_cast<std::int64_t>(document.Elements.size()) - 1;
  const LadderElement& added = document.Elements.back();

  window.SetFieldText(Field::LabelField, added.LabelText);
  window.SetFieldText(Field::GPIOField, "");
  if (row.showsDebounce) window.SetFieldText(Field::DebounceField, added.DebounceMS);
  switch (row.valueField) {
    case ValueField::Unchanged:
      break;
    case ValueField::Preset:
      window.SetFieldText(Field::TimerPresetField, added.PresetMS);
      break;
    case ValueField::Gpio:
      window.SetFieldText(Field::TimerPresetField, added.GPIO);
      break;
    case ValueField::Empty:
      window.SetFieldText(Field::TimerPresetField, "");
      break;
  }

  FinishRungEdit(document);
}

template <std::size_t... I>
constexpr std::array<NamedCommand, sizeof...(I)> ButtonsOf(std::index_sequence<I...>) {
  return {{NamedCommand{kAddCommands[I].button,
                        [](Document& document) { RunAddCommand(document, kAddCommands[I]); }}...}};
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
