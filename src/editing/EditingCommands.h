#pragma once

#include <string>
#include <string_view>

#include "model/Document.h"

// The element editing commands: the toolbar buttons that add elements,
// "Apply", "Delete", "Clear", the coil modes and the parallel branches. The
// window finds them by button name (EditingCommands() in app/Commands.h);
// the functions below are the ones that other code and the tests call
// directly.
namespace q7m {

inline constexpr std::string_view kClickElementFirstMessage = "Click an element first.";
inline constexpr std::string_view kSelectBranchGroupMessage =
    "Click/select any contact or coil-state contact in the branch group first. Then press ADD "
    "PARALLEL. You can add more than two parallel paths.";
inline constexpr std::string_view kSelectBranchContactMessage = "Click/select a branch contact first.";
inline constexpr std::string_view kOnlyContactInGroupMessage =
    "This is the only contact in the group. Use Delete to remove it.";

// The label of a new element of the kind when no name is typed: a fixed
// text, or a base word followed by the number of elements the current rung
// holds now (callers ask before they add).
std::string DefaultLabel(const Document& document, std::string_view kind);

// Adds a contact of the kind (NO, NC, STATE_NO, STATE_NC, EDGE_RISE or
// EDGE_FALL) as a further parallel path of the selected contact's branch
// group; refuses with a message when no contact is selected.
void AddParallelContact(Document& document, std::string_view kind);

// Removes the selected contact from its branch group, unless it is the
// group's only contact.
void DeleteSelectedBranch(Document& document);

// The common ending of every command that changed the current rung: store
// the rung, rebuild the rung list (and with it the preview), redraw.
void FinishRungEdit(Document& document);

}  // namespace q7m
