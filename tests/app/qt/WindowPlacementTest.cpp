/*
 * Checks the functions that place the main window and the preview window on a screen's available
 * area. It uses a table of screens, a few edge cases and then the real windows on the offscreen
 * screen. MainWindowPosition takes the available rectangle and the window size.
 * PreviewWindowPosition also takes the main window's rectangle and the canvas in screen
 * coordinates, so the canvas is first translated by the main window's position. The preview sits
 * right of the main window when both fit, and otherwise near the canvas's lower right, pushed back
 * onto the screen.
 */
#include "app/qt/WindowPlacement.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QScreen>
#include <ostream>

#include "preview/qt/RungsPreviewWindow.h"
#include "support/qt/QtTestSupport.h"

namespace q7m {
namespace {

// Sizes without window frames. The frame test adds frames to them.
const QSize kMainWindow(1468, 658);
const QSize kPreviewWindow(317, 400);
// The canvas's place in the main window; the toolbar and the editor fields
// lie above it.
const QRect kCanvas(20, 199, 1198, 417);

struct Screen {
  const char* name;
  QRect available;
  QPoint mainWindow;
  QPoint previewWindow;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class Placement : public ::testing::TestWithParam<Screen> {};

TEST_P(Placement, PutsBothWindowsOnTheAvailableAreaAndThePreviewClearOfTheToolbar) {
  const Screen& screen = GetParam();
  // The main window is centred where it fits and otherwise starts at the available edge. For
  // example, FullHd gives (1920-1468)/2 = 226 and (1080-658)/2 = 211, while on Laptop x is 0 and y
  // is (768-658)/2 = 55.
  const QPoint main = gui::MainWindowPosition(screen.available, kMainWindow);
  EXPECT_EQ(main, screen.mainWindow);
  EXPECT_TRUE(screen.available.contains(main)) << "the top-left corner is on the screen";

  const QRect mainWindow(main, kMainWindow);
  // On Wide the preview sits 8 pixels right of the main window at the same top: 546+1468+8 = 2022.
  // Otherwise on FullHd, x is 1444-8-317 = 1119 from the canvas's right edge, and y is 869-8-400 =
  // 461 from the main window's bottom. Xga clamps x to 1024-317 = 707, and Svga clamps y to
  // 600-400 = 200.
  const QPoint preview =
      gui::PreviewWindowPosition(screen.available, mainWindow, kCanvas.translated(main), kPreviewWindow);
  EXPECT_EQ(preview, screen.previewWindow);
  const QRect previewWindow(preview, kPreviewWindow);
  EXPECT_TRUE(screen.available.contains(previewWindow)) << "the whole window is on the screen";
  // right() is the last pixel column, so a left edge beyond it means the preview does not overlap
  // the main window.
  const bool beside = previewWindow.left() > mainWindow.right();
  EXPECT_TRUE(beside || previewWindow.top() >= mainWindow.top() + kCanvas.top())
      << "neither over the toolbar nor over the editor fields";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, Placement, ::testing::Values(
    // Wide enough for both windows side by side.
    Screen{"Wide2560x1440", QRect(0, 0, 2560, 1440), QPoint(546, 391), QPoint(2022, 391)},
    Screen{"WideButLow3840x600", QRect(0, 0, 3840, 600), QPoint(1186, 0), QPoint(2662, 0)},
    // The main window fits: centred, the preview over the canvas's lower right.
    Screen{"FullHd1920x1080", QRect(0, 0, 1920, 1080), QPoint(226, 211), QPoint(1119, 461)},
    Screen{"PanelAtTheTop", QRect(0, 27, 1920, 1053), QPoint(226, 224), QPoint(1119, 474)},
    Screen{"ExactlyTheWindow", QRect(0, 0, 1468, 658), QPoint(0, 0), QPoint(893, 250)},
    Screen{"SecondScreenRightOfTheFirst", QRect(1920, 0, 1366, 728), QPoint(1920, 35), QPoint(2813, 285)},
    Screen{"ScreenLeftOfTheFirst", QRect(-1280, 0, 1280, 1024), QPoint(-1280, 183), QPoint(-387, 433)},
    // Narrower than the main window: against the left edge, centred in height.
    Screen{"Laptop1366x768", QRect(0, 0, 1366, 768), QPoint(0, 55), QPoint(893, 305)},
    Screen{"Sxga1280x1024", QRect(0, 0, 1280, 1024), QPoint(0, 183), QPoint(893, 433)},
    // The canvas reaches beyond the screen: the preview moves back onto it.
    Screen{"Xga1024x768", QRect(0, 0, 1024, 768), QPoint(0, 55), QPoint(707, 305)},
    Screen{"Svga800x600", QRect(0, 0, 800, 600), QPoint(0, 0), QPoint(483, 200)}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });
// clang-format on

TEST(Placement, AWindowLargerThanTheScreenStartsAtItsTopLeftCorner) {
  const QRect tiny(100, 50, 300, 200);
  // When nothing fits, both windows start at the available area's top-left corner.
  EXPECT_EQ(gui::MainWindowPosition(tiny, kMainWindow), QPoint(100, 50));
  EXPECT_EQ(gui::PreviewWindowPosition(tiny, QRect(QPoint(100, 50), kMainWindow), kCanvas.translated(100, 50),
                                       kPreviewWindow),
            QPoint(100, 50));
}

TEST(Placement, KnownFramesCountWithTheirWindows) {
  // Frames of 4 pixels with a title bar of 26.
  const QSize mainFrame = kMainWindow + QSize(8, 30);
  const QSize previewFrame = kPreviewWindow + QSize(8, 30);
  const QRect screen(0, 0, 1920, 1080);
  // The main frame is 1476 x 688, so it is centred at (1920-1476)/2 = 222 and (1080-688)/2 = 196.
  const QPoint main = gui::MainWindowPosition(screen, mainFrame);
  EXPECT_EQ(main, QPoint(222, 196));
  // Inside the frame the client area begins 4 pixels right and 26 pixels down, and the canvas
  // moves with it.
  const QRect canvas = kCanvas.translated(main + QPoint(4, 26));
  EXPECT_EQ(gui::PreviewWindowPosition(screen, QRect(main, mainFrame), canvas, previewFrame),
            QPoint(222 + 4 + 1218 - 8 - 325, 196 + 688 - 8 - 430));
  EXPECT_EQ(gui::PreviewWindowPosition(QRect(0, 0, 2560, 1440), QRect(QPoint(542, 376), mainFrame),
                                       kCanvas.translated(546, 402), previewFrame),
            QPoint(542 + 1476 + 8, 376));
}

// The real windows on the offscreen platform's screen.
TEST(Placement, TheRealWindowsOpenOnTheScreenAndThePreviewClearOfTheToolbar) {
  testing::TestWindow window;
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // The main window must sit where MainWindowPosition puts a window of the unframed size on the
  // primary screen's available area.
  EXPECT_EQ(window->pos(), gui::MainWindowPosition(available, kMainWindow));
  EXPECT_TRUE(available.contains(window->frameGeometry().topLeft()));

  const gui::RungsPreviewWindow* preview = window->rungsWindowIfCreated();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(available.contains(preview->frameGeometry())) << "the whole window is on the screen";
  // mapToGlobal gives the screen position of the canvas's top, so a preview at or below it lies
  // clear of the toolbar and the editor fields.
  EXPECT_GE(preview->frameGeometry().top(), window->mapToGlobal(kCanvas.topLeft()).y())
      << "neither over the toolbar nor over the editor fields";
}

}  // namespace
}  // namespace q7m
