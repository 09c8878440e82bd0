// The rung list and the preview change only where the project changed; after
// any sequence of commands they show exactly what rebuilding them from
// nothing shows: every row text, the selected row and the preview text.

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/RungList.h"
#include "app/qt/MainWindow.h"
#include "canvas/Geometry.h"
#include "canvas/qt/LadderCanvasWidget.h"
#include "preview/AllRungsPreview.h"
#include "preview/qt/RungsPreviewWindow.h"
#include "preview/qt/TextArea.h"
#include "support/qt/QtTestSupport.h"

namespace q7m {
namespace {

// A project of rungs rungs, each with a comment and elements of its own;
// first names the project, so that two loads differ in every rung.
std::string Project(int rungs, std::string_view first) {
  std::string text;
  for (int i = 1; i <= rungs; ++i) {
    const std::string n = std::to_string(i);
    text += "RUNG " + n + "\nCOMMENT|" + std::string(first) + " rung " + n + "\nNO|" + std::string(first) + n +
            "||0|OUT|1000|0;TON|t" + n + "||1|OUT|" + n + "00|0;COIL|out" + n + "||1|OUT|1000|0\n\n";
  }
  return text;
}

struct RefreshCase {
  const char* name;
  // Each step: a push button's name, or "row N" (a click on row N of the
  // list), "load N" (a project of N rungs), "comment TEXT" (applied to the
  // current rung), "canvas" (a click on the first contact), "type TEXT" and
  // "type-first TEXT" (keys typed at the end or the start of the preview),
  // "erase" (the whole preview deleted by keys) or "refresh" (the list
  // and preview rebuilt with no change to the project).
  std::vector<std::string> steps;
};

void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

const RefreshCase kCases[] = {
    {"AddRungs", {"AddRungButton", "AddRungButton"}},
    {"DeleteAMiddleRung", {"row 2", "DeleteRungButton", "DeleteRungButton"}},
    {"DeleteTheLastRung", {"row 4", "DeleteRungButton"}},
    {"MoveToTopAndBottom", {"row 3", "MoveRungTopButton", "row 1", "MoveRungBottomButton"}},
    {"MoveUpAndDown", {"row 2", "MoveRungUpButton", "MoveRungDownButton", "MoveRungDownButton"}},
    {"LoadFewerRungs", {"row 4", "load 2"}},
    {"LoadMoreRungs", {"load 2", "row 1", "load 9"}},
    {"LoadTheSameNumberOfRungs", {"row 3", "load 5"}},
    {"SelectRows", {"row 0", "row 4", "row 2"}},
    {"EditElements", {"row 1", "AddNOButton", "canvas", "DeleteButton", "AddCoilButton"}},
    {"CommentRungs",
     {"comment a comment longer than twenty-four letters", "row 0", "comment", "row 4", "comment  padded  "}},
    {"TypedTextIsReplacedByAnEdit", {"type [typed]", "AddNOButton"}},
    {"TypedTextIsReplacedByARebuild", {"type-first typed\nlines ", "type more", "refresh"}},
    {"AnErasedPreviewIsRebuilt", {"erase", "refresh", "erase", "row 3"}},
};

class RungListRefresh : public ::testing::TestWithParam<RefreshCase> {
 protected:
  RungListRefresh() {
    window->document().LoadProjectText(Project(5, "first"));
    list = window->RungList();
    preview = window->rungsWindow()->txtPreviewRungs();
  }

  void Run(const std::string& step) {
    const std::size_t blank = step.find(' ');
    const std::string verb = step.substr(0, blank);
    const std::string argument = blank == std::string::npos ? std::string() : step.substr(blank + 1);
    if (verb == "row") {
      QListWidgetItem* item = list->item(std::stoi(argument));
      list->scrollToItem(item);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    } else if (verb == "load") {
      window->document().LoadProjectText(Project(std::stoi(argument), "loaded"));
    } else if (verb == "comment") {
      window->ControlAs<QLineEdit>("TimerPresetField")->setText(QString::fromStdString(argument));
      window.Click("ApplyRungCommentButton");
    } else if (verb == "canvas") {
      QTest::mouseClick(window->LadderCanvas(), Qt::LeftButton, Qt::NoModifier,
                        QPoint(static_cast<int>(GroupCentreX(0)), static_cast<int>(RungY)));
    } else if (verb == "type" || verb == "type-first") {
      preview->moveCursor(verb == "type" ? QTextCursor::End : QTextCursor::Start);
      const QStringList lines = QString::fromStdString(argument).split(u'\n');
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(preview, Qt::Key_Return);
        QTest::keyClicks(preview, lines[i]);
      }
    } else if (verb == "erase") {
      preview->selectAll();
      QTest::keyClick(preview, Qt::Key_Delete);
    } else if (verb == "refresh") {
      window->RefreshRungList();
    } else {
      window.Click(step.c_str());
    }
  }

  // The list and the preview as rebuilding them from nothing leaves them.
  void ExpectAsRebuilt(const std::string& after) {
    SCOPED_TRACE("after " + after);
    const Document& doc = window->document();
    const RungListRows view = RungListView(doc);
    EXPECT_EQ(window.Rows(), view.rows);
    EXPECT_EQ(window.SelectedRow(), view.selectedRow);
    EXPECT_EQ(list->currentRow(), view.selectedRow);
    EXPECT_EQ(list->selectedItems().size(), view.selectedRow >= 0 ? 1 : 0);

    const std::string text = AllRungsPreviewText(doc);
    EXPECT_EQ(window->PreviewText(), text);
    QPlainTextEdit rebuilt;
    rebuilt.setPlainText(QString::fromStdString(text));
    EXPECT_EQ(preview->document()->toRawText().toStdString(), rebuilt.document()->toRawText().toStdString())
        << "the same lines";
    EXPECT_EQ(preview->blockCount(), rebuilt.blockCount());
    EXPECT_FALSE(preview->document()->isUndoAvailable()) << "a rebuild cannot be undone";
  }

  testing::TestWindow window;
  QListWidget* list = nullptr;
  QPlainTextEdit* preview = nullptr;
};

TEST_P(RungListRefresh, ShowsWhatARebuildFromNothingShows) {
  ExpectAsRebuilt("loading the first project");
  for (const std::string& step : GetParam().steps) {
    Run(step);
    if (step.starts_with("type") || step == "erase") continue;  // typed text stays until the next rebuild
    ExpectAsRebuilt(step);
  }
}

INSTANTIATE_TEST_SUITE_P(EditSequences, RungListRefresh, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace q7m
