/*
 * Implements the rung list's selection and the add, delete, move and comment commands on the
 * Document's parallel Rungs and RungComments lists. Every command except delete first saves the
 * current rung with SaveCurrentRung. It then changes the lists and CurrentRungIndex, decodes the
 * new current rung from its text, and finally fills the comment field and refreshes the rung list
 * through the services. The comment list may be shorter than Rungs; CommentAt and the resize in
 * the apply command treat a missing comment as empty text.
 */
#include "app/RungCommands.h"

#include <string>
#include <utility>

#include "model/TextUtil.h"

namespace q7m {

namespace {

// Converts to a signed count before subtracting, so an empty list gives -1 instead of wrapping to
// the largest size_t value, and every index check against it fails.
std::int64_t LastIndex(const std::vector<std::string>& list) { return static_cast<std::int64_t>(list.size()) - 1; }

// The comment stored for rung i, empty text when the comment list is shorter.
std::string CommentAt(const Document& document, std::int64_t i) {
  if (i >= 0 && i <= LastIndex(document.RungComments)) {
    return document.RungComments[static_cast<std::size_t>(i)];
  }
  return std::string();
}

// Decodes the current rung again from Rungs.
void LoadCurrentRung(Document& document) {
  // Precondition: CurrentRungIndex lies within Rungs; each caller checks or clamps it first.
  document.LoadRungText(document.Rungs[static_cast<std::size_t>(document.CurrentRungIndex)]);
}

// Where a move takes the current rung k.
enum class MoveTo { Up, Down, Top, Bottom };

void MoveCurrentRung(Document& document, MoveTo where) {
  const std::int64_t k = document.CurrentRungIndex;
  const std::int64_t last = LastIndex(document.Rungs);
  const bool towardsTop = where == MoveTo::Up || where == MoveTo::Top;
  // Towards the top only k >= 1 is required; the upper bound is checked too,
  // so that an index that lies outside Rungs can never be used.
  if (towardsTop ? (k < 1 || k > last) : (k < 0 || k >= last)) return;

  // Saving before the move puts the edited elements into the slot that travels with the rung.
  // EnsureRungCommentsMatchRungs is called before comments is indexed at k and at target.
  document.SaveCurrentRung();
  document.EnsureRungCommentsMatchRungs();
  std::vector<std::string>& rungs = document.Rungs;
  std::vector<std::string>& comments = document.RungComments;
  const auto at = [](std::int64_t i) { return static_cast<std::ptrdiff_t>(i); };
  std::int64_t target = k;
  // Example with 5 rungs and k = 1: Up swaps slots 1 and 0, giving target 0. Top erases slot 1 and
  // inserts it at 0, shifting the old rung 0 to slot 1. Bottom erases slot 1 and appends it,
  // giving target 4.
  switch (where) {
    case MoveTo::Up:
    case MoveTo::Down:
      target = where == MoveTo::Up ? k - 1 : k + 1;
      std::swap(rungs[static_cast<std::size_t>(k)], rungs[static_cast<std::size_t>(target)]);
      std::swap(comments[static_cast<std::size_t>(k)], comments[static_cast<std::size_t>(target)]);
      break;
    case MoveTo::Top:
    case MoveTo::Bottom: {
      // The rung and its comment are moved out before the erase destroys their slot; both lists
      // stay one entry short until the insert or push_back.
      std::string rung = std::move(rungs[static_cast<std::size_t>(k)]);
      std::string comment = std::move(comments[static_cast<std::size_t>(k)]);
      rungs.erase(rungs.begin() + at(k));
      comments.erase(comments.begin() + at(k));
      if (where == MoveTo::Top) {
        rungs.insert(rungs.begin(), std::move(rung));
        comments.insert(comments.begin(), std::move(comment));
        target = 0;
      } else {
        rungs.push_back(std::move(rung));
        comments.push_back(std::move(comment));
        target = LastIndex(rungs);
      }
      break;
    }
  }
  // The moved rung stays current and is decoded again from its new slot.
  document.CurrentRungIndex = target;
  LoadCurrentRung(document);
  document.Services().SetFieldText(Field::RungCommentField, CommentAt(document, target));
  document.Services().RefreshRungList();
}

}  // namespace

// The bounds are checked before saving, so a bad index leaves even the current rung unsaved. The
// comment goes into both RungCommentField and TimerPresetField; ApplyRungCommentButton_Pressed
// reads the comment back from TimerPresetField.
void SelectRung(Document& document, std::int64_t i) {
  if (i < 0 || i > LastIndex(document.Rungs)) return;
  document.SaveCurrentRung();
  document.CurrentRungIndex = i;
  LoadCurrentRung(document);
  const std::string comment = CommentAt(document, i);
  document.Services().SetFieldText(Field::RungCommentField, comment);
  document.Services().SetFieldText(Field::TimerPresetField, comment);
  document.Services().RefreshRungList();
}

void RungList_SelectionChanged(Document& document, std::int64_t selectedRow) {
  if (selectedRow >= 0 && selectedRow != document.CurrentRungIndex) SelectRung(document, selectedRow);
}

// The current rung is saved before the index moves to the new last slot. The empty comment is
// pushed with the rung, so both lists grow together.
void AddRungButton_Pressed(Document& document) {
  document.SaveCurrentRung();
  document.Rungs.emplace_back();
  document.RungComments.emplace_back();
  document.CurrentRungIndex = LastIndex(document.Rungs);
  document.LoadRungText("");
  document.Services().SetFieldText(Field::RungCommentField, "");
  document.Services().RefreshRungList();
}

void DeleteRungButton_Pressed(Document& document) {
  // Refusing below two rungs guarantees that at least one rung remains after the erase, so the
  // clamp below always gives a valid index.
  if (document.Rungs.size() < 2) {
    document.Services().ShowMessage("At least one rung is required.");
    return;
  }
  const std::int64_t k = document.CurrentRungIndex;
  if (k < 0 || k > LastIndex(document.Rungs)) return;
  document.Rungs.erase(document.Rungs.begin() + static_cast<std::ptrdiff_t>(k));
  // The comment list may be shorter, so its entry is erased only when it exists.
  if (k <= LastIndex(document.RungComments)) {
    document.RungComments.erase(document.RungComments.begin() + static_cast<std::ptrdiff_t>(k));
  }
  // Deleting the last rung leaves the index one past the end. Example: with 3 rungs and k = 2,
  // LastIndex becomes 1 after the erase, and so does the index. In every other case the next rung
  // slides into slot k and becomes current.
  if (document.CurrentRungIndex > LastIndex(document.Rungs)) {
    document.CurrentRungIndex = LastIndex(document.Rungs);
  }
  // Nothing is saved first, so the deleted rung's unsaved edits are dropped with it.
  LoadCurrentRung(document);
  document.Services().SetFieldText(Field::RungCommentField, CommentAt(document, document.CurrentRungIndex));
  document.Services().RefreshRungList();
}

void MoveRungUpButton_Pressed(Document& document) { MoveCurrentRung(document, MoveTo::Up); }
void MoveRungDownButton_Pressed(Document& document) { MoveCurrentRung(document, MoveTo::Down); }
void MoveRungTopButton_Pressed(Document& document) { MoveCurrentRung(document, MoveTo::Top); }
void MoveRungBottomButton_Pressed(Document& document) { MoveCurrentRung(document, MoveTo::Bottom); }

// A negative index stores no comment, but the rung is still saved and redrawn. Otherwise the
// comment list grows with empty entries until it reaches slot k; for example, 2 comments and k = 4
// resize it to 5.
void ApplyRungCommentButton_Pressed(Document& document) {
  const std::int64_t k = document.CurrentRungIndex;
  if (k >= 0) {
    if (static_cast<std::int64_t>(document.RungComments.size()) <= k) {
      document.RungComments.resize(static_cast<std::size_t>(k) + 1);
    }
    document.RungComments[static_cast<std::size_t>(k)] =
        TrimCopy(document.Services().FieldText(Field::TimerPresetField));
  }
  document.SaveCurrentRung();
  document.Services().RefreshRungList();
  document.Services().RequestCanvasRedraw();
}

}  // namespace q7m
