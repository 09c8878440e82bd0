#include "app/Commands.h"

#include <array>

namespace q7m {

namespace {

// clang-format off
const std::array<NamedCommand, 0> kAppCommands = {{
}};
// clang-format on

}  // namespace

std::span<const NamedCommand> AppCommands() { return kAppCommands; }

}  // namespace q7m
