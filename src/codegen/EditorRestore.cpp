#include "codegen/EditorRestore.h"

#include <cstddef>

#include "model/Document.h"

namespace q7m {

// CurrentRungIndex is used only after HasCurrentRung. With LoadNothing, or with no rungs at all,
// Elements stay untouched.
void LoadCurrentRungAgain(Document& doc, WithoutCurrentRung otherwise) {
  if (doc.HasCurrentRung()) {
    doc.LoadRungText(doc.Rungs[static_cast<std::size_t>(doc.CurrentRungIndex)]);
  } else if (otherwise == WithoutCurrentRung::LoadLastRung && !doc.Rungs.empty()) {
    doc.LoadRungText(doc.Rungs.back());
  }
}

}  // namespace q7m
