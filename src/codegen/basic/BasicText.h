#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Line and string functions of the Q7M Basic dialect, shared by the rung
// translation and the program text.
namespace q7m {

// One generated line: four blanks per level (none below level 1), the text
// as given, the line ending.
std::string BASLine(std::int64_t level, std::string_view text);

// A double-quoted string literal of the text, escaped so that it never ends
// early and never spans lines. The text is not trimmed.
std::string BASStringLiteral(std::string_view text);

// What a print statement prints for the text of a print element (trimmed
// first): "Q7M Ladder Print" for a blank text; a text already in double
// quotes as it stands; a string variable for a text that begins or ends
// with "$"; a string literal of the text otherwise.
std::string BASPrintStringExpression(std::string_view text);

// The name of a string variable: the tag name of the label with every "$"
// removed, "str" when nothing or only "unnamed" is left, then "$" at the end.
std::string CleanBASStringName(std::string_view label);

}  // namespace q7m
