#pragma once

#include <string>

#include "model/Document.h"

namespace q7m {

// The text of the "All Rungs Preview" window: a heading line and a preview
// line per rung, the current rung taken live from Elements.
std::string AllRungsPreviewText(const Document& document);

// Rebuilds the preview window's text area from the document.
void UpdateAllRungsPreview(const Document& document);

}  // namespace q7m
