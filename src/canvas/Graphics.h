#pragma once

#include <cstdint>
#include <string>

namespace q7m {

// The drawing surface of the ladder canvas: one current colour for lines,
// outlines, fills and text, a pen size, and a font of which only the size
// and boldness change. Coordinates are canvas pixels, y growing downwards.
class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual double Width() const = 0;
  virtual double Height() const = 0;

  // rgb is 0xRRGGBB, always opaque.
  virtual void SetColor(std::uint32_t rgb) = 0;
  virtual void SetPenSize(double size) = 0;
  virtual void SetFontSize(double size) = 0;
  virtual void SetBold(bool bold) = 0;

  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
  // Outlines.
  virtual void DrawRect(double x, double y, double width, double height) = 0;
  // arcWidth and arcHeight are the diameters of the corner arcs.
  virtual void DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) = 0;
  // The oval inscribed in the rectangle.
  virtual void DrawOval(double x, double y, double width, double height) = 0;
  // Fills, without outline.
  virtual void FillRect(double x, double y, double width, double height) = 0;
  virtual void FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) = 0;
  // One line of UTF-8 text whose baseline starts at (x, y); no wrapping.
  virtual void DrawText(const std::string& text, double x, double y) = 0;
  // The width of the text in the current font.
  virtual double TextWidth(const std::string& text) = 0;
};

}  // namespace q7m
