#pragma once

#include <string>

namespace q7m {

class Document;
struct CollectionTexts;

// The texts the program-wide collection pass gathers in the Q7M Basic
// dialect: read lines, pre-loop calls, debounce filters, string variable
// names and include-init blocks without verbatim markers.
const CollectionTexts& Q7MBasicCollectionTexts();

// The comment banner that opens the Q7M Basic program: sixteen comment
// lines and an empty line.
std::string Q7MBasicCopyrightHeader();

// The complete program in the controller's BASIC dialect: banner, pin
// mapping, declarations, set-up, pre-loop includes and calls, then the scan
// loop (reads, debounce filters, every rung's code, output writes, edge
// memory and scan timing). Every line ends with the native line ending.
//
// Saves the current rung first, so the rung being edited is part of the
// program, then decodes every rung once. Before it returns it puts the
// editor back as it found it: the current rung loaded again (without a
// current rung, the last rung is loaded), the same element selected, the
// seven editor fields holding the texts they held (typed but unapplied text
// included); then it refreshes the rung list and redraws the canvas.
std::string Q7MBasicProjectText(Document& doc);

}  // namespace q7m
