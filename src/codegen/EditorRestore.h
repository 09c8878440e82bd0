#pragma once

// What a program builder leaves of the editor once it is done with the
// rungs. The builders save the current rung first and may load other rungs
// into Elements while they translate; afterwards the current rung is loaded
// again, so that no other rung's elements stay loaded under its index.
namespace q7m {

class Document;

// What is loaded when the document has no current rung.
enum class WithoutCurrentRung {
  LoadNothing,   // Elements stay as the builder left them
  LoadLastRung,  // the last rung, when there is one
};

// Loads the current rung into Elements again (LoadRungText: the selection
// cleared, the element fields reset and a redraw asked for); without a
// current rung, what the option says.
void LoadCurrentRungAgain(Document& doc, WithoutCurrentRung otherwise);

}  // namespace q7m
