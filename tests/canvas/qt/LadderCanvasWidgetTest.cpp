#include "canvas/qt/LadderCanvasWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <array>
#include <string>

#include "app/qt/MainWindow.h"
#include "support/qt/QtTestSupport.h"

// The canvas of the real main window on the offscreen platform: mouse
// presses select elements, and the picture follows the selection.
namespace q7m {
namespace {

using testing::TestWindow;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kWire = 0xFF0066FF;
constexpr QRgb kPatch = 0xFFD6E9FF;

std::array<std::string, 4> EditorFields(gui::MainWindow& window) {
  std::array<std::string, 4> texts;
  const char* names[] = {"LabelField", "GPIOField", "DebounceField", "TimerPresetField"};
  for (int i = 0; i < 4; ++i) texts[i] = window.ControlAs<QLineEdit>(names[i])->text().toStdString();
  return texts;
}

QImage Picture(gui::LadderCanvasWidget* canvas) {
  return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Presses the left button at a position that need not be a whole pixel;
// returns whether the canvas took the press.
bool PressAt(QWidget* canvas, QPointF at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  press.setAccepted(false);
  QApplication::sendEvent(canvas, &press);
  return press.isAccepted();
}

TEST(LadderCanvasWidget, ShowsTheDefaultRung) {
  TestWindow window;
  gui::LadderCanvasWidget* canvas = window->LadderCanvas();
  ASSERT_NE(canvas, nullptr);
  const QImage image = Picture(canvas);
  ASSERT_EQ(image.size(), QSize(1198, 417));
  EXPECT_EQ(image.pixel(50, 50), kWhite);
  EXPECT_EQ(image.pixel(85, 100), kWire);
  EXPECT_EQ(image.pixel(1113, 100), kWire);
  EXPECT_EQ(image.pixel(600, 135), kWire);
  EXPECT_EQ(image.pixel(145, 135), kWhite);
  EXPECT_EQ(image.pixel(180, 146), kWhite);
}

TEST(LadderCanvasWidget, ClickSelectsTheElementAndShowsItsValues) {
  TestWindow window;
  gui::LadderCanvasWidget* canvas = window->LadderCanvas();
  const std::vector<std::string> rows = window.Rows();
  const std::vector<std::string> rungs = window->document().Rungs;

  QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(155, 135));
  EXPECT_EQ(window->document().SelectedIndex, 0);
  EXPECT_EQ(EditorFields(*window), (std::array<std::string, 4>{"startButton", "13", "0", "1000"}));
  EXPECT_EQ(Picture(canvas).pixel(180, 146), kPatch);

  QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(1000, 135));
  EXPECT_EQ(window->document().SelectedIndex, 2);
  EXPECT_EQ(EditorFields(*window), (std::array<std::string, 4>{"motorRelay", "15", "0", "1000"}));
  const QImage selectedCoil = Picture(canvas);
  EXPECT_EQ(selectedCoil.pixel(180, 146), kWhite);
  EXPECT_EQ(selectedCoil.pixel(970, 110), kPatch);  // the coil's highlight

  // a click changes no rung and leaves the rung list as it was
  EXPECT_EQ(window.Rows(), rows);
  EXPECT_EQ(window->document().Rungs, rungs);
}

TEST(LadderCanvasWidget, ClickBesideEveryElementClearsTheSelection) {
  TestWindow window;
  gui::LadderCanvasWidget* canvas = window->LadderCanvas();
  QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(375, 135));
  ASSERT_EQ(window->document().SelectedIndex, 1);

  QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(600, 300));
  EXPECT_EQ(window->document().SelectedIndex, -1);
  EXPECT_EQ(EditorFields(*window), (std::array<std::string, 4>{"", "", "0", "10"}));
  EXPECT_EQ(Picture(canvas).pixel(400, 146), kWhite);
}

TEST(LadderCanvasWidget, PressPositionsAreFlooredToWholePixels) {
  TestWindow window;
  gui::LadderCanvasWidget* canvas = window->LadderCanvas();
  // 245.9, 163.9 is the NO's lower right corner pixel (245, 163); rounding
  // would land on 246, 164, outside it
  EXPECT_TRUE(PressAt(canvas, QPointF(245.9, 163.9)));
  EXPECT_EQ(window->document().SelectedIndex, 0);
  EXPECT_TRUE(PressAt(canvas, QPointF(246.0, 135.2)));
  EXPECT_EQ(window->document().SelectedIndex, -1);
  // just left of the NO's box, at x -0.5 of its left edge: floor gives 109
  EXPECT_TRUE(PressAt(canvas, QPointF(109.5, 135)));
  EXPECT_EQ(window->document().SelectedIndex, -1);
}

}  // namespace
}  // namespace q7m
