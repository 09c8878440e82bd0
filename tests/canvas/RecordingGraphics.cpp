/*
 * Implements a Graphics surface that turns each call into one line of text. Setters store the
 * current color, pen, font and bold state and log a line into calls. Drawing calls log their line
 * too and also add a Drawn snapshot of that state to drawn. The query helpers search these two
 * logs: Find and Count scan drawn, while CallsBetween and SymbolCalls slice calls.
 */
#include "canvas/RecordingGraphics.h"

#include <algorithm>
#include <cstdio>

#include "model/TextUtil.h"

namespace q7m::testing {

std::string Num(double value) {
  char buffer[64];
  // %.17g prints enough digits to round-trip a double and no trailing zeros, so 12.0 gives "12"
  // and 12.5 gives "12.5".
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

namespace {

// Each value gets a leading space, so {1, 2.5} gives " 1 2.5" and appends straight onto an op
// name.
std::string Nums(std::initializer_list<double> values) {
  std::string text;
  for (double v : values) {
    text += ' ';
    text += Num(v);
  }
  return text;
}

}  // namespace

void RecordingGraphics::Record(std::string op) { calls.push_back(std::move(op)); }

void RecordingGraphics::RecordDrawn(std::string op) {
  // Copied here because op is moved into drawn on the next line.
  calls.push_back(op);
  drawn.push_back(Drawn{std::move(op), color_, pen_, font_, bold_});
}

void RecordingGraphics::SetColor(std::uint32_t rgb) {
  color_ = rgb;
  char buffer[16];
  // %06X pads to six uppercase hex digits, so 0x66FF logs "color 0066FF", the form SymbolCalls
  // matches.
  std::snprintf(buffer, sizeof buffer, "color %06X", static_cast<unsigned>(rgb));
  Record(buffer);
}

void RecordingGraphics::SetPenSize(double size) {
  pen_ = size;
  Record("pen" + Nums({size}));
}

void RecordingGraphics::SetFontSize(double size) {
  font_ = size;
  Record("font" + Nums({size}));
}

void RecordingGraphics::SetBold(bool bold) {
  bold_ = bold;
  Record(bold ? "bold on" : "bold off");
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2) {
  RecordDrawn("line" + Nums({x1, y1, x2, y2}));
}

void RecordingGraphics::DrawRect(double x, double y, double width, double height) {
  RecordDrawn("rect" + Nums({x, y, width, height}));
}

void RecordingGraphics::DrawRoundRect(double x, double y, double width, double height, double arcWidth,
                                      double arcHeight) {
  RecordDrawn("roundRect" + Nums({x, y, width, height, arcWidth, arcHeight}));
}

void RecordingGraphics::DrawOval(double x, double y, double width, double height) {
  RecordDrawn("oval" + Nums({x, y, width, height}));
}

void RecordingGraphics::FillRect(double x, double y, double width, double height) {
  RecordDrawn("fillRect" + Nums({x, y, width, height}));
}

void RecordingGraphics::FillRoundRect(double x, double y, double width, double height, double arcWidth,
                                      double arcHeight) {
  RecordDrawn("fillRoundRect" + Nums({x, y, width, height, arcWidth, arcHeight}));
}

void RecordingGraphics::DrawText(const std::string& text, double x, double y) {
  RecordDrawn("text" + Nums({x, y}) + " " + text);
}

double RecordingGraphics::TextWidth(const std::string& text) {
  Record("width " + text);
  // CharCount(text) times half the font size: 4 at font 12 gives 24. Before any SetFontSize, font_
  // is 0, so every width is 0.
  return static_cast<double>(CharCount(text)) * font_ / 2;
}

const RecordingGraphics::Drawn* RecordingGraphics::Find(const std::string& op) const {
  const auto it = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.op == op; });
  return it == drawn.end() ? nullptr : &*it;
}

int RecordingGraphics::Count(const std::string& op) const {
  return static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.op == op; }));
}

std::vector<std::string> RecordingGraphics::CallsBetween(const std::string& from, const std::string& to) const {
  auto first = std::find(calls.begin(), calls.end(), from);
  if (first == calls.end()) return {};
  // The search for `to` starts after `from`, so if `to` never follows, the range runs to the end.
  auto last = std::find(first + 1, calls.end(), to);
  return {first, last};
}

std::vector<std::string> RecordingGraphics::SymbolCalls(std::size_t element) const {
  auto start = calls.begin();
  // Counts matches from 0; the ++start steps past each match so the next find moves on.
  for (std::size_t seen = 0;; ++seen, ++start) {
    start = std::find(start, calls.end(), "color 111111");
    if (start == calls.end()) return {"<no such element>"};
    if (seen == element) break;
  }
  // The pen line must come directly after the matched color.
  if (calls.end() - start < 2 || start[1] != "pen 3") return {"<no symbol start>"};
  start += 2;
  const auto end = std::find_if(start, calls.end(), [](const std::string& call) {
    return call == "color 111111" || call == "color 0066FF" || call == "color 444444" || call == "color 666666";
  });
  return {start, end};
}

}  // namespace q7m::testing
