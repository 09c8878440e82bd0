#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/LadderElement.h"

namespace q7m {

class Document;

// The expression of one contact: kind code (letter case ignored), tag (a
// label, cleaned here) and value (the compare value or step number; trimmed,
// "0" when blank). An unknown kind reads like a normally open contact.
std::string ContactExpression(std::string_view kind, std::string_view tag, std::string_view value);

// The name a contact reads: its tag name, with "_db" behind it when the
// contact is read through a debounce filter.
std::string DebouncedTagName(const LadderElement& element);

// The condition of one branch group: the expressions of the contacts with
// that group number, in list order, joined by "||"; in parentheses when that
// join happened; "1" when no contact carries the number.
std::string GroupCondition(const std::vector<LadderElement>& elements, std::int64_t group);
// The same for the rung loaded in the document.
std::string GroupCondition(const Document& doc, std::int64_t group);

// The condition of one branch group, with the group's number.
struct BranchGroup {
  std::int64_t group = 0;
  std::string condition;
};

// Every branch group of a rung, in ascending group order, each with the
// condition GroupCondition gives it. Built in one pass over the elements.
std::vector<BranchGroup> BranchGroups(const std::vector<LadderElement>& elements);

// The rung condition: the branch group conditions in ascending group order,
// joined by "&&" without outer parentheses; "1" for a rung without contacts.
std::string RungCondition(const std::vector<LadderElement>& elements);

}  // namespace q7m
