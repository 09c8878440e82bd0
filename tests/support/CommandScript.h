#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Document.h"
#include "support/FakeServices.h"

// Command scripts: the editor driven step by step, without a window, as a
// user would drive it.
//
//   press NAME        runs the command of the button NAME ("AddTONButton")
//   type FIELD TEXT   sets the text of an editor field ("LabelField"); TEXT
//                     is the rest of the line after one blank, kept as it is
//   click X Y         a mouse-down on the canvas at (X, Y)
//   select-rung N     selects row N of the rung list, counted from 1
//   answer PATH       the answer to the next file or folder dialog
//   answer cancel     the next file or folder dialog is cancelled
//
// Blank lines and lines starting with "#" are skipped.
namespace q7m::testing {

struct ScriptError {
  std::size_t line = 0;  // 1-based
  std::string message;
};

// What the steps do. The core runs them on its handlers; a window can run
// them as clicks and key presses on its widgets.
class ScriptDriver {
 public:
  virtual ~ScriptDriver() = default;
  // False when there is no button of that name.
  virtual bool Press(std::string_view button) = 0;
  virtual void Type(Field field, const std::string& text) = 0;
  virtual void Click(int x, int y) = 0;
  // Selects row (counted from 0) of the rung list; -1 selects none.
  virtual void SelectRow(std::int64_t row) = 0;
  // Nothing answers "cancel".
  virtual void Answer(std::optional<std::string> path) = 0;
};

// Runs the steps on the core's own handlers against the fake window.
class CoreDriver : public ScriptDriver {
 public:
  CoreDriver(Document& document, FakeServices& window) : document_(document), window_(window) {}

  bool Press(std::string_view button) override;
  void Type(Field field, const std::string& text) override;
  void Click(int x, int y) override;
  void SelectRow(std::int64_t row) override;
  void Answer(std::optional<std::string> path) override;

 private:
  Document& document_;
  FakeServices& window_;
};

// Runs the steps in order; stops at the first step it cannot run.
std::optional<ScriptError> RunCommandScript(ScriptDriver& driver, std::string_view script);

// Runs the steps on the core's handlers against the fake window.
std::optional<ScriptError> RunCommandScript(Document& document, FakeServices& window, std::string_view script);

// The editor's state, one item a line: every rung's text and comment,
// CurrentRungIndex, SelectedIndex, the seven field texts and every message
// shown so far, in order. Texts stand in double quotes, as they are.
std::string DescribeEditorState(const Document& document, const FakeServices& window);
// The same for any window, with the messages it showed.
std::string DescribeEditorState(const Document& document, const WindowServices& window,
                                const std::vector<std::string>& messages);

// The text on one line: each line break becomes the two characters "\\n".
std::string OneLine(std::string_view text);

}  // namespace q7m::testing
