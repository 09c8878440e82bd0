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
  const std::size_t firstBrace = std::min(line.find('{'), line.find('}'));
  if (firstBrace == std::string_view::npos) return braces;
  if (line.find('"') == std::string_view::npos && line.find('/') == std::string_view::npos) {
    // Without texts and comments every brace is code; none stands before
    // the first.
    for (const char c : line.substr(firstBrace)) {
      braces.openings += c == '{';
      braces.closings += c == '}';
    }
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

SigilFreeLine RemoveSigilsCountingBraces(std::string_view line, std::string_view trimmed, std::string& buffer) {
  // White space is never a brace, and the walk over the code passes it by
  // unchanged: the trimmed text has the braces of the whole line.
  if (trimmed.find('$') == std::string_view::npos) return {line, trimmed, CountCodeBraces(trimmed)};
  buffer = ArduinoRemoveStringSigils(line);
  const std::string_view sigilFreeTrimmed = Trim(buffer);
  return {buffer, sigilFreeTrimmed, CountCodeBraces(sigilFreeTrimmed)};
}

CallsInLine FindCalls(std::string_view line) {
  CallsInLine calls;
  for (std::size_t p = line.find('('); p != std::string_view::npos; p = line.find('(', p + 1)) {
    if (p == 0) continue;
    const std::string_view head = line.substr(0, p + 1);
    // Each name ends in a letter of its own; the letter case is ignored.
    switch (line[p - 1] | 0x20) {
      case 's':
        if (EndsWithIgnoreCase(head, "get_ticks(")) {
          calls.ticks = true;
          if (line.substr(p + 1, 2) == "1)") calls.ticksOfOne = true;
        }
        break;
      case 't':
        if (EndsWithIgnoreCase(head, "get_input(")) calls.input = true;
        break;
      case 'c':
        if (EndsWithIgnoreCase(head, "read_cal_adc(")) calls.analog = true;
        break;
      case 'n':
        if (EndsWithIgnoreCase(head, "call function(")) calls.function = true;
        break;
      default:
        break;
    }
  }
  return calls;
}

std::optional<ArduinoTranslation> TranslateSigilFreeLine(std::string_view line, std::string_view trimmed,
                                                         const CallsInLine& calls) {
  // Every test looks at the line as it came, and rebuilt lines are cut from
  // it; the replacements below reach only a working line that is returned.
  const std::string_view test = trimmed;
  if (test.empty()) return std::nullopt;
  // The first letter, in either case, rules out most lines at once.
  const char first = static_cast<char>(test.front() | 0x20);
  const bool statement = (first == 'w' && StartsWithIgnoreCase(test, "wait(")) ||
                         (first == 's' && StartsWithIgnoreCase(test, "set_")) ||
                         (first == 'p' && StartsWithIgnoreCase(test, "print"));
  if (!statement && !calls.ticksOfOne && !calls.input && !calls.analog && !calls.function) {
    return std::nullopt;
  }
  std::string working(line);
  if (calls.ticksOfOne) working = ReplaceAllIgnoreCase(working, "get_ticks(1)", "millis()");
  if (StartsWithIgnoreCase(test, "wait(")) {
    return ArduinoTranslation{Rebuilt({"delay((unsigned long)(", StatementArgument(test, 5, false), "));"}), ""};
  }
  if (calls.input) working = ReplaceAllIgnoreCase(working, "get_input(", "digitalRead(");
  if (StartsWithIgnoreCase(test, "set_high(")) {
    return ArduinoTranslation{Rebuilt({"digitalWrite(", StatementArgument(test, 9, false), ", HIGH);"}), ""};
  }
  if (StartsWithIgnoreCase(test, "set_low(")) {
    return ArduinoTranslation{Rebuilt({"digitalWrite(", StatementArgument(test, 8, false), ", LOW);"}), ""};
  }
  if (calls.analog) working = ReplaceAllIgnoreCase(working, "read_cal_adc(", "analogRead(");
  if (StartsWithIgnoreCase(test, "printf(")) {
    return ArduinoTranslation{Rebuilt({"Serial.println(", StatementArgument(test, 7, true), ");"}), ""};
  }
  if (StartsWithIgnoreCase(test, "print(")) {
    return ArduinoTranslation{Rebuilt({"Serial.println(", StatementArgument(test, 6, true), ");"}), ""};
  }
  if (calls.function) {
    const std::size_t first = test.find('"');
    const std::size_t last = test.rfind('"');
    if (first != std::string::npos && first < last) {
      std::string name = CleanName(test.substr(first + 1, last - first - 1));
      std::string call = Rebuilt({name, "();"});
      return ArduinoTranslation{std::move(call), std::move(name)};
    }
  }
  return ArduinoTranslation{std::move(working), ""};
}

ArduinoTranslation ArduinoTranslateLine(std::string_view line) {
  std::string buffer;
  const SigilFreeLine sigilFree = RemoveSigilsCountingBraces(line, Trim(line), buffer);
  std::optional<ArduinoTranslation> translated =
      TranslateSigilFreeLine(sigilFree.text, sigilFree.trimmed, FindCalls(sigilFree.text));
  if (translated) return std::move(*translated);
  return {std::string(sigilFree.text), ""};
}

std::string ArduinoLineFromQ7M(std::string_view line) { return ArduinoTranslateLine(line).line; }

}  // namespace q7m
