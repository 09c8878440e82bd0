#pragma once

#include <cstdint>

#include "model/Document.h"

// The rung list's selection and the rung commands under it. Each command
// works on the document and reaches the window only through its services, so
// the window and the tests run the same code.
namespace q7m {

// Makes rung i current: saves the rung that was current, loads rung i and
// puts its comment into the comment field and the value field. An index
// outside Rungs changes nothing.
void SelectRung(Document& document, std::int64_t i);

// The selection handler of the rung list: switches rungs only when a row is
// selected and it is not the current rung's, so that a refresh of the list
// (which selects the current row itself) never switches rungs.
void RungList_SelectionChanged(Document& document, std::int64_t selectedRow);

// "Add Rung": appends an empty rung and makes it current.
void AddRungButton_Pressed(Document& document);
// "Delete Rung": removes the current rung, unless it is the only one.
void DeleteRungButton_Pressed(Document& document);
// "Move Up", "Move Down", "Move To Top", "Move To Bottom": move the current
// rung with its comment; it stays current.
void MoveRungUpButton_Pressed(Document& document);
void MoveRungDownButton_Pressed(Document& document);
void MoveRungTopButton_Pressed(Document& document);
void MoveRungBottomButton_Pressed(Document& document);
// "Apply Rung Comment": the trimmed value field becomes the current rung's
// comment.
void ApplyRungCommentButton_Pressed(Document& document);

}  // namespace q7m
