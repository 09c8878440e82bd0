/*
 * Builds the C condition text of a rung from its contacts. ContactExpression turns each contact
 * into a comparison, and contacts that share a GroupIndex are OR-joined into one group.
 * RungCondition then AND-joins the groups in ascending group number. GroupCondition does the same
 * for a single group, taken from an element list or from the document's elements, and yields "1"
 * when the group has no contacts.
 */
#include "codegen/c/RungCondition.h"

#include <algorithm>
#include <unordered_map>

#include "model/Document.h"
#include "model/Kinds.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

std::string ValueOrZero(std::string_view value) {
  const std::string_view trimmed = Trim(value);
  // A blank value compares against 0, so a GT contact on T with no value gives "T>0".
  return trimmed.empty() ? std::string("0") : std::string(trimmed);
}

std::string Compare(const std::string& tag, std::string_view op, std::string_view value) {
  return tag + std::string(op) + ValueOrZero(value);
}

// The name a contact hands to ContactExpression: the label as it stands, or
// the debounced copy's name.
std::string ContactTagArgument(const LadderElement& contact) {
  // Without debouncing the raw label is handed on, and ContactExpression cleans it itself.
  return IsDebouncedContact(contact) ? CleanName(contact.LabelText) + "_db" : contact.LabelText;
}

// Adds one contact's expression to the OR-join of its group.
void JoinContact(std::string& expression, const LadderElement& contact) {
  if (!expression.empty()) expression += "||";
  expression += ContactExpression(contact.Kind, ContactTagArgument(contact), contact.PresetMS);
}

std::string FinishGroup(std::string expression) {
  if (expression.empty()) return "1";
  // Parentheses are added only around an OR, so a single contact stays bare ("A==1") while
  // "(A==1||B==0)" keeps its OR inside the group once groups are joined with &&, which binds
  // tighter.
  if (expression.find("||") != std::string::npos) return "(" + expression + ")";
  return expression;
}

}  // namespace

std::string ContactExpression(std::string_view kind, std::string_view tagArgument, std::string_view value) {
  // Cleaning here lets callers pass a raw label.
  const std::string tag = CleanName(tagArgument);
  switch (KindFromCode(kind)) {
    case Kind::NC:
    case Kind::STATE_NC: return tag + "==0";
    // The edge kinds compare the current value with the _last memory that the collection pass
    // declares for the same name.
    case Kind::EDGE_RISE: return "(" + tag + "==1&&" + tag + "_last==0)";
    case Kind::EDGE_FALL: return "(" + tag + "==0&&" + tag + "_last==1)";
    case Kind::TIMER_NO:
    case Kind::COUNTER_NO:
    case Kind::SEQ_DONE: return tag + "_done==1";
    case Kind::TIMER_NC:
    case Kind::COUNTER_NC: return tag + "_done==0";
    case Kind::SEQ_STEP: return Compare(tag + "_step", "==", value);
    case Kind::GT: return Compare(tag, ">", value);
    case Kind::LT: return Compare(tag, "<", value);
    case Kind::EQ: return Compare(tag, "==", value);
    case Kind::GTE: return Compare(tag, ">=", value);
    case Kind::LTE: return Compare(tag, "<=", value);
    case Kind::NEQ: return Compare(tag, "!=", value);
    default:
      // NO, STATE_NO and every other kind text.
      return tag + "==1";
  }
}

std::string DebouncedTagName(const LadderElement& element) {
  std::string name = CleanName(element.LabelText);
  if (IsDebouncedContact(element)) name += "_db";
  return name;
}

std::string GroupCondition(const std::vector<LadderElement>& elements, std::int64_t group) {
  std::string expression;
  for (const LadderElement& e : elements) {
    if (e.GroupIndex == group && IsContact(e.Kind)) JoinContact(expression, e);
  }
  return FinishGroup(std::move(expression));
}

std::string GroupCondition(const Document& doc, std::int64_t group) { return GroupCondition(doc.Elements, group); }

std::vector<BranchGroup> BranchGroups(const std::vector<LadderElement>& elements) {
  std::vector<BranchGroup> groups;
  std::unordered_map<std::int64_t, std::size_t> positionOf;
  for (const LadderElement& e : elements) {
    if (!IsContact(e.Kind)) continue;
    // try_emplace keeps a group's first position, so later contacts of that group join the same
    // entry instead of opening a new one.
    const auto [it, added] = positionOf.try_emplace(e.GroupIndex, groups.size());
    if (added) groups.push_back({e.GroupIndex, {}});
    JoinContact(groups[it->second].condition, e);
  }
  for (BranchGroup& g : groups) g.condition = FinishGroup(std::move(g.condition));
  // Group numbers are unique keys here, so the sort gives one fixed order even though it is not
  // stable.
  std::sort(groups.begin(), groups.end(), [](const BranchGroup& a, const BranchGroup& b) { return a.group < b.group; });
  return groups;
}

std::string RungCondition(const std::vector<LadderElement>& elements) {
  std::string cond = "1";
  for (const BranchGroup& g : BranchGroups(elements)) {
    // Contacts in group 2 (A==1) and group 0 (B==0) give "B==0&&A==1"; a rung without contacts
    // keeps "1".
    if (cond == "1") {
      cond = g.condition;
    } else {
      cond += "&&";
      cond += g.condition;
    }
  }
  return cond;
}

}  // namespace q7m
