#include "codegen/arduino/SketchLayout.h"

#include <algorithm>

#include "codegen/arduino/LineScan.h"
#include "codegen/c/GeneratorText.h"
#include "model/LineEnding.h"
#include "model/TextUtil.h"

namespace q7m {

void SketchLines::Line(std::string_view line) {
  if (layout_ == Layout::AsGiven) {
    AppendLine(text_, 0, {line});
    return;
  }
  const LineScan scan = ScanLine(line);
  Line(line, scan.trimmed, scan.braces);
}

void SketchLines::Line(std::string_view line, std::string_view t, CodeBraces braces) {
  if (layout_ == Layout::AsGiven) {
    AppendLine(text_, 0, {line});
    return;
  }
  if (t.empty()) {
    AppendEmptyLine(text_);
    return;
  }
  const bool closes = t.front() == '}';
  if (closes && depth_ > 0) --depth_;
  if (t.front() != '*' && !t.starts_with("/*")) text_.append(static_cast<std::size_t>(depth_) * 2, ' ');
  text_ += t;
  text_ += kLineEnding;
  depth_ += braces.openings;
  // A leading "}" was taken off above already.
  depth_ -= closes ? std::max<std::int64_t>(braces.closings - 1, 0) : braces.closings;
  if (depth_ < 0) depth_ = 0;
}

void SketchLines::Line(std::int64_t level, std::initializer_list<std::string_view> pieces) {
  if (layout_ == Layout::AsGiven) {
    AppendLine(text_, level, pieces);
    return;
  }
  // Written straight in at the depth; a line that trimming, a brace or the
  // margin rule would change is taken back and laid out as a whole.
  const std::size_t start = text_.size();
  text_.append(static_cast<std::size_t>(depth_) * 2, ' ');
  const std::size_t lineStart = text_.size();
  for (const std::string_view piece : pieces) text_ += piece;
  const std::string_view line = std::string_view(text_).substr(lineStart);
  if (!line.empty() && !IsAsciiSpace(line.front()) && !IsAsciiSpace(line.back()) && line.front() != '*' &&
      line.front() != '/' && std::none_of(line.begin(), line.end(), [](char c) { return c == '{' || c == '}'; })) {
    text_ += kLineEnding;
    return;
  }
  pieces_.assign(line);
  text_.resize(start);
  Line(pieces_);
}

void SketchLines::Empty() { AppendEmptyLine(text_); }

void SketchLines::Lines(std::string_view text) {
  const char* const end = text.data() + text.size();
  ForEachLine(text, [&](std::string_view line) {
    // The empty piece after a last line ending (or of an empty text) is no
    // line of its own.
    if (line.empty() && line.data() == end) return;
    Line(line);
  });
}

}  // namespace q7m
