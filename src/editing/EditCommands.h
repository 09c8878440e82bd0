#pragma once

#include "model/Document.h"

namespace q7m {

// "Apply": writes the editor fields into the selected element.
void ApplyEdits(Document& document);
// "Delete": removes the selected element; does nothing without a selection.
void DeleteSelectedElement(Document& document);
// "Clear": removes every element of the current rung.
void ClearRung(Document& document);

// A valid selection whose element is one of the contact kinds.
bool HasSelectedContact(const Document& document);

}  // namespace q7m
