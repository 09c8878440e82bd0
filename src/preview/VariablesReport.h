#pragma once

#include <string>
#include <string_view>

#include "model/Document.h"

namespace q7m {

// The variables report of a preview text: every distinct name that stands
// in a bracketed token, or in a parenthesised token that begins with a
// report keyword ("(OUT motor)"), sorted, under a three-line header. With no
// name it shows the first 1000 characters of the text instead.
std::string ShowVariablesReport(std::string_view previewText);

// The display type name of an element kind code ("Contact", "Coil SET",
// "Timer", ...); the coil mode matters only for COIL.
std::string VBKindType(std::string_view kind, std::string_view coilMode);

// The hidden "Variables" button: shows the report of the text that the
// preview window holds at this moment, typed text included.
void VariablesReportButton_Pressed(Document& document);

}  // namespace q7m
