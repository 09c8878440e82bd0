#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Every control of the main window, in the order in which the window builds
// them: place and size in pixels of the client area, texts, state and text
// colour. The layout is fixed: nothing moves, hides, enables or recolours a
// control after it is built.
namespace q7m::gui {

enum class ControlKind { Canvas, Label, PushButton, TextField, TextArea, ListBox };

inline constexpr unsigned kHidden = 1u << 0;
inline constexpr unsigned kDisabled = 1u << 1;
inline constexpr unsigned kBold = 1u << 2;

// For controls that get no colour of their own (buttons, the list, the
// canvas).
inline constexpr std::uint32_t kNoColour = 0xFFFFFFFFu;

struct ControlDef {
  std::string_view name;  // also the widget's object name
  ControlKind kind;
  int left;
  int top;
  int width;
  int height;
  std::string_view text;  // caption, label text or a field's first text
  std::string_view hint;  // placeholder of an empty text field
  unsigned flags;         // kHidden, kDisabled, kBold
  // &hRRGGBB text colour of a label, text field or text area; text fields and
  // the text area also get a white background.
  std::uint32_t textColour;
  std::string_view tooltip;

  bool Hidden() const { return (flags & kHidden) != 0; }
  bool Disabled() const { return (flags & kDisabled) != 0; }
  bool Bold() const { return (flags & kBold) != 0; }
};

std::span<const ControlDef> MainWindowControls();

// The row of a control, nullptr when there is none of that name.
const ControlDef* FindControlSpec(std::string_view name);

}  // namespace q7m::gui
