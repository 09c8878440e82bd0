#include "app/Commands.h"

#include <array>

#include "preview/AllRungsPreview.h"
#include "preview/VariablesReport.h"

namespace q7m {

namespace {

// clang-format off
const std::array<NamedCommand, 2> kAppCommands = {{
  {"VariablesReportButton", &VariablesReportButton_Pressed},
  {"Button1",               &Button1_Pressed},
}};
// clang-format on

}  // namespace

std::span<const NamedCommand> AppCommands() { return kAppCommands; }

}  // namespace q7m
