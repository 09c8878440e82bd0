// A text area given a new text changes only the stretch that differs from
// what it holds, and then holds exactly what a fresh area given the same text
// holds.

#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/TextUtil.h"
#include "preview/qt/TextArea.h"
#include "support/qt/QtTestSupport.h"

namespace q7m {
namespace {

struct Change {
  int position;
  int removed;
  int added;
  bool operator==(const Change&) const = default;
};

void PrintTo(const Change& change, std::ostream* out) {
  *out << "at " << change.position << " -" << change.removed << " +" << change.added;
}

struct AreaCase {
  const char* name;
  std::string before;
  std::string after;
  // The change of the document, counted in characters of the area (a line
  // break is one); none when the texts are the same.
  std::vector<Change> changes;
};

void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

const std::string kSmile = "\xF0\x9F\x98\x80";  // two halves in the area
const std::string kGrin = "\xF0\x9F\x98\x83";   // the same first half

const AreaCase kCases[] = {
    {"TheSameTextChangesNothing", "Rung 1:\n|----|\n\n", "Rung 1:\n|----|\n\n", {}},
    {"OneLineInTheMiddle",
     "Rung 1:\n|--[ a ]--|\n\nRung 2:\n|----|\n\n",
     "Rung 1:\n|--[ b ]--|\n\nRung 2:\n|----|\n\n",
     {{13, 1, 1}}},
    {"LinesAddedAtTheEnd", "one\n", "one\ntwo\n", {{4, 0, 4}}},
    {"LinesRemovedAtTheEnd", "one\ntwo\n", "one\n", {{4, 4, 0}}},
    {"LinesAddedAtTheStart", "two\n", "one\ntwo\n", {{0, 0, 4}}},
    {"RepeatedLinesAdded", "ab\nab\n", "ab\nab\nab\n", {{6, 0, 3}}},
    {"EverythingRemoved", "one\ntwo", "", {{0, 7, 0}}},
    {"EverythingNew", "", "one\n", {{0, 0, 4}}},
    {"AnyLineEndingIsALineBreak", "a\nb\nc", "a\r\nx\rc", {{2, 1, 1}}},
    {"ACharacterOfTwoHalvesIsReplacedWhole", "x" + kSmile + "y", "x" + kGrin + "y", {{1, 2, 2}}},
};

class TextAreaEdits : public ::testing::Test {
 protected:
  TextAreaEdits() {
    testing::EnsureQtApp();
    window = std::make_unique<QWidget>();
    area = gui::CreateTextArea(window.get(), "area", QRect(0, 0, 200, 200));
  }

  std::unique_ptr<QWidget> window;
  QPlainTextEdit* area = nullptr;
};

class TextAreaChanges : public TextAreaEdits, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(TextAreaChanges, ReplaceOnlyTheStretchThatDiffers) {
  const AreaCase& c = GetParam();
  gui::SetAreaText(area, c.before);
  std::vector<Change> changes;
  QObject::connect(area->document(), &QTextDocument::contentsChange, [&](int position, int removed, int added) {
    changes.push_back({position, removed, added});
  });
  gui::SetAreaText(area, c.after);
  EXPECT_EQ(changes, c.changes);

  QPlainTextEdit fresh;
  fresh.setPlainText(QString::fromStdString(ReplaceAll(ReplaceAll(c.after, "\r\n", "\n"), "\r", "\n")));
  EXPECT_EQ(area->document()->toRawText().toStdString(), fresh.document()->toRawText().toStdString());
  EXPECT_EQ(area->blockCount(), fresh.blockCount());
  EXPECT_EQ(gui::AreaText(area), gui::AreaText(&fresh));
}

INSTANTIATE_TEST_SUITE_P(Texts, TextAreaChanges, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextAreaEdits, TypedTextIsReplacedAndCannotComeBackByUndo) {
  const std::string text = "Rung 1:\n|----|\n\nRung 2:\n|----|\n\n";
  gui::SetAreaText(area, text);
  QTextCursor kept(area->document());
  kept.setPosition(3);
  area->moveCursor(QTextCursor::End);
  QTest::keyClicks(area, "typed");
  // The end of the first line made a line break within a line: it reads
  // the same, but is not the line end that a new text gives.
  QTextCursor firstLineEnd(area->document());
  firstLineEnd.setPosition(7);
  area->setTextCursor(firstLineEnd);
  QTest::keyClick(area, Qt::Key_Delete);
  QTest::keyClick(area, Qt::Key_Return, Qt::ShiftModifier);
  ASSERT_EQ(gui::AreaText(area), text + "typed");
  ASSERT_TRUE(area->document()->isUndoAvailable());

  gui::SetAreaText(area, text);
  QPlainTextEdit fresh;
  fresh.setPlainText(QString::fromStdString(text));
  EXPECT_EQ(area->document()->toRawText().toStdString(), fresh.document()->toRawText().toStdString());
  EXPECT_FALSE(area->document()->isUndoAvailable());
  EXPECT_EQ(kept.position(), 3) << "text before the change stays where it was";

  // Typing can still be undone afterwards; typing that changed nothing is
  // forgotten all the same.
  QTest::keyClicks(area, "x");
  EXPECT_TRUE(area->document()->isUndoAvailable());
  QTest::keyClick(area, Qt::Key_Backspace);
  gui::SetAreaText(area, text);
  EXPECT_FALSE(area->document()->isUndoAvailable());
}

}  // namespace
}  // namespace q7m
