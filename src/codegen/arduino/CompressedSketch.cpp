#include "codegen/arduino/CompressedSketch.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "codegen/arduino/ArduinoExport.h"
#include "codegen/arduino/ArduinoSketch.h"
#include "codegen/c/Q7MCProjectText.h"
#include "model/Document.h"
#include "model/LineEnding.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// Characters that no blank may stand before.
bool IsTightPunctuation(char c) {
  return c == '{' || c == '}' || c == ';' || c == '(' || c == ')' || c == ',';
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A character the squeezing copies without a second look outside texts:
// none of the quote, the slash, line breaks, blanks, "#" and the tight
// punctuation.
constexpr std::array<bool, 256> kOrdinary = [] {
  std::array<bool, 256> ordinary{};
  ordinary.fill(true);
  for (const unsigned char c : std::string_view("\"/\r\n \t#{};(),")) ordinary[c] = false;
  return ordinary;
}();
bool IsOrdinary(char c) { return kOrdinary[static_cast<unsigned char>(c)]; }

struct Replacement {
  std::string_view pattern;
  std::string_view by;
};

// Applied in this order, each to the first occurrence of its pattern only
// (in the whole text, double-quoted texts and block comments included).
// clang-format off
constexpr std::array<Replacement, 12> kCleanUps = {{
  {" {", "{"}, {"{ ", "{"},
  {" }", "}"}, {"} ", "}"},
  {" ;", ";"}, {"; ", ";"},
  {" (", "("}, {"( ", "("},
  {" )", ")"}, {") ", ")"},
  {" ,", ","}, {", ", ","},
}};
// clang-format on

void DropTrailingBlanks(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

bool EndsWithLineBreak(const std::string& text) {
  return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// A stretch [begin, end) of the compressed text that holds preprocessor
// lines.
struct Range {
  std::size_t begin;
  std::size_t end;
};

// The first occurrence of a pattern of a blank and another character at or
// after from, looked for by the other character, which is the rarer.
std::size_t FindBlankPair(const std::string& text, std::string_view pattern, std::size_t from) {
  const bool blankFirst = pattern[0] == ' ';
  const char other = blankFirst ? pattern[1] : pattern[0];
  for (std::size_t at = text.find(other, from + (blankFirst ? 1 : 0)); at != std::string::npos;
       at = text.find(other, at + 1)) {
    if (blankFirst && text[at - 1] == ' ') return at - 1;
    if (!blankFirst && at + 1 < text.size() && text[at + 1] == ' ') return at;
  }
  return std::string::npos;
}

// Replaces the first occurrence of the pattern that lies outside every
// directive range; the ranges after it move with the text. A pattern never
// holds a line break, so it lies either wholly inside a range or outside.
void ReplaceFirstOutside(std::string& text, std::vector<Range>& directives, const Replacement& r) {
  std::size_t from = 0;
  std::size_t range = 0;
  while (true) {
    const std::size_t at = FindBlankPair(text, r.pattern, from);
    if (at == std::string::npos) return;
    while (range < directives.size() && directives[range].end <= at) ++range;
    if (range < directives.size() && directives[range].begin <= at) {
      from = directives[range].end;
      continue;
    }
    text.replace(at, r.pattern.size(), r.by);
    for (std::size_t i = range; i < directives.size(); ++i) {
      directives[i].begin = directives[i].begin - r.pattern.size() + r.by.size();
      directives[i].end = directives[i].end - r.pattern.size() + r.by.size();
    }
    return;
  }
}

}  // namespace

std::string ArduinoCompressCode(std::string_view code) {
  std::string result;
  result.reserve(code.size());
  bool inString = false;
  bool lastWasSpace = false;
  // Whether the line's first character other than blanks is still to come,
  // and whether the current line is a preprocessor directive.
  bool atLineStart = true;
  bool inDirective = false;
  std::vector<Range> directives;

  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (inString && c != '"') {
      // The text up to its closing quote, as it stands.
      const std::size_t end = std::min(code.find('"', i), code.size());
      result.append(code, i, end - i);
      i = end - 1;
      continue;
    }
    if (!inString && IsOrdinary(c)) {
      std::size_t end = i + 1;
      while (end < code.size() && IsOrdinary(code[end])) ++end;
      result.append(code, i, end - i);
      i = end - 1;
      atLineStart = false;
      lastWasSpace = false;
      continue;
    }
    if (c == '"') {
      result += c;
      lastWasSpace = false;
      inString = !inString;
      atLineStart = false;
      continue;
    }
    if (inString) {
      result += c;
      continue;
    }
    if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
      // Up to, not including, the line break, which comes next.
      while (i + 1 < code.size() && code[i + 1] != '\r' && code[i + 1] != '\n') ++i;
      atLineStart = false;
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (inDirective) {
        // A directive ends with its line, unless a backslash continues it;
        // a continuation line keeps one blank before its first character.
        DropTrailingBlanks(result);
        inDirective = !result.empty() && result.back() == '\\';
        if (!inDirective) directives.back().end = result.size();
        result += kLineEnding;
        lastWasSpace = !inDirective;
        if (c == '\r' && i + 1 < code.size() && code[i + 1] == '\n') ++i;
      } else if (!lastWasSpace) {
        result += ' ';
        lastWasSpace = true;
      }
      atLineStart = !inDirective;
      continue;
    }
    if (IsBlank(c)) {
      if (!lastWasSpace) {
        result += ' ';
        lastWasSpace = true;
      }
      // The blanks that follow change nothing more.
      while (i + 1 < code.size() && IsBlank(code[i + 1])) ++i;
      continue;
    }
    if (atLineStart && c == '#') {
      // A directive starts a line of its own.
      DropTrailingBlanks(result);
      if (!result.empty() && !EndsWithLineBreak(result)) result += kLineEnding;
      inDirective = true;
      directives.push_back({result.size(), std::string::npos});
    }
    atLineStart = false;
    // In a directive a blank before "(" tells an object-like macro from a
    // function-like one, so directives keep their blanks.
    if (!inDirective && IsTightPunctuation(c)) DropTrailingBlanks(result);
    result += c;
    lastWasSpace = false;
  }
  if (inDirective) directives.back().end = result.size();

  for (const Replacement& r : kCleanUps) ReplaceFirstOutside(result, directives, r);
  TrimInPlace(result);
  return result;
}

std::string BuildArduinoInoExportCompressed(Document& doc) {
  return ArduinoCompressCode(
      ArduinoSketchOfDocument(doc, ArduinoCopyrightHeader(), SketchLines::Layout::AsGiven));
}

void ExportArduinoCompressedButton_Pressed(Document& doc) {
  const std::string sketch = BuildArduinoInoExportCompressed(doc);
  if (SaveArduinoInoText(doc, sketch, "Q7M_Ladder_Arduino_Compressed.ino") == SaveOutcome::Saved) {
    doc.Services().ShowMessage(std::string(kArduinoCompressedExportedMessage));
  }
}

void ExportArduinoCompressed(Document& doc) {
  SaveArduinoInoText(doc, BuildArduinoInoExportCompressed(doc), "ladder_export_compressed.ino");
}

}  // namespace q7m
