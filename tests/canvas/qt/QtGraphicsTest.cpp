#include "canvas/qt/QtGraphics.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <chrono>

#include "canvas/CanvasTestSupport.h"
#include "canvas/LadderPainter.h"
#include "support/FakeServices.h"
#include "support/qt/QtTestSupport.h"

// The real rendering of the canvas, painted into an image through the
// adapter. Only figures are checked, never the pixels of a glyph.
namespace q7m {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kWire = 0xFF0066FF;
constexpr QRgb kPatch = 0xFFD6E9FF;

QImage Render(const Document& doc, int width = 1198, int height = 417) {
  testing::EnsureQtApp();
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  gui::QtGraphics g(painter, width, height);
  LadderCanvas_Paint(g, doc);
  return image;
}

// How many pixels of the column x, from y0 to y1 inclusive, have the colour.
int CountInColumn(const QImage& image, int x, int y0, int y1, QRgb color) {
  int count = 0;
  for (int y = y0; y <= y1; ++y) count += image.pixel(x, y) == color ? 1 : 0;
  return count;
}

TEST(CanvasRendering, DefaultRungShowsRailsRungLineAndGaps) {
  testing::FakeServices window;
  Document doc(window);
  doc.InitRung();
  const QImage image = Render(doc);
  EXPECT_EQ(image.pixel(50, 50), kWhite);  // background
  EXPECT_EQ(image.pixel(0, 0), kWhite);
  EXPECT_EQ(image.pixel(1197, 416), kWhite);
  EXPECT_EQ(image.pixel(85, 100), kWire);    // left rail
  EXPECT_EQ(image.pixel(1113, 300), kWire);  // right rail
  EXPECT_EQ(image.pixel(85, 30), kWhite);    // above the rails
  EXPECT_EQ(image.pixel(85, 370), kWhite);   // below them
  EXPECT_EQ(image.pixel(600, 135), kWire);   // rung line
  EXPECT_EQ(image.pixel(145, 135), kWhite);  // gap of group 0
  EXPECT_EQ(image.pixel(170, 135), kWhite);
  EXPECT_EQ(image.pixel(390, 135), kWhite);  // gap of group 1
  // the rails and the rung line are 3 pixels wide
  EXPECT_EQ(CountInColumn(image, 600, 120, 150, kWire), 3);
  int railWidth = 0;
  for (int x = 75; x <= 95; ++x) railWidth += image.pixel(x, 200) == kWire ? 1 : 0;
  EXPECT_EQ(railWidth, 3);
  EXPECT_EQ(image.pixel(180, 146), kWhite);  // nothing selected
}

TEST(CanvasRendering, SelectionPatchLiesUnderTheSelectedContact) {
  testing::FakeServices window;
  Document doc(window);
  doc.InitRung();
  doc.SelectedIndex = 0;
  const QImage image = Render(doc);
  EXPECT_EQ(image.pixel(180, 146), kPatch);
  EXPECT_EQ(image.pixel(140, 121), kPatch);
  EXPECT_EQ(image.pixel(132, 135), kWire);  // just left of the patch: the rung line
  // rounded corners: the corner pixel stays white, one pixel in is patch
  EXPECT_EQ(image.pixel(133, 119), kWhite);
  EXPECT_EQ(image.pixel(134, 120), kPatch);
}

TEST(CanvasRendering, BranchConnectorsAreTwoPixelsWide) {
  testing::FakeServices window;
  Document doc(window);
  testing::ShowRung(doc, {testing::Element("NO", "a", "", 0), testing::Element("NO", "b", "", 0)});
  const QImage image = Render(doc);
  int width = 0;
  for (int x = 110; x <= 128; ++x) width += image.pixel(x, 165) == kWire ? 1 : 0;
  EXPECT_EQ(width, 2);
  EXPECT_EQ(CountInColumn(image, 125, 180, 195, kWire), 2);  // the left stub at y 187
}

TEST(CanvasRendering, HugeGroupNumbersFromAFilePaintPromptlyOffTheCanvas) {
  testing::FakeServices window;
  Document doc(window);
  testing::ShowRung(doc, {});
  doc.LoadRungText(
      "NO|a||999999999999|OUT|1000|0;NO|b||999999999999|OUT|1000|0;"
      "TON|t||999999999998|OUT|5|0;CTU|u||-9223372036854775807|OUT|1|0;"
      "COIL|q||1000000000000|OUT|1000|0");
  doc.SelectedIndex = 1;
  testing::EnsureQtApp();
  const auto start = std::chrono::steady_clock::now();
  const QImage image = Render(doc);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // The rung line runs from the left rail through the whole visible canvas;
  // the groups lie far off to the right, the coil stands in its place.
  EXPECT_EQ(image.pixel(85, 100), kWire);
  EXPECT_EQ(image.pixel(600, 135), kWire);
  EXPECT_EQ(image.pixel(900, 135), kWire);
  EXPECT_EQ(image.pixel(1100, 135), 0xFFCC0000u);  // the coil's lead-out
  EXPECT_EQ(image.pixel(155, 146), kWhite);
  EXPECT_EQ(image.pixel(50, 50), kWhite);
}

TEST(CanvasRendering, RoundedCornersTakeTheArcAsADiameter) {
  testing::EnsureQtApp();
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    gui::QtGraphics g(painter, 60, 40);
    g.SetColor(0xD6E9FF);
    g.FillRoundRect(0, 0, 58, 30, 7, 7);
  }
  // corner radius 3.5: the corner pixel is outside the arc, its neighbour
  // on the diagonal inside (with a radius of 7 it would be outside too)
  EXPECT_EQ(image.pixel(0, 0), kWhite);
  EXPECT_EQ(image.pixel(1, 1), kPatch);
  EXPECT_EQ(image.pixel(29, 15), kPatch);
  EXPECT_EQ(image.pixel(58, 15), kWhite);
  EXPECT_EQ(image.pixel(29, 30), kWhite);
}

TEST(CanvasRendering, TextWidthFollowsTheFontSizeAndBoldness) {
  testing::EnsureQtApp();
  QImage image(100, 100, QImage::Format_RGB32);
  QPainter painter(&image);
  gui::QtGraphics g(painter, 100, 100);
  g.SetFontSize(8);
  const double small = g.TextWidth("Rung comment: Pump");
  g.SetFontSize(12);
  const double large = g.TextWidth("Rung comment: Pump");
  g.SetBold(true);
  const double bold = g.TextWidth("Rung comment: Pump");
  EXPECT_GT(small, 0);
  EXPECT_GT(large, small);
  EXPECT_GE(bold, large);
  EXPECT_EQ(g.TextWidth(""), 0);
}

}  // namespace
}  // namespace q7m
