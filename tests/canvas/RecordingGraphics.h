#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/Graphics.h"

namespace q7m::testing {

// A drawing surface that records every call as one line of text, for
// example "color 0066FF", "line 85 35 85 362" or "text 125 99 startButton".
// Numbers are written as plain decimals. A text is as wide as half its font
// size per character.
class RecordingGraphics : public Graphics {
 public:
  RecordingGraphics(double width = 1198, double height = 417) : width_(width), height_(height) {}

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

  // A drawing call with the state in force when it was made.
  struct Drawn {
    std::string op;
    std::uint32_t color;
    double pen;
    double font;
    bool bold;
  };

  // Every call, in order.
  std::vector<std::string> calls;
  // Only the calls that put something on the surface.
  std::vector<Drawn> drawn;

  // The first drawing call that reads exactly `op`, or nullptr.
  const Drawn* Find(const std::string& op) const;
  // How many drawing calls read exactly `op`.
  int Count(const std::string& op) const;
  // The calls from the first one that reads `from` up to, not including, the
  // next one that reads `to` (or the end).
  std::vector<std::string> CallsBetween(const std::string& from, const std::string& to) const;
  // The calls of the symbol of the element-th element to be drawn: after the
  // frame's "color 111111" and "pen 3" for it, up to the frame's next call
  // (the next element, its branch connectors, or the annotations). A
  // selection patch of the next element would count with it.
  std::vector<std::string> SymbolCalls(std::size_t element) const;

 private:
  void Record(std::string op);
  void RecordDrawn(std::string op);

  double width_;
  double height_;
  std::uint32_t color_ = 0;
  double pen_ = 1;
  double font_ = 0;
  bool bold_ = false;
};

// "12", "12.5", "-3".
std::string Num(double value);

}  // namespace q7m::testing
