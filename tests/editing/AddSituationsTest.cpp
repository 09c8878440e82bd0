// Every add button pressed in each situation the add commands tell apart:
// nothing, a named contact, a contact without a name, a timer or the coil
// selected; the label and value fields blank or typed; the file dialog
// answered or cancelled. data/editing/add_situations.expected holds what each
// press did: the window calls in their order, then the rung and selection
// items of the state that changed.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Commands.h"
#include "editing/AddCommands.h"
#include "model/Document.h"
#include "model/FileIO.h"
#include "model/TextUtil.h"
#include "support/CommandScript.h"
#include "support/FakeServices.h"

namespace q7m::testing {
namespace {

const std::string kExpectedFile = std::string(Q7M_TEST_DATA_DIR) + "/editing/add_situations.expected";

// A named contact, a contact without a name, a timer and a coil; a second
// rung that no add may touch.
constexpr const char* kProject =
    "RUNG 1\nNO|start|2|0|OUT|1000|20;NO||3|1|OUT|1000|0;TON|delay||1|OUT|500|0;COIL|lamp|5|2|OUT|1000|0\n\n"
    "RUNG 2\nCOMMENT|second\nNC|b||0|OUT|1000|0\n\n";
constexpr const char* kChosenFile = "/b/lib.v2.bas";

struct Situation {
  const char* name;
  std::int64_t selected;  // an element of kProject's first rung, or -1
  const char* label;      // LabelField
  const char* value;      // TimerPresetField
  bool cancelsDialog;     // else a file dialog answers kChosenFile
};

// The pin and debounce fields always hold "7" and "33".
// clang-format off
const Situation kSituations[] = {
  {"NothingSelectedBlankFields", -1, "  ",      "  ",   false},
  {"NothingSelectedTypedFields", -1, " typed ", " 3 ",  false},
  {"NamedContactEmptyFields",     0, "",        "",     false},
  {"NamedContactTypedFields",     0, "typed",   "1",    false},
  {"UnnamedContactBlankFields",   1, "  ",      "",     false},
  {"UnnamedContactTypedFields",   1, "typed",   "2",    false},
  {"TimerTypedFields",            2, "typed",   "9",    false},
  {"CoilBlankFields",             3, "",        "  ",   false},
  {"CoilTypedFields",             3, " typed ", "abc",  false},
  {"DialogCancelled",             0, "typed",   "3",    true},
};
// clang-format on

// The fake window, with a list of the calls that show something to the
// user, in the order they came.
class RecordingServices : public FakeServices {
 public:
  void SetFieldText(Field field, const std::string& text) override {
    calls.push_back("set " + std::string(FieldName(field)) + " \"" + text + "\"");
    FakeServices::SetFieldText(field, text);
  }
  void RequestCanvasRedraw() override {
    calls.push_back("redraw");
    FakeServices::RequestCanvasRedraw();
  }
  void RefreshRungList() override {
    calls.push_back("refresh");
    FakeServices::RefreshRungList();
  }
  void ShowMessage(const std::string& text) override {
    calls.push_back("message \"" + text + "\"");
    FakeServices::ShowMessage(text);
  }
  std::optional<std::string> AskSaveFile(const std::string& suggestedName) override {
    calls.push_back("ask save " + suggestedName);
    return FakeServices::AskSaveFile(suggestedName);
  }
  std::optional<std::string> AskOpenFile() override {
    calls.push_back("ask open");
    return FakeServices::AskOpenFile();
  }
  std::optional<std::string> AskFolder() override {
    calls.push_back("ask folder");
    return FakeServices::AskFolder();
  }
  void ShowPreviewWindow() override {
    calls.push_back("show preview");
    FakeServices::ShowPreviewWindow();
  }
  void ShowVariablesWindow(const std::string& report) override {
    calls.push_back("show variables");
    FakeServices::ShowVariablesWindow(report);
  }

  std::vector<std::string> calls;
};

// "rung 1 \"a;b;c\"" before and "rung 1 \"a;b;d;e\"" after give
// "rung 1 keeps 2 elements, then \"d;e\"".
std::string RungChange(std::string_view before, std::string_view after) {
  const std::size_t open = after.find('"');
  std::vector<std::string_view> old;
  std::vector<std::string_view> now;
  ForEachPiece(before.substr(open + 1, before.size() - open - 2), ";", [&](std::string_view p) { old.push_back(p); });
  ForEachPiece(after.substr(open + 1, after.size() - open - 2), ";", [&](std::string_view p) { now.push_back(p); });
  std::size_t kept = 0;
  while (kept < old.size() && kept < now.size() && old[kept] == now[kept]) ++kept;
  std::string rest;
  for (std::size_t i = kept; i < now.size(); ++i) {
    if (i > kept) rest += ';';
    rest += now[i];
  }
  return std::string(after.substr(0, open)) + "keeps " + std::to_string(kept) + " elements, then \"" + rest + "\"";
}

// The press of one button in one situation: the window calls, then the
// changed items of the state that are no field and no message (the calls
// show those).
std::string PressIn(std::string_view button, const Situation& situation) {
  RecordingServices window;
  Document document(window);
  window.Attach(document);
  document.InitRung();
  document.LoadProjectText(kProject);
  document.SelectedIndex = situation.selected;
  window.SetFieldText(Field::LabelField, situation.label);
  window.SetFieldText(Field::TimerPresetField, situation.value);
  window.SetFieldText(Field::GPIOField, "7");
  window.SetFieldText(Field::DebounceField, "33");
  window.AnswerNextDialog(situation.cancelsDialog ? std::nullopt : std::optional<std::string>(kChosenFile));
  window.calls.clear();

  const std::string before = DescribeEditorState(document, window);
  const NamedCommand* command = FindCommand(button);
  if (command == nullptr) {
    ADD_FAILURE() << "no button " << button;
    return {};
  }
  command->run(document);
  const std::string after = DescribeEditorState(document, window);

  // What the rung shows is what the document holds.
  EXPECT_EQ(document.Rungs[static_cast<std::size_t>(document.CurrentRungIndex)], document.RungText());

  std::string text;
  for (const std::string& call : window.calls) text += call + "\n";
  const std::vector<std::string_view> old = SplitLines(before);
  const std::vector<std::string_view> now = SplitLines(after);
  EXPECT_EQ(old.size() + window.messages.size(), now.size()) << "only messages may add items to the state";
  for (std::size_t i = 0; i < old.size() && i < now.size(); ++i) {
    if (now[i] == old[i]) continue;
    if (now[i].starts_with("rung ")) {
      text += RungChange(old[i], now[i]) + "\n";
    } else if (now[i].starts_with("comment ") || now[i].starts_with("CurrentRungIndex ") ||
               now[i].starts_with("SelectedIndex ")) {
      text += std::string(now[i]) + "\n";
    }
  }
  return text;
}

std::string SectionName(std::string_view button, const Situation& situation) {
  return std::string(button) + " " + situation.name;
}

// The sections of the expected file: "[NAME]" and the lines up to the next
// section; lines before the first section and lines starting with "#" are
// comments.
std::map<std::string, std::string> ExpectedSections() {
  std::map<std::string, std::string> sections;
  const std::optional<std::string> file = ReadFileBytes(kExpectedFile);
  if (!file) {
    ADD_FAILURE() << "cannot read " << kExpectedFile;
    return sections;
  }
  std::string* section = nullptr;
  for (std::string_view line : SplitLines(*file)) {
    if (line.starts_with("#")) continue;
    if (line.starts_with("[") && line.ends_with("]")) {
      const std::string name(line.substr(1, line.size() - 2));
      EXPECT_EQ(sections.count(name), 0u) << name << " twice";
      section = &sections[name];
    } else if (section != nullptr && !line.empty()) {
      *section += std::string(line) + "\n";
    }
  }
  return sections;
}

std::vector<std::string_view> AddButtonNames() {
  std::vector<std::string_view> names;
  for (const NamedCommand& command : AddCommandButtons()) names.push_back(command.button);
  return names;
}

std::string ButtonName(const ::testing::TestParamInfo<std::string_view>& info) { return std::string(info.param); }

class AddSituations : public ::testing::TestWithParam<std::string_view> {};

TEST_P(AddSituations, CallTheWindowAndChangeTheRungAsRecorded) {
  const std::map<std::string, std::string> expected = ExpectedSections();
  for (const Situation& situation : kSituations) {
    const std::string name = SectionName(GetParam(), situation);
    SCOPED_TRACE(name);
    const auto found = expected.find(name);
    const std::string actual = PressIn(GetParam(), situation);
    if (found == expected.end()) {
      ADD_FAILURE() << "no section [" << name << "]; the press gave:\n" << actual;
    } else {
      EXPECT_EQ(actual, found->second);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryButton, AddSituations, ::testing::ValuesIn(AddButtonNames()), ButtonName);

TEST(AddSituations, TheFileHoldsNoOtherSection) {
  std::map<std::string, std::string> sections = ExpectedSections();
  for (std::string_view button : AddButtonNames()) {
    for (const Situation& situation : kSituations) sections.erase(SectionName(button, situation));
  }
  for (const auto& [name, text] : sections) ADD_FAILURE() << "a section [" << name << "] of no button";
}

}  // namespace
}  // namespace q7m::testing
