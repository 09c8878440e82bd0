/*
 * Runs text command scripts against the editor and renders its state as text for tests to compare.
 * RunCommandScript reads the script line by line, parses each step, and hands it to a
 * ScriptDriver; it stops at the first line it cannot run and reports that line's 1-based number.
 * CoreDriver carries out each step by calling the core's handlers and the fake window directly.
 * DescribeEditorState writes the document and the window fields one item per line, and OneLine and
 * Quoted keep every item on a single line.
 */
#include "support/CommandScript.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/Commands.h"
#include "app/RungCommands.h"
#include "canvas/HitTest.h"
#include "model/DecimalReader.h"
#include "model/LineEnding.h"
#include "model/TextUtil.h"

namespace q7m::testing {

namespace {

// Compares the name against every field index in enum order. An unknown name gives nullopt, which
// the "type" step reports as an error.
std::optional<Field> FieldNamed(std::string_view name) {
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    if (FieldName(field) == name) return field;
  }
  return std::nullopt;
}

// A whole number written as an optional "-" and digits.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  // Only one leading '-' is stripped. Empty text, a lone "-" and "--5" are all rejected, and the
  // full text, sign included, is what gets read.
  const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
  return ReadDecimalInteger(text);
}

// A pixel position: a whole number that an int holds.
std::optional<int> Coordinate(std::string_view text) {
  const std::optional<std::int64_t> n = WholeNumber(text);
  // A value can fit in int64 and still be rejected here: "3000000000" is a whole number but lies
  // outside int's range.
  if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*n);
}

// Splits "word rest": the word up to the first blank, the rest after it.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view line) {
  // Only the first blank splits the line. "LabelField  a b" gives "LabelField" and " a b", so the
  // extra blank stays in the typed text.
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return {line, {}};
  return {line.substr(0, blank), line.substr(blank + 1)};
}

// Line breaks are flattened, so each description item stays on one line. Quote characters inside
// the text are not escaped.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += OneLine(text);
  quoted += '"';
  return quoted;
}

}  // namespace

// CR LF counts as a single break, and a lone CR or LF is also a break. "a\r\nb\rc" becomes a,
// backslash, n, b, backslash, n, c.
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

std::optional<ScriptError> RunCommandScript(ScriptDriver& driver, std::string_view script) {
  std::size_t lineNumber = 0;
  // Every line is counted, skipped ones too, so an error names the line as it stands in the
  // script.
  for (std::string_view line : SplitLines(script)) {
    ++lineNumber;
    const auto fail = [&](std::string message) { return ScriptError{lineNumber, std::move(message)}; };
    // The '#' check runs on the trimmed line, so indented comment lines are also skipped.
    if (Trim(line).empty() || Trim(line).front() == '#') continue;
    const auto [step, rest] = FirstWord(line);

    if (step == "press") {
      if (!driver.Press(Trim(rest))) return fail("no button named \"" + std::string(Trim(rest)) + "\"");
    } else if (step == "type") {
      const auto [name, text] = FirstWord(rest);
      const std::optional<Field> field = FieldNamed(name);
      if (!field) return fail("no field named \"" + std::string(name) + "\"");
      // The text is passed on untrimmed, so trailing blanks reach the field.
      driver.Type(*field, std::string(text));
    } else if (step == "click") {
      // The Y part is trimmed again, so "click 10   20" still reads as 10 and 20.
      const auto [xText, yText] = FirstWord(Trim(rest));
      const std::optional<int> x = Coordinate(xText);
      const std::optional<int> y = Coordinate(Trim(yText));
      if (!x || !y) return fail("click needs two whole numbers X Y");
      driver.Click(*x, *y);
    } else if (step == "select-rung") {
      const std::optional<std::int64_t> row = WholeNumber(Trim(rest));
      if (!row) return fail("select-rung needs a row number N, counted from 1");
      // Row 0 and below select no row at all.
      driver.SelectRow(*row >= 1 ? *row - 1 : -1);
    } else if (step == "answer") {
      const std::string_view answer = Trim(rest);
      if (answer.empty()) return fail("answer needs a path or \"cancel\"");
      // Only the exact word "cancel" becomes nullopt; any other text is passed on as a path.
      driver.Answer(answer == "cancel" ? std::nullopt : std::optional<std::string>(answer));
    } else {
      return fail("unknown step \"" + std::string(step) + "\"");
    }
  }
  return std::nullopt;
}

bool CoreDriver::Press(std::string_view button) {
  // A null result means the button name is unknown. Returning false makes the script report it
  // instead of running anything.
  const NamedCommand* command = FindCommand(button);
  if (command == nullptr) return false;
  command->run(document_);
  return true;
}

void CoreDriver::Type(Field field, const std::string& text) { window_.SetFieldText(field, text); }

// The mouse-down goes straight to the canvas handler with the document, and no widget is involved.
void CoreDriver::Click(int x, int y) { LadderCanvas_MouseDown(document_, x, y); }

void CoreDriver::SelectRow(std::int64_t row) { RungList_SelectionChanged(document_, row); }

void CoreDriver::Answer(std::optional<std::string> path) { window_.AnswerNextDialog(std::move(path)); }

std::optional<ScriptError> RunCommandScript(Document& document, FakeServices& window, std::string_view script) {
  CoreDriver driver(document, window);
  return RunCommandScript(driver, script);
}

// Takes the messages from those the fake window recorded.
std::string DescribeEditorState(const Document& document, const FakeServices& window) {
  return DescribeEditorState(document, window, window.messages);
}

std::string DescribeEditorState(const Document& document, const WindowServices& window,
                                const std::vector<std::string>& messages) {
  std::string text;
  const auto line = [&](std::string_view item, std::string_view value) {
    text += item;
    text += ' ';
    text += value;
    text += kLineEnding;
  };
  for (std::size_t i = 0; i < document.Rungs.size(); ++i) {
    // Rungs are numbered from 1 in the description, to match the "select-rung" numbering.
    const std::string number = IntToText(static_cast<std::int64_t>(i) + 1);
    line("rung " + number, Quoted(document.Rungs[i]));
    // If RungComments is shorter than Rungs, the missing comments are shown as an empty quoted
    // text.
    line("comment " + number, Quoted(i < document.RungComments.size() ? document.RungComments[i] : std::string()));
  }
  line("CurrentRungIndex", IntToText(document.CurrentRungIndex));
  line("SelectedIndex", IntToText(document.SelectedIndex));
  // Every field is listed in enum order, so two descriptions line up item by item.
  for (int i = 0; i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    line(FieldName(field), Quoted(window.FieldText(field)));
  }
  for (const std::string& message : messages) line("message", Quoted(message));
  return text;
}

}  // namespace q7m::testing
