#pragma once

#include <string>

namespace q7m {

class Document;

// The complete program in the controller's C dialect: banner, pin mapping,
// declarations, pin set-up, pre-loop includes and calls, then the scan loop
// (reads, debounce filters, every rung's code, output writes, edge memory
// and scan timing). Every line ends with the native line ending.
//
// Saves the current rung first, so the rung being edited is part of the
// program, then decodes every rung once. At the end the current rung is
// loaded again (selection cleared, element fields reset as LoadRungText
// leaves them; without a current rung the last rung is loaded) and the rung
// list is refreshed.
std::string Q7MCProjectText(Document& doc);

}  // namespace q7m
