#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Text functions that every code generator shares, so that all generated
// programs indent, quote, include files and name string variables alike.
namespace q7m {

// The comment line that frames rung headers and program banners.
inline constexpr std::string_view kCommentRule = "//==================================================";

// Four blanks per level; the empty text for a level of 0 or below.
std::string Indent(std::int64_t level);

// Makes a text safe inside a double-quoted literal: every backslash doubled,
// a backslash put before every double quote, and every line break (a CR LF
// pair, a lone CR, a lone LF) turned into one blank. Adds no quotes and trims
// nothing.
std::string EscapeQ7MString(std::string_view text);

// The whole content of an include file, byte for byte: line endings as
// stored, nothing trimmed. The path is trimmed first; a blank path, a missing
// file, a folder and a file that cannot be read all give the empty text.
std::string IncludedQ7MFileText(std::string_view path);

// The C-dialect name of a string variable: the tag name of the label with
// the string sigil "$" in front, unless the tag name already starts with it.
std::string CleanStringName(std::string_view label);

// Appends one generated line: the indentation of the level, the pieces one
// after the other, then the line ending.
void AppendLine(std::string& code, std::int64_t level, std::initializer_list<std::string_view> pieces);

// Appends an empty line: the line ending alone, without blanks.
void AppendEmptyLine(std::string& code);

// Appends the text of an include file as generated lines: each of its lines
// at column 0 with the native line ending, and one more line ending after
// the last. A leading UTF-8 byte-order mark is left out. When the text is
// empty or white space only, appends instead the comment line at the given
// level.
void AppendIncludedText(std::string& code, std::string_view fileText, std::int64_t commentLevel,
                        std::string_view emptyComment);

// Appends the lines of a block template: line(level, {pieces...}) writes one
// line, line.Empty() the empty line that ends every block.
class LineWriter {
 public:
  explicit LineWriter(std::string& code) : code_(code) {}
  void operator()(std::int64_t level, std::initializer_list<std::string_view> pieces) {
    AppendLine(code_, level, pieces);
  }
  void Empty() { AppendEmptyLine(code_); }

 private:
  std::string& code_;
};

// A variable of the scan loop itself, which a program declares before every
// tag.
struct ScanVariable {
  std::string_view name;
  std::string_view initialValue;
};

// Whether the name is one of the scan variables, in any letter case: a tag
// of that name shares the variable instead of being declared a second time.
bool IsScanVariable(std::string_view name, std::span<const ScanVariable> scanVariables);

// An element's value trimmed, or the kind's default when that is blank.
std::string ValueOr(std::string_view value, std::string_view fallback);

// A sequencer's step count: its value trimmed, "4" when blank, "2" when it
// reads below 2, otherwise the text as typed. Every dialect counts its
// sequencers with it.
std::string SequencerStepCount(std::string_view presetMS);

}  // namespace q7m
