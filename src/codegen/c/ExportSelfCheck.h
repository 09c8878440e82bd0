#pragma once

#include <string>
#include <string_view>

// A textual check of a C-dialect program before a legacy export writes it.
// It does not parse the dialect: it walks the text line by line and reports
// string literals left open on their line, "if(" and "while(" lines without
// their opening brace, "else" lines without a brace, and braces that close
// more than was opened or stay open at the end.
//
// String literals run from a double quote to the next one on the same line;
// a backslash escapes nothing. "//" outside a literal starts a comment up to
// the end of the line; there are no block comments.
namespace q7m {

// The findings, each followed by the native line ending, in the order they
// were found ("Line N: ..." per line, then the count of braces left open);
// the empty text when the program passes.
std::string ValidateQ7MCExport(std::string_view text);

// The code part of one line (which holds no line break): the comment cut off,
// and every double quote and every character inside a literal replaced by a
// blank, so that the code before the comment keeps its positions.
std::string StripStringsAndComments(std::string_view line);

// True when the line does not end inside a string literal: an even number of
// double quotes before the first "//" outside a literal.
bool LineHasBalancedQuotes(std::string_view line);

}  // namespace q7m
