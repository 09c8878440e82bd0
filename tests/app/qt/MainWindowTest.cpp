/*
 * Drives the main editor window through real mouse clicks, key presses and direct calls, then
 * checks the rung list rows, the document, the editor fields, the preview window and the recorded
 * dialogs and messages. TestWindow opens its window at start unless it is built with false.
 * RungListClicks builds a three-rung CountingWindow and zeroes its refresh count, so each test
 * counts only its own refreshes. File tests answer the next dialog with a path in a temporary
 * folder before pressing Save or Load. A row starts with "* " when it is the current rung and ends
 * with " - " and the comment when the rung has one.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/qt/MainWindow.h"
#include "model/LineEnding.h"
#include "preview/qt/RungsPreviewWindow.h"
#include "support/TempFolder.h"
#include "support/qt/QtTestSupport.h"

namespace q7m {
namespace {

using testing::CountingWindow;
using testing::TestWindow;

// Returns the text of the QLineEdit named field as a std::string, so it can be compared with
// string literals.
std::string Text(gui::MainWindow& window, const char* field) {
  return window.ControlAs<QLineEdit>(field)->text().toStdString();
}

// Clicks the centre of the row's visual rectangle, so the click goes through the list's own
// hit-testing and selection as a user's click would. The row must be in view for that rectangle to
// land on it.
void ClickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

TEST(MainWindow, StartsWithTheVersionTitleTheDefaultRungAndThePreviewWindow) {
  TestWindow window;
  EXPECT_EQ(window->windowTitle(), "Q7M Ladder Logic Editor And Code Generator - Version: 1.50");
  EXPECT_EQ(window.Rows(), std::vector<std::string>{"* Rung 1"});
  EXPECT_EQ(window.SelectedRow(), 0);
  const Document& doc = window->document();
  EXPECT_EQ(doc.Rungs.size(), 1u);
  EXPECT_EQ(doc.Elements.size(), 3u);
  EXPECT_EQ(doc.CurrentRungIndex, 0);
  // The default rung holds three elements, and none of them is selected at start (SelectedIndex is
  // -1).
  EXPECT_EQ(doc.SelectedIndex, -1);
  EXPECT_EQ(Text(*window, "LabelField"), "");
  EXPECT_EQ(Text(*window, "GPIOField"), "");
  EXPECT_EQ(Text(*window, "DebounceField"), "0");
  EXPECT_EQ(Text(*window, "TimerPresetField"), "1000");
  EXPECT_EQ(Text(*window, "RungCommentField"), "");
  EXPECT_EQ(window->CanvasWidth(), 1198);

  gui::RungsPreviewWindow* preview = window->rungsWindowIfCreated();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(preview->parentWidget(), window.get()) << "owned by the main window";
  EXPECT_EQ(preview->windowTitle(), "All Rungs Preview");
  EXPECT_EQ(preview->size(), QSize(317, 400));
  // Equal minimum and maximum sizes fix the window at one size.
  EXPECT_EQ(preview->minimumSize(), preview->maximumSize()) << "not resizable";
  EXPECT_NE(preview->findChild<QPlainTextEdit*>("txtPreviewRungs"), nullptr);
  EXPECT_TRUE(window.dialogs().messages.empty());
  EXPECT_TRUE(window.dialogs().dialogs.empty()) << "no file is opened at start";
}

TEST(MainWindow, BeforeItOpensTheDocumentIsEmpty) {
  // Passing false leaves the window unopened. The document has no rungs, its current rung index is
  // -1, and no preview window exists yet.
  TestWindow window(false);
  const Document& doc = window->document();
  EXPECT_TRUE(doc.Rungs.empty());
  EXPECT_TRUE(doc.RungComments.empty());
  EXPECT_TRUE(doc.Elements.empty());
  EXPECT_EQ(doc.CurrentRungIndex, -1);
  EXPECT_EQ(doc.SelectedIndex, -1);
  EXPECT_TRUE(window.Rows().empty());
  EXPECT_EQ(window->rungsWindowIfCreated(), nullptr) << "created on first use";
}

// A window manager keeps a tool window above its owner, and minimizes it with
// its owner, only when the owner is on the screen first.
TEST(MainWindow, ShowsThePreviewWindowOnceItIsOnTheScreenItself) {
  TestWindow window(false);
  // Watches every event in the application. On each Show of the object named "rungsWindow" it
  // counts the show and records whether the main window's native handle already existed and was
  // visible.
  struct ShowWatch : QObject {
    QWidget* main = nullptr;
    int previewShows = 0;
    bool mainWasOnTheScreen = false;
    bool eventFilter(QObject* object, QEvent* event) override {
      if (event->type() == QEvent::Show && object->objectName() == "rungsWindow") {
        ++previewShows;
        mainWasOnTheScreen = main->windowHandle() != nullptr && main->windowHandle()->isVisible();
      }
      // Returning false passes every event on to its receiver; the filter only watches.
      return false;
    }
  } watch;
  watch.main = window.get();
  // The filter is installed only around show(), so only the shows that opening the window causes
  // are counted.
  qApp->installEventFilter(&watch);
  window->show();
  qApp->removeEventFilter(&watch);
  EXPECT_EQ(watch.previewShows, 1);
  EXPECT_TRUE(watch.mainWasOnTheScreen);
}

TEST(MainWindow, OpensOnlyOnce) {
  TestWindow window;
  window.Click("AddRungButton");
  window->hide();
  window->show();
  // A second opening, after a hide, a show and a direct call, must not reset the document, so the
  // added second rung survives.
  window->Event_Opening();
  EXPECT_EQ(window.Rows(), (std::vector<std::string>{"Rung 1", "* Rung 2"}));
}

TEST(MainWindow, RungButtonsWorkFromRealClicks) {
  TestWindow window;
  window.Click("AddRungButton");
  window.Click("AddRungButton");
  EXPECT_EQ(window.Rows(), (std::vector<std::string>{"Rung 1", "Rung 2", "* Rung 3"}));
  EXPECT_EQ(window.SelectedRow(), 2);

  // The comment is taken from TimerPresetField and trimmed, so "  third rung  " becomes "third
  // rung".
  window->ControlAs<QLineEdit>("TimerPresetField")->setText("  third rung  ");
  window.Click("ApplyRungCommentButton");
  window.Click("MoveRungTopButton");
  // Rows are numbered by position, so the commented rung becomes "Rung 1" once it is moved to the
  // top. After the move the comment field holds the comment and the value field is empty.
  EXPECT_EQ(window.Rows(), (std::vector<std::string>{"* Rung 1 - third rung", "Rung 2", "Rung 3"}));
  EXPECT_EQ(Text(*window, "RungCommentField"), "third rung");
  EXPECT_EQ(Text(*window, "TimerPresetField"), "");

  window.Click("MoveRungDownButton");
  EXPECT_EQ(window.Rows(), (std::vector<std::string>{"Rung 1", "* Rung 2 - third rung", "Rung 3"}));
  window.Click("MoveRungBottomButton");
  window.Click("MoveRungUpButton");
  EXPECT_EQ(window.Rows(), (std::vector<std::string>{"Rung 1", "* Rung 2 - third rung", "Rung 3"}));
  EXPECT_EQ(window.SelectedRow(), 1);

  // Two deletes leave one rung and show no message. A third delete is refused with a message, and
  // the last rung stays.
  window.Click("DeleteRungButton");
  window.Click("DeleteRungButton");
  EXPECT_EQ(window.Rows(), std::vector<std::string>{"* Rung 1"});
  EXPECT_TRUE(window.dialogs().messages.empty());
  window.Click("DeleteRungButton");
  EXPECT_EQ(window.dialogs().messages, std::vector<std::string>{"At least one rung is required."});
  EXPECT_EQ(window.Rows(), std::vector<std::string>{"* Rung 1"});
}

TEST(MainWindow, ApplyRungCommentRightAfterStartUsesTheValueField) {
  TestWindow window;
  // At start the value field holds the timer preset default "1000", so applying a comment straight
  // away names the rung "1000".
  window.Click("ApplyRungCommentButton");
  EXPECT_EQ(window.Rows(), std::vector<std::string>{"* Rung 1 - 1000"});
}

class RungListClicks : public ::testing::Test {
 protected:
  // dialogs is declared before window, so it is initialized before MakeWindow receives it.
  RungListClicks() : window(testing::MakeWindow<CountingWindow>(dialogs)) {
    window->show();
    // Waits until the window is exposed, so later clicks land on a list that has been laid out.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    list = window->RungList();
    // Three rungs, the first with a comment; the third is current.
    window->ControlAs<QLineEdit>("TimerPresetField")->setText("first");
    window->Press("ApplyRungCommentButton");
    window->Press("AddRungButton");
    window->Press("AddRungButton");
    // Setup itself rebuilds the list, so the count is zeroed and each test sees only the refreshes
    // its own input causes.
    window->refreshes = 0;
  }

  testing::RecordingDialogs* dialogs = nullptr;
  std::unique_ptr<CountingWindow> window;
  QListWidget* list = nullptr;
};

TEST_F(RungListClicks, ClickingARowSwitchesRungsExactlyOnce) {
  // Row 0 loads rung 1 with its three elements and puts its comment "first" into both fields, with
  // exactly one list rebuild.
  ClickRow(list, 0);
  EXPECT_EQ(window->refreshes, 1);
  EXPECT_EQ(window->document().CurrentRungIndex, 0);
  EXPECT_EQ(window->document().Elements.size(), 3u);
  EXPECT_EQ(Text(*window, "TimerPresetField"), "first");
  EXPECT_EQ(Text(*window, "RungCommentField"), "first");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "* Rung 1 - first");
  EXPECT_EQ(list->item(2)->text(), "Rung 3");
  EXPECT_EQ(list->selectedItems().size(), 1);
  EXPECT_TRUE(list->item(0)->isSelected());

  ClickRow(list, 1);
  EXPECT_EQ(window->refreshes, 2);
  EXPECT_EQ(window->document().CurrentRungIndex, 1);
}

TEST_F(RungListClicks, ClickingTheCurrentRowChangesNothing) {
  // Clicking the row that is already current must not reload the rung. The element selection and
  // the text typed into LabelField survive, and no refresh happens.
  window->document().SelectedIndex = 0;
  window->ControlAs<QLineEdit>("LabelField")->setText("typed");
  ClickRow(list, 2);
  EXPECT_EQ(window->refreshes, 0);
  EXPECT_EQ(window->document().SelectedIndex, 0) << "the rung is not loaded again";
  EXPECT_EQ(Text(*window, "LabelField"), "typed");
}

TEST_F(RungListClicks, ClickingBelowTheRowsChangesNothing) {
  // This point lies 5 pixels above the bottom of the viewport, below the three rows, so it hits no
  // item.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, list->viewport()->height() - 5));
  EXPECT_EQ(window->refreshes, 0);
  EXPECT_EQ(window->document().CurrentRungIndex, 2);
}

TEST_F(RungListClicks, TheArrowKeysSwitchRungsOnceAStep) {
  list->setFocus();
  // Up moves from rung 3 to rung 2, and Home moves to rung 1, with one refresh for each step.
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(window->document().CurrentRungIndex, 1);
  EXPECT_EQ(window->refreshes, 1);
  QTest::keyClick(list, Qt::Key_Home);
  EXPECT_EQ(window->document().CurrentRungIndex, 0);
  EXPECT_EQ(window->refreshes, 2);
}

TEST_F(RungListClicks, ARefreshOfTheListNeverSwitchesRungs) {
  // Rebuilding the list reselects row 2. That selection must not count as a user switch, so the
  // current rung stays 2.
  for (int i = 0; i < 3; ++i) window->RefreshRungList();
  EXPECT_EQ(window->refreshes, 3);
  EXPECT_EQ(window->document().CurrentRungIndex, 2);
  EXPECT_TRUE(list->item(2)->isSelected());
}

using MainWindowFiles = testing::TempFolderTest;

TEST_F(MainWindowFiles, SaveAndLoadRealFilesFromTheirButtons) {
  TestWindow window;
  const std::string path = Path("ladder_app.txt");
  window.dialogs().AnswerNextDialog(path);
  window.Click("SaveButton");
  const std::string nl(kLineEnding);
  // Each rung is saved as a "RUNG n" line, then its elements joined by ";" with their fields split
  // by "|", then an empty line. Every line ends with kLineEnding.
  EXPECT_EQ(Read(path),
            "RUNG 1" + nl +
                "NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;COIL|motorRelay|15|2|OUT|1000|0" + nl +
                nl);

  window.Click("AddRungButton");
  window.Click("AddRungButton");
  window.dialogs().AnswerNextDialog(path);
  // Loading the saved one-rung file replaces the two rungs that were added after the save.
  window.Click("LoadButton");
  EXPECT_EQ(window.Rows(), std::vector<std::string>{"* Rung 1"});
  EXPECT_EQ(window->document().Elements.size(), 3u);

  window.dialogs().AnswerNextDialog(Path("missing.txt"));
  window.Click("LoadButton");
  ASSERT_EQ(window.dialogs().messages.size(), 1u);
  // rfind with position 0 checks only a prefix, so the reason that follows the text is not fixed
  // by the test.
  EXPECT_EQ(window.dialogs().messages[0].rfind("The project was not loaded.", 0), 0u);
  EXPECT_EQ(window.dialogs().dialogs, (std::vector<std::string>{"save ladder_app.txt", "open", "open"}));
}

TEST(MainWindow, FieldsHoldTextsOfAnyLengthEvenWhenHidden) {
  TestWindow window;
  const std::string longText(100000, 'x');
  // Each field gets 100000 characters plus its own index, so a mix-up between two fields would
  // show. Afterwards a multi-byte UTF-8 sequence must come back byte for byte.
  for (int i = 0; i < kFieldCount; ++i) {
    const Field field = static_cast<Field>(i);
    window->SetFieldText(field, longText + std::to_string(i));
    EXPECT_EQ(window->FieldText(field), longText + std::to_string(i)) << FieldName(field);
  }
  window->SetFieldText(Field::TempSensorField, "\xE2\x86\x91 1");
  EXPECT_EQ(window->FieldText(Field::TempSensorField), "\xE2\x86\x91 1");
}

TEST(MainWindow, TheHiddenRungsPreviewButtonShowsThePreviewAgain) {
  TestWindow window;
  gui::RungsPreviewWindow* preview = window->rungsWindow();
  preview->hide();
  preview->SetText("typed");
  // Pressing Button1 shows the preview again and keeps the text it already held.
  window->Press("Button1");
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(preview->Text(), "typed");
  EXPECT_EQ(window->PreviewText(), "typed");
}

TEST(MainWindow, HiddenAndDisabledButtonsCannotBeClicked) {
  TestWindow window;
  QWidget* button = window->Control("btnExport");
  ASSERT_NE(button, nullptr);
  // btnExport exists, but a click on it opens no dialog and shows no message.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(window.dialogs().dialogs.empty());
  EXPECT_TRUE(window.dialogs().messages.empty());
}

TEST(MainWindow, ClosingTheMainWindowClosesThePreviewAndEndsTheEditor) {
  TestWindow window;
  gui::RungsPreviewWindow* preview = window->rungsWindow();
  ASSERT_TRUE(preview->isVisible());
  QObject context;
  bool lastWindowClosed = false;
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &context, [&] { lastWindowClosed = true; });
  // The zero-delay timer closes the window from inside the event loop. The 10-second timer exits
  // with 1, so a hang fails the test instead of blocking it. Both connections and timers are tied
  // to context and end with it.
  QTimer::singleShot(0, &context, [&] { window->close(); });
  QTimer::singleShot(10000, &context, [] { QCoreApplication::exit(1); });

  // exec returns 0 only when the loop ends because the last window closed, so the preview must
  // close with the main window.
  EXPECT_EQ(QApplication::exec(), 0) << "the event loop ends with the main window";

  EXPECT_TRUE(lastWindowClosed);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(preview->isVisible());
}

}  // namespace
}  // namespace q7m
