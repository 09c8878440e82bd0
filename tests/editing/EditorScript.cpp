/*
 * Builds an Editor from a Document wired to FakeServices and optionally loaded from project text,
 * runs scripts or single button commands on it, and renders its state as text. An expected state
 * is made by patching the starting state text with a case's change lines. CheckScriptCase zeroes
 * the window counters after construction, runs the script, then compares the state text and the
 * counters.
 */
#include "editing/EditorScript.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "app/Commands.h"
#include "model/TextUtil.h"
#include "support/CommandScript.h"

namespace q7m::testing {

namespace {

// "rung 1 \"...\"" gives {"rung 1", "\"...\""}; "SelectedIndex 2" gives
// {"SelectedIndex", "2"}.
std::pair<std::string, std::string> ItemOf(std::string_view line) {
  // A quoted value may hold spaces, so the split is at the first space before a quote, else at the
  // last space: `LabelField " start "` splits at 10 into `LabelField` and `" start "`.
  std::size_t split = line.find(" \"");
  if (split == std::string_view::npos) split = line.rfind(' ');
  // A line with no space becomes a key with an empty value.
  if (split == std::string_view::npos) return {std::string(line), ""};
  return {std::string(line.substr(0, split)), std::string(line.substr(split + 1))};
}

}  // namespace

Editor::Editor(const char* project) {
  window.Attach(document);
  document.InitRung();
  // A null project skips loading and keeps the rung that InitRung set up.
  if (project != nullptr) document.LoadProjectText(project);
}

void Editor::Run(std::string_view script) {
  const std::optional<ScriptError> error = RunCommandScript(document, window, script);
  // ADD_FAILURE is non-fatal, so the state and counter checks still run after a failing script
  // line.
  if (error) ADD_FAILURE() << "script line " << error->line << ": " << error->message;
}

void Editor::Press(std::string_view button) {
  const NamedCommand* command = FindCommand(button);
  // ASSERT_NE returns from Press on an unknown button, so no command runs.
  ASSERT_NE(command, nullptr) << button;
  command->run(document);
}

std::string Editor::State() const { return DescribeEditorState(document, window); }

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

std::string ScriptCaseName(const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.name; }

std::string WithChanges(const std::string& state, std::string_view changes) {
  std::vector<std::pair<std::string, std::string>> items;
  for (std::string_view line : SplitLines(state)) items.push_back(ItemOf(line));
  // Only items of the starting state may be replaced; message lines appended below lie past this
  // bound and are never matched.
  std::size_t messagesEnd = items.size();
  for (std::string_view line : SplitLines(changes)) {
    // Trim drops the indentation of raw-string change lines, such as `      SelectedIndex 3`.
    if (Trim(line).empty()) continue;
    auto item = ItemOf(Trim(line));
    if (item.first == "message") {
      items.push_back(std::move(item));
      continue;
    }
    bool found = false;
    // Only the first item with that key is replaced; a key not found fails the test and its line
    // is dropped.
    for (std::size_t i = 0; i < messagesEnd && !found; ++i) {
      if (items[i].first == item.first) {
        items[i].second = item.second;
        found = true;
      }
    }
    if (!found) ADD_FAILURE() << "the state has no item \"" << item.first << "\"";
  }
  std::string text;
  // A key with an empty value is written with a trailing space.
  for (const auto& [key, value] : items) text += key + " " + value + "\n";
  return text;
}

void CheckScriptCase(const ScriptCase& c) {
  Editor editor(c.project);
  const std::string before = editor.State();
  // Refreshes and redraws caused by construction and loading are not counted.
  editor.window.refreshes = 0;
  editor.window.redrawRequests = 0;
  editor.Run(c.script);
  CheckScriptResult(c, before, editor.State(), editor.window.refreshes, editor.window.redrawRequests);
}

void CheckScriptResult(const ScriptCase& c, const std::string& before, const std::string& after, int refreshes,
                       int redraws) {
  EXPECT_EQ(NormalizeLineBreaks(after), NormalizeLineBreaks(WithChanges(before, c.changes)));
  // Must match exactly, so a refused command expects 0.
  EXPECT_EQ(refreshes, c.endings);
  // Each common ending asks for one redraw; clicks and rung changes ask too.
  if (!ContainsIgnoreCase(c.script, "click") && !ContainsIgnoreCase(c.script, "select-rung")) {
    EXPECT_EQ(redraws, c.endings);
  }
}

// Gives `RUNG 1\n<rungText>\n\n`, the same form as the inline projects of the cases.
std::string OneRungProject(std::string_view rungText) { return "RUNG 1\n" + std::string(rungText) + "\n\n"; }

}  // namespace q7m::testing
