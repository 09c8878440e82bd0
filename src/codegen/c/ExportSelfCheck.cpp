/*
 * Checks a program line by line. Each line is reduced to its code part and tested for a quote left
 * open and for if, while or else lines without a brace. Its braces are then counted into a depth
 * that runs across the whole text. Findings gather in the order found and are joined with line
 * endings at the end, followed by a count of any braces left open.
 */
#include "codegen/c/ExportSelfCheck.h"

#include <cstdint>
#include <vector>

#include "model/LineEnding.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// The second and later bytes of a UTF-8 character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bounds test keeps a lone "/" at the end of the line from reading past it.
bool StartsComment(std::string_view line, std::size_t i) {
  return line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/';
}

void AddFinding(std::vector<std::string>& findings, std::size_t lineNumber, std::string_view what) {
  findings.push_back("Line " + IntToText(static_cast<std::int64_t>(lineNumber)) + ": " + std::string(what));
}

}  // namespace

std::string StripStringsAndComments(std::string_view line) {
  std::string code;
  code.reserve(line.size());
  bool inLiteral = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A "//" inside a literal is text, not a comment start.
    if (!inLiteral && StartsComment(line, i)) break;
    if (c == '"') {
      inLiteral = !inLiteral;
      code += ' ';
    } else if (inLiteral) {
      // One blank per character, not per byte.
      if (!IsContinuationByte(c)) code += ' ';
    } else {
      code += c;
    }
  }
  return code;
}

bool LineHasBalancedQuotes(std::string_view line) {
  bool inLiteral = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Reaching a comment outside a literal means every quote before it was closed.
    if (!inLiteral && StartsComment(line, i)) return true;
    if (line[i] == '"') inLiteral = !inLiteral;
  }
  return !inLiteral;
}

std::string ValidateQ7MCExport(std::string_view text) {
  std::vector<std::string> findings;
  std::int64_t depth = 0;
  // A text that ends with a line break has one more, empty line, which can
  // give no finding; SplitLines leaves it out.
  const std::vector<std::string_view> lines = SplitLines(text);
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::size_t lineNumber = index + 1;
    const std::string_view line = lines[index];
    const std::string code = StripStringsAndComments(line);
    const std::string_view trimmed = Trim(code);

    // Tests the raw line, because the stripped code has no quotes left.
    if (!LineHasBalancedQuotes(line)) AddFinding(findings, lineNumber, "string quote is not closed.");
    if (!trimmed.empty()) {
      const bool hasBrace = trimmed.find('{') != std::string_view::npos;
      // Matches only when the trimmed code starts exactly with "if(", in any letter case.
      if (StartsWithIgnoreCase(trimmed, "if(") && !hasBrace) {
        AddFinding(findings, lineNumber, "if statement must use { } on the same line.");
      }
      if (StartsWithIgnoreCase(trimmed, "while(") && !hasBrace) {
        AddFinding(findings, lineNumber, "while statement must use { } on the same line.");
      }
      // "}else{" passes because its brace is on the same line, while a bare "else" line is
      // reported.
      if (ContainsIgnoreCase(trimmed, "else") && !hasBrace) {
        AddFinding(findings, lineNumber, "else statement must use { }.");
      }
    }
    // Braces in literals and comments were blanked, so only code braces count.
    for (const char c : code) {
      if (c == '{') {
        ++depth;
      } else if (c == '}') {
        --depth;
        // The depth resets to zero, so "}" followed by "{" gives one finding here and one open
        // brace at the end.
        if (depth < 0) {
          AddFinding(findings, lineNumber, "closing } appears before a matching opening {.");
          depth = 0;
        }
      }
    }
  }
  if (depth != 0) {
    // For example, two "{" never closed give "Export ended with 2 unmatched opening { brace(s)."
    findings.push_back("Export ended with " + IntToText(depth) + " unmatched opening { brace(s).");
  }

  // The result is the empty text when there are no findings.
  std::string result;
  for (const std::string& finding : findings) {
    result += finding;
    result += kLineEnding;
  }
  return result;
}

}  // namespace q7m
