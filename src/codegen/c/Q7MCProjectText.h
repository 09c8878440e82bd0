#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace q7m {

class Document;

// The complete program in the controller's C dialect: banner, pin mapping,
// declarations, pin set-up, pre-loop includes and calls, then the scan loop
// (reads, debounce filters, every rung's code, output writes, edge memory
// and scan timing). Every line ends with the native line ending.
//
// Saves the current rung first, so the rung being edited is part of the
// program, then decodes every rung once. At the end the current rung is
// loaded again (selection cleared, element fields reset as LoadRungText
// leaves them; without a current rung the last rung is loaded) and the rung
// list is refreshed.
std::string Q7MCProjectText(Document& doc);

// Receives the program text piece by piece, told which piece is the last.
using ProgramPieces = std::function<void(std::string_view piece, bool last)>;

// About how many bytes of the program are handed on at a time.
inline constexpr std::size_t kProgramPieceBytes = 64 * 1024;

// The same program, with the same effects, handed to each in pieces as it
// is written, so that the whole text is never held at once: every piece but
// the last ends with a line feed, and the pieces in order make up the text
// of Q7MCProjectText.
void Q7MCProjectPieces(Document& doc, const ProgramPieces& each);

}  // namespace q7m
