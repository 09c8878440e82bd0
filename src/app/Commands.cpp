/*
 * Finds a button's command by control name: application table first, then editing table, first
 * match wins.
 */
#include "app/Commands.h"

#include <array>

namespace q7m {

const NamedCommand* FindCommand(std::string_view button) {
  for (std::span<const NamedCommand> table : {AppCommands(), EditingCommands()}) {
    for (const NamedCommand& command : table) {
      if (command.button == button) return &command;
    }
  }
  return nullptr;
}

}  // namespace q7m
