#include "codegen/c/CompactedC.h"

#include "model/TextUtil.h"

namespace q7m {

namespace {

// The compaction's white space: blank, TAB, LF and CR; every other character
// stays.
bool IsCompactionSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsNameCharText(std::string_view character) { return character.size() == 1 && IsNameChar(character[0]); }

}  // namespace

bool NeedsSpace(std::string_view left, std::string_view right) { return IsNameCharText(left) && IsNameCharText(right); }

std::string ObfuscateQ7MC(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  bool inLiteral = false;
  bool pendingBlank = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (!inLiteral && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      // The comment ends before its line break, which then counts as white
      // space.
      while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
      pendingBlank = true;
      continue;
    }
    if (c == '"') {
      result += c;
      pendingBlank = false;
      inLiteral = !inLiteral;
    } else if (inLiteral) {
      result += c;
    } else if (IsCompactionSpace(c)) {
      pendingBlank = true;
    } else {
      const std::string_view last =
          result.empty() ? std::string_view() : std::string_view(result).substr(result.size() - 1);
      if (pendingBlank && NeedsSpace(last, std::string_view(&text[i], 1))) result += ' ';
      result += c;
      pendingBlank = false;
    }
    ++i;
  }
  return result;
}

}  // namespace q7m
