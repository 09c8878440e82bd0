#include "codegen/arduino/CompressedSketch.h"

#include <algorithm>
#include <array>
#include <vector>

#include "codegen/arduino/ArduinoExport.h"
#include "codegen/arduino/ArduinoSketch.h"
#include "model/Document.h"
#include "model/LineEnding.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// Characters that no blank may stand before.
bool IsTightPunctuation(char c) { return c == '{' || c == '}' || c == ';' || c == '(' || c == ')' || c == ','; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Characters that are copied as they stand wherever they come after the
// first of a stretch of code: all but white space, the quote and the slash.
bool ContinuesStretch(char c) { return !IsBlank(c) && c != '\r' && c != '\n' && c != '"' && c != '/'; }

// Applied in this order, each to the first occurrence of its pattern only
// (in the whole text, double-quoted texts and block comments included): the
// pattern loses its blank.
constexpr std::array<std::string_view, 12> kCleanUps = {
    " {", "{ ", " }", "} ", " ;", "; ", " (", "( ", " )", ") ", " ,", ", ",
};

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

// The position of the blank that each clean-up takes away, in order; a
// pattern with no occurrence takes none. A pattern never holds a line break,
// so it lies either wholly inside a directive range or outside.
//
// Taking a blank away ends the occurrences that share it, and the only ones
// it makes are of the clean-up that took it: the clean-ups are therefore all
// found in the text as it stands, each at the first occurrence of its
// pattern whose blank no earlier clean-up takes.
std::vector<std::size_t> BlanksCleanedUp(const std::string& text, const std::vector<Range>& directives) {
  std::vector<std::size_t> taken;
  for (const std::string_view pattern : kCleanUps) {
    const std::size_t blankOffset = pattern.front() == ' ' ? 0 : 1;
    std::size_t range = 0;
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + 1)) {
      while (range < directives.size() && directives[range].end <= at) ++range;
      if (range < directives.size() && directives[range].begin <= at) {
        at = directives[range].end - 1;
        continue;
      }
      if (std::find(taken.begin(), taken.end(), at + blankOffset) != taken.end()) continue;
      taken.push_back(at + blankOffset);
      break;
    }
  }
  return taken;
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
    if (c == '"') {
      result += c;
      lastWasSpace = false;
      inString = !inString;
      atLineStart = false;
      continue;
    }
    if (inString) {
      // The text up to its closing quote, as it stands.
      const std::size_t quote = std::min(code.find('"', i), code.size());
      result += code.substr(i, quote - i);
      i = quote - 1;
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
    // The stretch of code that this character starts goes as it stands.
    std::size_t end = i + 1;
    while (end < code.size() && ContinuesStretch(code[end])) ++end;
    result += code.substr(i, end - i);
    i = end - 1;
    lastWasSpace = false;
  }
  if (inDirective) directives.back().end = result.size();

  std::vector<std::size_t> blanks = BlanksCleanedUp(result, directives);
  std::sort(blanks.rbegin(), blanks.rend());
  for (const std::size_t blank : blanks) result.erase(blank, 1);
  TrimInPlace(result);
  return result;
}

std::string BuildArduinoInoExportCompressed(Document& doc) {
  return ArduinoCompressCode(ArduinoCopyrightHeader() + ArduinoProjectText(doc));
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
