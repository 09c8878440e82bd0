#pragma once

#include <string>
#include <string_view>

// The C-dialect program squeezed onto one line: comments dropped, line breaks,
// indentation and other white space outside string literals removed, and one
// blank kept only where white space separated two name characters (so that
// "call function" stays two words). String literals are copied unchanged;
// they run from a double quote to the next one, across line breaks, and a
// backslash escapes nothing.
namespace q7m {

std::string ObfuscateQ7MC(std::string_view text);

// Whether a blank must stay between two neighbouring characters: both are
// present (a character, not the empty text) and both are name characters.
bool NeedsSpace(std::string_view left, std::string_view right);

}  // namespace q7m
