#pragma once

#include "canvas/Graphics.h"
#include "model/Document.h"

namespace q7m {

// The paint handler of the ladder canvas: draws the current rung (the
// elements of the document) over the whole surface, with the selected
// element highlighted, the rung's comment and the help lines. Reads the
// document and changes nothing.
void LadderCanvas_Paint(Graphics& g, const Document& document);

}  // namespace q7m
