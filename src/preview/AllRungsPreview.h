#pragma once

#include <string>
#include <string_view>

#include "model/Document.h"

namespace q7m {

// The preview line of one rung text: "|--", every series token followed by
// "--", then the token of the last output record, then "--|". Parallel
// branches are not shown as such: contacts stand in record order. A text in
// which nothing is recognised (an empty rung, legacy tokens that are not
// elements) gives "|----|".
std::string PreviewLineForRung(std::string_view rungText);
// The same, appended to out.
void AppendPreviewLineForRung(std::string& out, std::string_view rungText);

// The text of the "All Rungs Preview" window: per rung a heading line
// ("Rung N:" and the trimmed comment), its preview line and an empty line.
// The current rung is taken live from Elements rather than from Rungs.
std::string AllRungsPreviewText(const Document& document);

// Rebuilds the whole text of the preview window's text area in one step,
// replacing whatever the area held, text typed by the user included.
void UpdateAllRungsPreview(const Document& document);

// The hidden "Rungs Preview" button: shows the preview window again.
void Button1_Pressed(Document& document);

}  // namespace q7m
