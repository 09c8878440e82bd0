/*
 * Each editor here is fresh: the fake window is attached to the document, a default rung is
 * started, then the text is loaded. RequireStableRoundTrip saves once and requires a second load
 * and save to match, except when the current rung reads as a header.
 */
#include "fuzz/FuzzEditor.h"

#include "fuzz/FuzzCheck.h"
#include "model/TextUtil.h"

namespace q7m::fuzz {

namespace {

// False for an empty current rung; otherwise the first element's kind is compared ignoring case.
bool CurrentRungReadsAsHeader(const Document& document) {
  if (document.Elements.empty()) return false;
  const std::string& kind = document.Elements.front().Kind;
  return StartsWithIgnoreCase(kind, "RUNG") || EqualsIgnoreCase(kind, "COMMENT");
}

}  // namespace

FuzzEditor::FuzzEditor(std::string_view projectText) {
  window.Attach(document);
  document.InitRung();
  document.LoadProjectText(projectText);
}

std::string SavedAfterLoad(std::string_view projectText) {
  FuzzEditor editor(projectText);
  return editor.document.ProjectText();
}

void RequireStableRoundTrip(std::string_view projectText) {
  FuzzEditor editor(projectText);
  if (CurrentRungReadsAsHeader(editor.document)) return;
  const std::string saved = editor.document.ProjectText();
  Require(SavedAfterLoad(saved) == saved, "a saved project loads and saves the same");
}

}  // namespace q7m::fuzz
