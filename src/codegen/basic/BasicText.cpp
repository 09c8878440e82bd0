#include "codegen/basic/BasicText.h"

#include <algorithm>

#include "codegen/c/GeneratorText.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

std::string BASLine(std::int64_t level, std::string_view text) {
  std::string line;
  AppendLine(line, level, {text});
  return line;
}

std::string BASStringLiteral(std::string_view text) {
  std::string literal(1, '"');
  literal += EscapeQ7MString(text);
  literal += '"';
  return literal;
}

std::string BASPrintStringExpression(std::string_view text) {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return BASStringLiteral("Q7M Ladder Print");
  if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"') {
    return std::string(trimmed);
  }
  if (trimmed.front() == '$' || trimmed.back() == '$') return CleanBASStringName(trimmed);
  return BASStringLiteral(trimmed);
}

std::string CleanBASStringName(std::string_view label) {
  // The sigils go after the tag name is made, so a label "$1x" keeps its
  // leading digit without the "tag_" prefix.
  std::string name = CleanName(label);
  name.erase(std::remove(name.begin(), name.end(), '$'), name.end());
  if (name.empty() || EqualsIgnoreCase(name, "unnamed")) name = "str";
  name += '$';
  return name;
}

}  // namespace q7m
