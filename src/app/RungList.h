#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Document.h"

namespace q7m {

// What the rung list shows: one row per rung and the row to select (-1 for
// none).
struct RungListRows {
  std::vector<std::string> rows;
  std::int64_t selectedRow = -1;
};

// The row of rung i: "Rung " + (i + 1), then " - " and the trimmed comment
// (cut to 24 characters and "..."), with "* " before the current rung.
std::string RungListRow(const Document& document, std::size_t i);

RungListRows RungListView(const Document& document);

}  // namespace q7m
