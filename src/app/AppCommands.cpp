/*
 * Maps the control names of the window's rung, project, report and export buttons to their command
 * functions in one fixed table of 17 entries. AppCommands hands the table out as a span, and
 * FindCommand searches it before the editing table. A button's row here is what lets both the
 * window and the test script runner reach its handler by name.
 */
#include "app/Commands.h"

#include <array>

#include "app/ProjectCommands.h"
#include "app/RungCommands.h"
#include "codegen/arduino/ArduinoExport.h"
#include "codegen/arduino/CompressedSketch.h"
#include "codegen/basic/BasicExport.h"
#include "codegen/c/LegacyExports.h"
#include "codegen/c/ModularExport.h"
#include "preview/AllRungsPreview.h"
#include "preview/VariablesReport.h"

namespace q7m {

namespace {

// clang-format off
const std::array<NamedCommand, 17> kAppCommands = {{
  {"AddRungButton",          &AddRungButton_Pressed},
  {"DeleteRungButton",       &DeleteRungButton_Pressed},
  {"MoveRungUpButton",       &MoveRungUpButton_Pressed},
  {"MoveRungDownButton",     &MoveRungDownButton_Pressed},
  {"MoveRungTopButton",      &MoveRungTopButton_Pressed},
  {"MoveRungBottomButton",   &MoveRungBottomButton_Pressed},
  {"ApplyRungCommentButton", &ApplyRungCommentButton_Pressed},
  {"SaveButton",             &SaveButton_Pressed},
  {"LoadButton",             &LoadButton_Pressed},
  {"VariablesReportButton",  &VariablesReportButton_Pressed},
  {"Button1",                &Button1_Pressed},
  {"ExportBASButton",        &ExportBASButton_Pressed},
  {"ExportArduinoButton",    &ExportArduinoButton_Pressed},
  {"ExportArduinoCompressedButton", &ExportArduinoCompressedButton_Pressed},
  {"btnExport",              &btnExport_Pressed},
  {"ExportQ7MCButton",       &ExportQ7MCButton_Pressed},
  {"ExportModularQ7MCButton", &ExportModularQ7MCButton_Pressed},
}};
// clang-format on

}  // namespace

// Returns a view of a static table, so the span stays valid for the whole run. Because FindCommand
// searches this table first, an entry here wins over an editing command with the same name.
std::span<const NamedCommand> AppCommands() { return kAppCommands; }

}  // namespace q7m
