#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QListWidget;

namespace q7m::gui {

// Makes a list widget show the rows (UTF-8) with the row selectedRow
// selected and in view, or no row selected when it is -1. Only what differs
// is touched: rows whose text changed get the new text, and rows are added
// or removed at the end where the count changed, so a list of thousands of
// rows follows a small change quickly. The selection changes without the
// list reporting it: its signals are blocked meanwhile.
void ShowListRows(QListWidget* list, const std::vector<std::string>& rows, std::int64_t selectedRow);

}  // namespace q7m::gui
