#pragma once

#include <span>
#include <string_view>

#include "model/Document.h"

// The commands behind the window's push buttons, found by the button's
// control name. The window and the script runner of the tests run them the
// same way.
namespace q7m {

struct NamedCommand {
  std::string_view button;  // control name; the handler is button + "_Pressed"
  void (*run)(Document& document);
};

// Each subsystem keeps its own table.
std::span<const NamedCommand> AppCommands();
std::span<const NamedCommand> EditingCommands();

// The command of a button, nullptr when there is none.
const NamedCommand* FindCommand(std::string_view button);

}  // namespace q7m
