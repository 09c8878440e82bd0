#pragma once

#include <QColor>
#include <QFont>

#include "canvas/Graphics.h"

class QPainter;

namespace q7m::gui {

// The ladder canvas's drawing surface on a QPainter. One colour serves
// lines, outlines, fills and text; outlines are drawn without fill and fills
// without outline; the font keeps the painter's face and changes only in
// size (points) and boldness. Antialiasing is off, so that figures land on
// the whole pixels they are given.
class QtGraphics : public Graphics {
 public:
  // width and height are the size of the surface the painter draws on.
  QtGraphics(QPainter& painter, double width, double height);

  double Width() const override { return width_; }
  double Height() const override { return height_; }
  void SetColor(std::uint32_t rgb) override;
  void SetPenSize(double size) override;
  void SetFontSize(double size) override;
  void SetBold(bool bold) override;
  void DrawLine(double x1, double y1, double x2, double y2) override;
  void DrawRect(double x, double y, double width, double height) override;
  void DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) override;
  void DrawOval(double x, double y, double width, double height) override;
  void FillRect(double x, double y, double width, double height) override;
  void FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) override;
  void DrawText(const std::string& text, double x, double y) override;
  double TextWidth(const std::string& text) override;

 private:
  void UseOutline();
  void UseFill();

  QPainter& painter_;
  double width_;
  double height_;
  QColor color_;
  double penSize_ = 1;
  QFont font_;
};

}  // namespace q7m::gui
