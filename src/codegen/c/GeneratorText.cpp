#include "codegen/c/GeneratorText.h"

#include <optional>

#include "model/DecimalReader.h"
#include "model/FileIO.h"
#include "model/LineEnding.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

std::string Indent(std::int64_t level) {
  if (level <= 0) return {};
  return std::string(static_cast<std::size_t>(level) * 4, ' ');
}

std::string EscapeQ7MString(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c == '"') {
      escaped += "\\\"";
    } else {
      escaped += c;
    }
  }
  // A CR LF pair is one line break on every host.
  return LineBreaksToBlanks(escaped);
}

std::string IncludedQ7MFileText(std::string_view path) {
  const std::string_view trimmed = Trim(path);
  if (trimmed.empty()) return {};
  std::optional<std::string> content = ReadFileBytes(std::string(trimmed));
  return content ? std::move(*content) : std::string();
}

std::string CleanStringName(std::string_view label) {
  std::string name = CleanName(label);
  // Put in as one character: GCC 12 warns wrongly (-Wrestrict) about a one-letter text put in front.
  if (name.front() != '$') name.insert(name.begin(), '$');
  return name;
}

void AppendLine(std::string& code, std::int64_t level, std::initializer_list<std::string_view> pieces) {
  if (level > 0) code.append(static_cast<std::size_t>(level) * 4, ' ');
  for (const std::string_view piece : pieces) code += piece;
  code += kLineEnding;
}

void AppendEmptyLine(std::string& code) { code += kLineEnding; }

void AppendIncludedText(std::string& code, std::string_view fileText, std::int64_t commentLevel,
                        std::string_view emptyComment) {
  // A UTF-8 signature tells the file's encoding; inside the program it would
  // be a stray character.
  fileText = StripByteOrderMark(fileText);
  if (Trim(fileText).empty()) {
    AppendLine(code, commentLevel, {emptyComment});
    return;
  }
  code += NormalizeLineBreaks(fileText);
  code += kLineEnding;
}

bool IsScanVariable(std::string_view name, std::span<const ScanVariable> scanVariables) {
  for (const ScanVariable& v : scanVariables) {
    if (EqualsIgnoreCase(name, v.name)) return true;
  }
  return false;
}

std::string ValueOr(std::string_view value, std::string_view fallback) {
  const std::string_view trimmed = Trim(value);
  return std::string(trimmed.empty() ? fallback : trimmed);
}

std::string SequencerStepCount(std::string_view presetMS) {
  const std::string_view trimmed = Trim(presetMS);
  if (trimmed.empty()) return "4";
  // The number is read only to enforce the minimum; any other count keeps
  // its text exactly as typed.
  if (ReadDecimal(trimmed) < 2.0) return "2";
  return std::string(trimmed);
}

}  // namespace q7m
