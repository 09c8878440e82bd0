#include "model/Document.h"

#include "model/LineEnding.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

std::string Document::ProjectText() {
  SaveCurrentRung();
  std::string text;
  for (std::size_t i = 0; i < Rungs.size(); ++i) {
    text += "RUNG ";
    text += IntToText(static_cast<std::int64_t>(i) + 1);
    text += kLineEnding;
    const std::string comment = i < RungComments.size() ? CleanComment(RungComments[i]) : "";
    if (!comment.empty()) {
      text += "COMMENT|";
      text += comment;
      text += kLineEnding;
    }
    text += Rungs[i];
    text += kLineEnding;
    text += kLineEnding;
  }
  return text;
}

void Document::LoadProjectText(std::string_view text) {
  Rungs.clear();
  RungComments.clear();
  std::string pendingComment;
  // A "RUNG" line opens a rung; when the next "RUNG" line or the end of the
  // text comes before its rung line, it is a rung without elements. This
  // keeps the empty rungs (and their comments) that ProjectText writes.
  bool rungOpen = false;
  auto addRung = [&](std::string_view rungText) {
    Rungs.emplace_back(rungText);
    RungComments.push_back(std::move(pendingComment));
    pendingComment.clear();
    rungOpen = false;
  };
  for (std::string_view line : SplitLines(StripByteOrderMark(text))) {
    line = Trim(line);
    if (line.empty()) continue;
    if (StartsWithIgnoreCase(line, "RUNG")) {
      if (rungOpen) addRung("");
      pendingComment.clear();
      rungOpen = true;
    } else if (StartsWithIgnoreCase(line, "COMMENT|")) {
      pendingComment = TrimCopy(line.substr(8));
    } else {
      addRung(line);
    }
  }
  if (rungOpen) addRung("");
  if (Rungs.empty()) {
    Rungs.emplace_back();
    RungComments.emplace_back();
  }
  EnsureRungCommentsMatchRungs();
  CurrentRungIndex = 0;
  LoadRungText(Rungs[0]);
  Services().SetFieldText(Field::RungCommentField, RungComments[0]);
  Services().RefreshRungList();
}

}  // namespace q7m
