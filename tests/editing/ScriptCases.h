#pragma once

#include <span>
#include <string_view>

#include "editing/EditorScript.h"

namespace q7m::testing {

// Projects to start from. After loading a project the value field is empty.
inline constexpr const char* kEmpty = "RUNG 1\n\n";
inline constexpr const char* kTwoElements = "RUNG 1\nNO|a||0|OUT|1000|0;COIL|y||1|OUT|1000|0\n\n";
inline constexpr const char* kTwoRungs =
    "RUNG 1\nCOMMENT|first\nNO|a||0|OUT|1000|0\n\nRUNG 2\nCOMMENT|42\nCOIL|b||0|OUT|1000|0\n\n";

// The add buttons with their defaults and typed values.
std::span<const ScriptCase> AddScriptCases();
// The include buttons and their file dialog.
std::span<const ScriptCase> IncludeScriptCases();
// The buttons that name another element.
std::span<const ScriptCase> ReferenceScriptCases();
// Apply, Delete, Clear, the coil modes and the branches.
std::span<const ScriptCase> EditScriptCases();
// The editor fields as one command leaves them for the next.
std::span<const ScriptCase> CarryOverScriptCases();

// The case of that name from any of the tables; nullptr when there is none.
const ScriptCase* ScriptCaseNamed(std::string_view name);

}  // namespace q7m::testing
