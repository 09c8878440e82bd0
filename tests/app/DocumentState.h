/*
 * Gathers everything a test checks after a command into one comparable value. A test can take a
 * snapshot before, set only the members it expects to change, and compare with a single EXPECT_EQ.
 */
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/Document.h"
#include "support/FakeServices.h"

namespace q7m::testing {

// Everything a command can change: the document, the seven fields, the rung
// list and what the window was asked to do.
struct DocumentState {
  std::vector<std::string> rungs;
  std::vector<std::string> comments;
  std::string elements;  // the rung text of Elements
  std::int64_t current = 0;
  std::int64_t selected = 0;
  std::array<std::string, kFieldCount> fields;
  std::vector<std::string> rows;
  std::int64_t selectedRow = 0;
  int refreshes = 0;
  int redraws = 0;
  std::vector<std::string> messages;

  // The braces fill members in declaration order, so this list must follow the order of the
  // members above. Several of them share a type and would silently swap.
  static DocumentState Of(const Document& document, const FakeServices& window) {
    return {document.Rungs,         document.RungComments, document.RungText(), document.CurrentRungIndex,
            document.SelectedIndex, window.fields,         window.rungRows,     window.selectedRungRow,
            window.refreshes,       window.redrawRequests, window.messages};
  }

  // Compares every member, so a difference in any one of them fails the comparison.
  bool operator==(const DocumentState&) const = default;
};

// Lets gtest print both snapshots when they differ. Messages are shown only by their count.
inline std::ostream& operator<<(std::ostream& out, const DocumentState& s) {
  out << "rungs:";
  for (const std::string& r : s.rungs) out << " [" << r << "]";
  out << "\ncomments:";
  for (const std::string& c : s.comments) out << " [" << c << "]";
  out << "\nelements: [" << s.elements << "] current " << s.current << " selected " << s.selected << "\nfields:";
  for (const std::string& f : s.fields) out << " [" << f << "]";
  out << "\nrows:";
  for (const std::string& r : s.rows) out << " [" << r << "]";
  out << " selected row " << s.selectedRow << "\nrefreshes " << s.refreshes << " redraws " << s.redraws << " messages "
      << s.messages.size();
  return out;
}

}  // namespace q7m::testing
