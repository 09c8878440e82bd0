// The "All Rungs Preview" and "Variables" windows with real widgets on the
// offscreen platform, driven through the real main window.

#include <gtest/gtest.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <string>

#include "app/qt/MainWindow.h"
#include "model/LineEnding.h"
#include "preview/AllRungsPreview.h"
#include "preview/VariablesReport.h"
#include "preview/qt/RungsPreviewWindow.h"
#include "preview/qt/TextArea.h"
#include "preview/qt/VariablesWindow.h"
#include "support/Lines.h"
#include "support/qt/QtTestSupport.h"

namespace q7m {
namespace {

using testing::Lines;
using testing::TestWindow;

// The preview built from the startup document, with kLineEnding separators. The tests below
// compare PreviewText with it and add whatever was typed at the end.
const std::string kDefaultPreview = Lines({"Rung 1:", "|--[ startButton ]--[/stopButton]--(OUT motorRelay)--|", ""});

// Deletes what closing a window left to be deleted.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class PreviewWindows : public ::testing::Test {
 protected:
  void TearDown() override {
    // The Variables window has no parent and outlives the main window, so each test closes it
    // here. That way the next test's OpenWindow starts at null.
    if (gui::VariablesWindow* open = gui::VariablesWindow::OpenWindow()) open->close();
    DeleteClosedWindows();
  }

  // Dereferences without a check; the startup test asserts that the window already exists.
  gui::RungsPreviewWindow& Preview() { return *window->rungsWindow(); }
  QPlainTextEdit* PreviewArea() { return Preview().txtPreviewRungs(); }

  // Types at the end of a text area, key by key.
  static void TypeAtEnd(QPlainTextEdit* area, const QString& text) {
    // Moving the cursor to the end first makes the keys append, and keyClicks sends each character
    // as a real key event, as a user would.
    area->moveCursor(QTextCursor::End);
    QTest::keyClicks(area, text);
  }

  TestWindow window;
};

// These checks are shared by the text areas of both windows; only the geometry differs between
// them.
void ExpectTextAreaSettings(const QPlainTextEdit* area, const QRect& geometry) {
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->geometry(), geometry);
  EXPECT_FALSE(area->isReadOnly());
  EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_NE(area->frameShape(), QFrame::NoFrame);
  EXPECT_TRUE(area->tabChangesFocus());
  // A white base with black text.
  EXPECT_EQ(area->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(area->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x00));
  EXPECT_TRUE(area->isVisible());
}

TEST_F(PreviewWindows, ThePreviewWindowIsOpenAndFilledRightAfterStartUp) {
  gui::RungsPreviewWindow* preview = window->rungsWindowIfCreated();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(preview->parentWidget(), window.get()) << "owned by the main window";
  ASSERT_NE(preview->windowHandle(), nullptr);
  // A transient parent keeps a floating window tied to its owner at the platform level, which a
  // plain widget parent does not.
  EXPECT_EQ(preview->windowHandle()->transientParent(), window->windowHandle())
      << "kept above the main window, minimized and restored with it";
  EXPECT_EQ(preview->objectName(), "rungsWindow");
  EXPECT_EQ(preview->windowTitle(), "All Rungs Preview");
  EXPECT_EQ(preview->size(), QSize(317, 400));
  EXPECT_EQ(preview->minimumSize(), preview->maximumSize()) << "not resizable";
  const Qt::WindowFlags flags = preview->windowFlags();
  // The mask keeps only the window-type bits, so hint flags don't spoil the comparison.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "a floating window";
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint)) << "the frame offers no close button";

  // Counting only direct children leaves out the text area's own scroll bars and viewport.
  EXPECT_EQ(preview->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1) << "one control";
  ExpectTextAreaSettings(preview->findChild<QPlainTextEdit*>("txtPreviewRungs"), QRect(9, 8, 296, 372));
  // The area itself separates lines by line feeds on every platform.
  EXPECT_EQ(PreviewArea()->toPlainText().toStdString(),
            "Rung 1:\n|--[ startButton ]--[/stopButton]--(OUT motorRelay)--|\n\n");
  // PreviewText gives kLineEnding separators even though the widget itself holds line feeds.
  EXPECT_EQ(window->PreviewText(), kDefaultPreview);
}

// Every click updates the preview at once. AddNO inserts before the coil, AddRung appends an empty
// "|----|" rung, and AddTON fills that new rung.
TEST_F(PreviewWindows, ThePreviewFollowsAddCommandsAndRungCommands) {
  window.Click("AddNOButton");
  EXPECT_EQ(window->PreviewText(),
            Lines({"Rung 1:", "|--[ startButton ]--[/stopButton]--[ input3 ]--(OUT motorRelay)--|", ""}));
  window.Click("AddRungButton");
  EXPECT_EQ(window->PreviewText(),
            Lines({"Rung 1:", "|--[ startButton ]--[/stopButton]--[ input3 ]--(OUT motorRelay)--|", "",
                   "Rung 2:", "|----|", ""}));
  window.Click("AddTONButton");
  EXPECT_EQ(window->PreviewText(),
            Lines({"Rung 1:", "|--[ startButton ]--[/stopButton]--[ input3 ]--(OUT motorRelay)--|", "",
                   "Rung 2:", "|--(TON timer0 1000ms)--|", ""}));
}

// Typed text shows up in PreviewText until a command rebuilds the preview. The rebuild drops
// "[typed]" and shows the coil renamed to output3.
TEST_F(PreviewWindows, TypedTextLastsUntilTheNextRebuild) {
  TypeAtEnd(PreviewArea(), "[typed]");
  EXPECT_EQ(window->PreviewText(), kDefaultPreview + "[typed]");
  window.Click("AddCoilButton");
  EXPECT_EQ(window->PreviewText(), Lines({"Rung 1:", "|--[ startButton ]--[/stopButton]--(OUT output3)--|", ""}));
}

TEST_F(PreviewWindows, RefusesEveryCloseRequestButTheMainWindowsClosing) {
  gui::RungsPreviewWindow& preview = Preview();
  // close() returns false when the close event is ignored. The QWindow close below takes the
  // platform's own close path.
  EXPECT_FALSE(preview.close()) << "the platform's close shortcut";
  EXPECT_FALSE(preview.windowHandle()->close()) << "a window manager's close request";
  EXPECT_TRUE(preview.isVisible());
  EXPECT_EQ(window->PreviewText(), kDefaultPreview);

  // The main window's closing is the one path that hides the preview.
  window->close();
  EXPECT_FALSE(preview.isVisible());
}

TEST_F(PreviewWindows, TheRungsPreviewButtonShowsTheWindowWithoutRebuildingIt) {
  Preview().hide();
  TypeAtEnd(PreviewArea(), "kept");
  // "Kept" is still there afterwards, so showing the window does not rebuild its text.
  window->Press("Button1");
  EXPECT_TRUE(Preview().isVisible());
  EXPECT_EQ(window->PreviewText(), kDefaultPreview + "kept");
}

TEST_F(PreviewWindows, TheVariablesCommandReportsThePreviewAreaTypedTextIncluded) {
  // Asserting null first proves that the report command itself creates the window.
  ASSERT_EQ(gui::VariablesWindow::OpenWindow(), nullptr);
  TypeAtEnd(PreviewArea(), "[typed]");
  // The rungs are copied now so the test can show afterwards that the report leaves the document
  // alone.
  const std::vector<std::string> rungs = window->document().Rungs;
  window->Press("VariablesReportButton");

  gui::VariablesWindow* variables = gui::VariablesWindow::OpenWindow();
  ASSERT_NE(variables, nullptr);
  EXPECT_TRUE(variables->isVisible());
  EXPECT_EQ(variables->parentWidget(), nullptr);
  EXPECT_EQ(variables->windowTitle(), "Variables");
  EXPECT_EQ(variables->size(), QSize(319, 400));
  EXPECT_EQ(variables->minimumSize(), variables->maximumSize()) << "not resizable";
  const Qt::WindowFlags flags = variables->windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  ExpectTextAreaSettings(variables->findChild<QPlainTextEdit*>("txtVariableReport"), QRect(20, 8, 279, 372));

  const std::string report = gui::AreaText(variables->txtVariableReport());
  // The length is 61 (7 for "Rung 1:" plus 54 for the rung line), then three line endings, then 7
  // for "[typed]". The four variables include "typed", taken from the typed text.
  EXPECT_EQ(report, Lines({"Variable Browser", "Variables found: 4",
                           "Preview text length: " + std::to_string(61 + 3 * kLineEnding.size() + 7), "", "motorRelay",
                           "startButton", "stopButton", "typed"}));
  EXPECT_EQ(window->document().Rungs, rungs);
  EXPECT_EQ(window->PreviewText(), kDefaultPreview + "[typed]") << "the preview is not rebuilt";
}

TEST_F(PreviewWindows, ASecondReportReusesTheOpenWindowAndReplacesItsText) {
  window->Press("VariablesReportButton");
  gui::VariablesWindow* variables = gui::VariablesWindow::OpenWindow();
  ASSERT_NE(variables, nullptr);
  // The text typed here must be replaced by the next report.
  TypeAtEnd(variables->txtVariableReport(), "typed into the report");
  window.Click("AddCoilButton");
  window->Press("VariablesReportButton");
  EXPECT_EQ(gui::VariablesWindow::OpenWindow(), variables);
  // The expected report is computed on its own from the current preview, after AddCoil changed it.
  EXPECT_EQ(gui::AreaText(variables->txtVariableReport()), ShowVariablesReport(window->PreviewText()));

  // Closed, it is gone; the next report opens a new one.
  variables->close();
  // Without running the deferred delete, OpenWindow could still return the closed window.
  DeleteClosedWindows();
  EXPECT_EQ(gui::VariablesWindow::OpenWindow(), nullptr);
  window->Press("VariablesReportButton");
  ASSERT_NE(gui::VariablesWindow::OpenWindow(), nullptr);
  EXPECT_TRUE(gui::VariablesWindow::OpenWindow()->isVisible());
}

TEST_F(PreviewWindows, ClosingTheMainWindowClosesThePreviewButNotTheVariablesWindow) {
  window->Press("VariablesReportButton");
  gui::VariablesWindow* variables = gui::VariablesWindow::OpenWindow();
  ASSERT_NE(variables, nullptr);
  window->close();
  EXPECT_FALSE(Preview().isVisible());
  // With no parent, the Variables window stays open when the main window closes; TearDown closes
  // it.
  EXPECT_TRUE(variables->isVisible());
}

TEST_F(PreviewWindows, ThousandsOfRungsStillEditWithoutADelay) {
  std::string project;
  // Each rung has a header, a comment line and four elements, which makes 3000 rungs.
  for (int i = 1; i <= 3000; ++i) {
    project += "RUNG " + std::to_string(i) + "\nCOMMENT|step " + std::to_string(i) +
               "\nNO|a||0|OUT|1000|0;NC|b||1|OUT|1000|0;TON|t||2|OUT|100|0;COIL|m||2|OUT|1000|0\n\n";
  }
  window->document().LoadProjectText(project);
  const auto start = std::chrono::steady_clock::now();
  window.Click("AddNOButton");
  // Only the click is timed, not the loading of the project.
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const std::string text = window->PreviewText();
  // The first 14 characters are exactly "Rung 1: step 1", which shows the comment follows the rung
  // number.
  EXPECT_EQ(text.substr(0, 14), "Rung 1: step 1");
  EXPECT_NE(text.find("Rung 3000: step 3000"), std::string::npos);
  // Generous, for slow sanitizer builds; an edit that rebuilt the preview
  // rung by rung or quadratically would take far longer.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 2000);
}

// ---------------------------------------------------------------------------

TEST(TextArea, KeepsTheTextAndGivesNativeLineEndings) {
  // A plain TEST has no fixture, so the Qt application has to be made here.
  testing::EnsureQtApp();
  QWidget window;
  QPlainTextEdit* area = gui::CreateTextArea(&window, "area", QRect(0, 0, 100, 100));
  const std::string arrows = "\xE2\x86\x91 \xE2\x86\x93";
  const std::string noBreak =
      "a\xC2\xA0"
      "b";
  // CR LF, lone CR and LF each become one block boundary. The blocks are one, two, three, the two
  // multibyte strings and two empty blocks, which makes seven.
  gui::SetAreaText(area, "one\r\ntwo\rthree\n" + arrows + "\n" + noBreak + "\n\n");
  EXPECT_EQ(area->blockCount(), 7);
  // The multibyte strings come back byte for byte, and each block ends with the native line
  // ending.
  EXPECT_EQ(gui::AreaText(area), Lines({"one", "two", "three", arrows, noBreak, ""}));
  gui::SetAreaText(area, "");
  // Empty text gives back an empty string, not a lone line ending.
  EXPECT_EQ(gui::AreaText(area), "");
}

}  // namespace
}  // namespace q7m
