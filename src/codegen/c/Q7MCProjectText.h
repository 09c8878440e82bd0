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
// program, then borrows doc.Elements to decode every rung. At the end the
// current rung is loaded again (selection cleared, element fields reset as
// LoadRungText leaves them) and the rung list is refreshed.
std::string Q7MCProjectText(Document& doc);

}  // namespace q7m
