#include "app/Commands.h"

#include <array>

namespace q7m {

namespace {

// clang-format off
const std::array<NamedCommand, 0> kEditingCommands = {{
}};
// clang-format on

}  // namespace

std::span<const NamedCommand> EditingCommands() { return kEditingCommands; }

}  // namespace q7m
