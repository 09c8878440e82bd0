#include "app/Commands.h"

#include <array>
#include <vector>

#include "editing/AddCommands.h"
#include "editing/EditCommands.h"
#include "editing/EditingCommands.h"

namespace q7m {

namespace {

// clang-format off
constexpr std::array kOtherCommands = {
  NamedCommand{"EditButton",         &ApplyEdits},
  NamedCommand{"DeleteButton",       &DeleteSelectedElement},
  NamedCommand{"ClearButton",        &ClearRung},
  NamedCommand{"DeleteBranchButton", &DeleteSelectedBranch},
};
// clang-format on

}  // namespace

std::span<const NamedCommand> EditingCommands() {
  // The add buttons come from the add frame's table; one contiguous table
  // holds them and the others.
  static const std::vector<NamedCommand> all = [] {
    std::vector<NamedCommand> commands(AddCommandButtons().begin(), AddCommandButtons().end());
    commands.insert(commands.end(), kOtherCommands.begin(), kOtherCommands.end());
    return commands;
  }();
  return all;
}

}  // namespace q7m
