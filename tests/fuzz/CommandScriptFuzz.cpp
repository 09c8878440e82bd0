// Fuzz target: any command script runs against a small project, step by
// step as export-project's script kind runs it: typed field texts, clicks
// anywhere, absurd numbers, any button. Nothing may crash; after every step
// the rung being edited reads back as itself, and the project saved at the
// end loads and saves the same.
//
// The dialogs answer inside a scratch folder: an answered path keeps only
// its file name, so that no script reads or writes anything else.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEditor.h"
#include "fuzz/ScratchFolder.h"
#include "model/Document.h"
#include "support/CommandScript.h"
#include "support/FakeServices.h"
#include "support/Lines.h"

namespace {

using q7m::fuzz::Require;

// A few rungs as the editor saves them: contacts, a coil, a timer, a
// counter, and a rung in a function group of the modular export.
const std::string& SmallProject() {
  static const std::string text = q7m::testing::Lines({
      "RUNG 1",
      "COMMENT|FUNC: pump",
      "NO|start|2|0|OUT|1000|20;NC|stop|3|1|OUT|1000|0;COIL|motor|4|2|OUT|1000|0",
      "",
      "RUNG 2",
      "NO|motor||0|OUT|1000|0;TON|delay||1|OUT|2500|0",
      "",
      "RUNG 3",
      "COMMENT|Count the parts",
      "TIMER_NO|delay||0|OUT|1000|0;CTU|parts||1|OUT|10|0;COIL|lamp||2|SET|1000|0",
      "",
  });
  return text;
}

class SandboxDriver : public q7m::testing::CoreDriver {
 public:
  SandboxDriver(q7m::Document& document, q7m::testing::FakeServices& window, const std::filesystem::path& folder)
      : CoreDriver(document, window), document_(document), folder_(folder) {}

  bool Press(std::string_view button) override {
    if (button == "LoadButton") pressedLoad = true;
    const bool found = CoreDriver::Press(button);
    RequireEditedRungReadsBack();
    return found;
  }
  void Click(int x, int y) override {
    CoreDriver::Click(x, y);
    RequireEditedRungReadsBack();
  }
  void SelectRow(std::int64_t row) override {
    CoreDriver::SelectRow(row);
    RequireEditedRungReadsBack();
  }
  void Answer(std::optional<std::string> path) override {
    CoreDriver::Answer(path ? std::optional<std::string>(InFolder(*path)) : std::nullopt);
  }

  bool pressedLoad = false;

 private:
  // The answered path's file name in the scratch folder; the folder itself
  // for a path without one.
  std::string InFolder(const std::string& path) const {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.empty() || name == "." || name == "..") return folder_.string();
    return (folder_ / name).string();
  }

  void RequireEditedRungReadsBack() const {
    const std::string text = document_.RungText();
    Require(q7m::RungTextOf(q7m::DecodeRungText(text)) == text, "the rung being edited reads back as itself");
  }

  q7m::Document& document_;
  std::filesystem::path folder_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const q7m::fuzz::ScratchFolder folder;
  q7m::fuzz::FuzzEditor editor(SmallProject());
  SandboxDriver driver(editor.document, editor.window, folder.Path());
  q7m::testing::RunCommandScript(driver, std::string_view(reinterpret_cast<const char*>(data), size));
  q7m::testing::DescribeEditorState(editor.document, editor.window);

  const std::string saved = editor.document.ProjectText();
  if (driver.pressedLoad) {
    // A loaded file may hold rungs the editor keeps as they were written
    // (the legacy notation, the lines of an exported sketch) until one is
    // edited; only its own saves must be stable.
    q7m::fuzz::RequireStableRoundTrip(saved);
  } else {
    Require(q7m::fuzz::SavedAfterLoad(saved) == saved, "the project saved after the script loads and saves the same");
  }
  return 0;
}
