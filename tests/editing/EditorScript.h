#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "model/Document.h"
#include "support/FakeServices.h"

namespace q7m::testing {

// The editor as it stands after opening: the default first rung, or a
// project loaded from its text.
class Editor {
 public:
  // nullptr keeps the default first rung.
  explicit Editor(const char* project = nullptr);
  Editor(const Editor&) = delete;
  Editor& operator=(const Editor&) = delete;

  // Runs the script; a step that cannot run fails the test.
  void Run(std::string_view script);
  // Runs the command of one button.
  void Press(std::string_view button);
  std::string State() const;

  FakeServices window;
  Document document{window};
};

// One command script and the state it leaves. The expected state is told as
// its changes: lines in the form of the state text ("SelectedIndex 2",
// "LabelField \"timer0\"") that replace the starting state's line of the
// same item, and "message" lines, which follow the messages shown before.
// Every line not named must stay exactly as it was.
struct ScriptCase {
  const char* name;
  const char* project;  // the project to start from; nullptr: the default first rung
  const char* script;
  const char* changes;
  int endings;  // how often the common ending runs (rung list refreshes)
};

void PrintTo(const ScriptCase& c, std::ostream* out);
// The test name of a case: its name.
std::string ScriptCaseName(const ::testing::TestParamInfo<ScriptCase>& info);

// The state text with the changes applied.
std::string WithChanges(const std::string& state, std::string_view changes);

// Starts the case's editor, runs the script and checks the whole state and
// the number of common endings.
void CheckScriptCase(const ScriptCase& c);
// Checks a run of the case: the state before and after it, and how often the
// rung list was rebuilt and the canvas redraw asked for.
void CheckScriptResult(const ScriptCase& c, const std::string& before, const std::string& after, int refreshes,
                       int redraws);

// A project of one rung with the rung text and no comment.
std::string OneRungProject(std::string_view rungText);

}  // namespace q7m::testing

// The default first rung as its rung text.
#define DEFAULT_RUNG "NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;COIL|motorRelay|15|2|OUT|1000|0"
