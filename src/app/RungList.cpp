/*
 * Builds what the rung list shows: one labelled row per rung, with the current rung marked with "*
 * " and chosen as the row to select.
 */
#include "app/RungList.h"

#include "model/TextUtil.h"

namespace q7m {

std::string RungListRow(const Document& document, std::size_t i) {
  std::string row = "Rung " + IntToText(static_cast<std::int64_t>(i) + 1);
  if (i < document.RungComments.size()) {
    const std::string_view comment = Trim(document.RungComments[i]);
    if (!comment.empty()) {
      row += " - ";
      // Comments longer than 24 characters are shortened by CutWithEllipsis; an empty or all-blank
      // comment adds nothing to the row.
      row += CutWithEllipsis(comment, 24);
    }
  }
  // The marker is inserted last, at the front, giving for example "* Rung 3 - Pump".
  if (static_cast<std::int64_t>(i) == document.CurrentRungIndex) row.insert(0, "* ");
  return row;
}

RungListRows RungListView(const Document& document) {
  RungListRows view;
  view.rows.reserve(document.Rungs.size());
  for (std::size_t i = 0; i < document.Rungs.size(); ++i) view.rows.push_back(RungListRow(document, i));
  // An index outside Rungs, such as -1, leaves selectedRow at -1.
  if (document.CurrentRungIndex >= 0 && document.CurrentRungIndex < static_cast<std::int64_t>(view.rows.size())) {
    view.selectedRow = document.CurrentRungIndex;
  }
  return view;
}

}  // namespace q7m
