#pragma once

#include <cstdint>

#include "model/Document.h"

namespace q7m {

// The index of the first element, in list order, whose hit box holds the
// point (x, y) of a canvas canvasWidth pixels wide; -1 when none does.
// Contacts and in-line boxes are found around their place on the rung; every
// output-area element shares one box around the output area, so the first of
// them is the one found there.
std::int64_t ElementAt(const Document& document, int canvasWidth, int x, int y);

// The mouse-down handler of the ladder canvas: selects the element under the
// point (or none) and shows its values in the element editor fields, or the
// fixed texts "", "", "0" and "10" when there is none; then asks for a
// redraw. Changes no element or rung. Always reports the press as handled.
bool LadderCanvas_MouseDown(Document& document, int x, int y);

}  // namespace q7m
