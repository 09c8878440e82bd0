#include "codegen/arduino/ArduinoLines.h"

#include <algorithm>

#include "codegen/c/GeneratorText.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// Walks the line as C reads it and calls code(i) for each character that is
// code; returns the position where a "//" comment starts (the line's length
// when there is none). Inside a double-quoted text a backslash escapes the
// next character.
template <typename CodeChar>
std::size_t WalkCode(std::string_view line, CodeChar code) {
  bool inText = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inText) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
    } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
      return i;
    } else {
      code(i);
    }
  }
  return line.size();
}

std::string Rebuilt(std::initializer_list<std::string_view> pieces) {
  std::string line = Indent(1);
  for (std::string_view piece : pieces) line += piece;
  return line;
}

}  // namespace

std::string StatementArgument(std::string_view testLine, std::size_t headLength, bool keepParentheses) {
  std::string rest = ReplaceAll(testLine.substr(headLength), ");", "");
  if (!keepParentheses) rest = ReplaceAll(rest, ")", "");
  return TrimCopy(rest);
}

CodeBraces CountCodeBraces(std::string_view line) {
  CodeBraces braces;
  if (line.find('"') == std::string_view::npos && line.find('/') == std::string_view::npos) {
    // Without texts and comments every brace is code.
    braces.openings = std::ranges::count(line, '{');
    braces.closings = std::ranges::count(line, '}');
    return braces;
  }
  WalkCode(line, [&](std::size_t i) {
    if (line[i] == '{') ++braces.openings;
    if (line[i] == '}') ++braces.closings;
  });
  return braces;
}

std::string CodeOfLine(std::string_view line) {
  std::string code(line.size(), ' ');
  const std::size_t end = WalkCode(line, [&](std::size_t i) { code[i] = line[i]; });
  code.resize(end);
  return code;
}

std::string ArduinoRemoveStringSigils(std::string_view line) {
  if (line.find('$') == std::string_view::npos) return std::string(line);
  std::string out;
  out.reserve(line.size());
  bool inText = false;
  for (const char c : line) {
    if (c == '"') inText = !inText;
    if (c == '$' && !inText) continue;
    out += c;
  }
  return out;
}

ArduinoTranslation ArduinoTranslateLine(std::string_view line) {
  std::string working = ArduinoRemoveStringSigils(line);
  // Every statement that the translation changes holds an opening
  // parenthesis; any other line passes on as it stands.
  if (working.find('(') == std::string::npos) return {std::move(working), ""};
  // Every test looks at the line as it came, and rebuilt lines are cut from
  // it; the replacements below reach only a working line that is returned.
  const std::string test = TrimCopy(working);
  working = ReplaceAllIgnoreCase(working, "get_ticks(1)", "millis()");
  if (StartsWithIgnoreCase(test, "wait(")) {
    return {Rebuilt({"delay((unsigned long)(", StatementArgument(test, 5, false), "));"}), ""};
  }
  if (ContainsIgnoreCase(test, "get_input(")) working = ReplaceAllIgnoreCase(working, "get_input(", "digitalRead(");
  if (StartsWithIgnoreCase(test, "set_high(")) {
    return {Rebuilt({"digitalWrite(", StatementArgument(test, 9, false), ", HIGH);"}), ""};
  }
  if (StartsWithIgnoreCase(test, "set_low(")) {
    return {Rebuilt({"digitalWrite(", StatementArgument(test, 8, false), ", LOW);"}), ""};
  }
  if (ContainsIgnoreCase(test, "read_cal_adc(")) {
    working = ReplaceAllIgnoreCase(working, "read_cal_adc(", "analogRead(");
  }
  if (StartsWithIgnoreCase(test, "printf(")) {
    return {Rebuilt({"Serial.println(", StatementArgument(test, 7, true), ");"}), ""};
  }
  if (StartsWithIgnoreCase(test, "print(")) {
    return {Rebuilt({"Serial.println(", StatementArgument(test, 6, true), ");"}), ""};
  }
  if (ContainsIgnoreCase(test, "call function(")) {
    const std::size_t first = test.find('"');
    const std::size_t last = test.rfind('"');
    if (first != std::string::npos && first < last) {
      std::string name = CleanName(std::string_view(test).substr(first + 1, last - first - 1));
      std::string call = Rebuilt({name, "();"});
      return {std::move(call), std::move(name)};
    }
  }
  return {std::move(working), ""};
}

std::string ArduinoLineFromQ7M(std::string_view line) { return ArduinoTranslateLine(line).line; }

}  // namespace q7m
