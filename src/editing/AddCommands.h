#pragma once

#include <span>

#include "app/Commands.h"

namespace q7m {

// The buttons whose command appends an element through the one add frame:
// the toolbar's add buttons, the coil-mode buttons and the parallel-branch
// add buttons.
std::span<const NamedCommand> AddCommandButtons();

}  // namespace q7m
