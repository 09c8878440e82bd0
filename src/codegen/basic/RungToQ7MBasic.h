#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/LadderElement.h"

namespace q7m {

class Document;

// The Q7M Basic code of one rung: a comment header, then one group of lines
// per output element, guarded by the rung condition, kind by kind in a
// fixed order; a comment line instead when the rung has no output. The rung
// number is 1-based; the comment is the rung's entry in RungComments.
//
// Loads the rung into doc.Elements (LoadRungText) and leaves it loaded: a
// caller that translates rungs loads the current rung again when it is done.
std::string RungToQ7MBasic(Document& doc, std::string_view rungText, std::int64_t rungNumber, std::string_view comment);

// Appends the Q7M Basic code of a rung already decoded to the code; leaves
// the document alone.
void AppendRungQ7MBasic(std::string& code, const std::vector<LadderElement>& elements, std::int64_t rungNumber,
                        std::string_view comment);

}  // namespace q7m
