#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "codegen/arduino/ArduinoLines.h"

// How the lines of a sketch are laid out as they are written: as given, or
// re-indented by brace depth the way ArduinoIndentCode lays out a whole text.
namespace q7m {

class SketchLines {
 public:
  enum class Layout { AsGiven, ByBraceDepth };

  // Appends to text; a layout by brace depth starts at the given depth.
  SketchLines(std::string& text, Layout layout, std::int64_t depth = 0)
      : text_(text), layout_(layout), depth_(depth) {}

  // One line, as given: its own white space and the native line ending; by
  // brace depth: trimmed, then indented two blanks a level (a line that
  // begins with "}" one level further out, one that begins with "*" or "/*"
  // at the margin), or left empty when it is blank.
  void Line(std::string_view line);
  // The same for a line whose trimmed text and code braces are known.
  void Line(std::string_view line, std::string_view trimmed, CodeBraces braces);
  // A line made of pieces, at a level of four blanks when laid out as given.
  void Line(std::int64_t level, std::initializer_list<std::string_view> pieces);
  void Empty();
  // Every line of a text; a text that ends with a line break has no empty
  // last line, and the empty text has no line.
  void Lines(std::string_view text);

  std::int64_t Depth() const { return depth_; }

 private:
  std::string& text_;
  Layout layout_;
  std::int64_t depth_;
  std::string pieces_;
};

}  // namespace q7m
