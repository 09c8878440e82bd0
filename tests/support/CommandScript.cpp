#include "support/CommandScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/Commands.h"
#include "canvas/HitTest.h"
#include "model/DecimalReader.h"
#include "model/LineEnding.h"
#include "model/TextUtil.h"

namespace q7m::testing {

namespace {

std::optional<Field> FieldNamed(std::string_view name) {
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    if (FieldName(field) == name) return field;
  }
  return std::nullopt;
}

// A whole number written as an optional "-" and digits.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
  return ReadDecimalInteger(text);
}

// A pixel position: a whole number that an int holds.
std::optional<int> Coordinate(std::string_view text) {
  const std::optional<std::int64_t> n = WholeNumber(text);
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*n);
}

// Splits "word rest": the word up to the first blank, the rest after it.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {line, {}};
  return {line.substr(0, blank), line.substr(blank + 1)};
}

std::string Quoted(std::string_view text) { return "\"" + OneLine(text) + "\""; }

}  // namespace

std::string OneLine(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::optional<ScriptError> RunCommandScript(Document& document, FakeServices& window,
                                            std::string_view script) {
  std::size_t lineNumber = 0;
  for (std::string_view line : SplitLines(script)) {
    ++lineNumber;
    const auto fail = [&](std::string message) {
      return ScriptError{lineNumber, std::move(message)};
    };
    if (Trim(line).empty() || Trim(line).front() == '#') continue;
    const auto [step, rest] = FirstWord(line);

    if (step == "press") {
      const NamedCommand* command = FindCommand(Trim(rest));
      if (command == nullptr) return fail("no button named \"" + std::string(Trim(rest)) + "\"");
      command->run(document);
    } else if (step == "type") {
      const auto [name, text] = FirstWord(rest);
      const std::optional<Field> field = FieldNamed(name);
      if (!field) return fail("no field named \"" + std::string(name) + "\"");
      window.SetFieldText(*field, std::string(text));
    } else if (step == "click") {
      const auto [xText, yText] = FirstWord(Trim(rest));
      const std::optional<int> x = Coordinate(xText);
      const std::optional<int> y = Coordinate(Trim(yText));
      if (!x || !y) return fail("click needs two whole numbers X Y");
      LadderCanvas_MouseDown(document, *x, *y);
    } else if (step == "select-rung") {
      return fail("rung selection is not available yet");
    } else if (step == "answer") {
      const std::string_view answer = Trim(rest);
      if (answer.empty()) return fail("answer needs a path or \"cancel\"");
      if (answer == "cancel") {
        window.AnswerNextDialog(std::nullopt);
      } else {
        window.AnswerNextDialog(std::string(answer));
      }
    } else {
      return fail("unknown step \"" + std::string(step) + "\"");
    }
  }
  return std::nullopt;
}

std::string DescribeEditorState(const Document& document, const FakeServices& window) {
  std::string text;
  const auto line = [&](std::string_view item, std::string_view value) {
    text += item;
    text += ' ';
    text += value;
    text += kLineEnding;
  };
  for (std::size_t i = 0; i < document.Rungs.size(); ++i) {
    const std::string number = IntToText(static_cast<std::int64_t>(i) + 1);
    line("rung " + number, Quoted(document.Rungs[i]));
    line("comment " + number,
         Quoted(i < document.RungComments.size() ? document.RungComments[i] : std::string()));
  }
  line("CurrentRungIndex", IntToText(document.CurrentRungIndex));
  line("SelectedIndex", IntToText(document.SelectedIndex));
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    line(FieldName(field), Quoted(window.FieldText(field)));
  }
  for (const std::string& message : window.messages) line("message", Quoted(message));
  return text;
}

}  // namespace q7m::testing
