/*
 * Implements each Graphics call by first putting the painter in outline mode (pen, no brush) or
 * fill mode (brush, no pen) with the stored colour, then making one QPainter call, so no figure
 * inherits the pen or brush of the one before. Colour and pen width are only stored and take
 * effect at the next draw. Font changes go to the painter at once and again before each text.
 */
#include "canvas/qt/QtGraphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>

namespace q7m::gui {

QtGraphics::QtGraphics(QPainter& painter, double width, double height)
    : painter_(painter), width_(width), height_(height), color_(Qt::black), font_(painter.font()) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

// Only the low 24 bits count, so 0xFF00AA00 gives the same colour as 0x00AA00.
void QtGraphics::SetColor(std::uint32_t rgb) { color_ = QColor::fromRgb(rgb & 0xFFFFFFu); }

void QtGraphics::SetPenSize(double size) { penSize_ = size; }

void QtGraphics::SetFontSize(double size) {
  font_.setPointSizeF(size);
  painter_.setFont(font_);
}

void QtGraphics::SetBold(bool bold) {
  font_.setBold(bold);
  painter_.setFont(font_);
}

void QtGraphics::UseOutline() {
  // Flat ends and square corners keep lines and outlines to their ideal
  // coordinates.
  painter_.setPen(QPen(color_, penSize_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter_.setBrush(Qt::NoBrush);
}

void QtGraphics::UseFill() {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(color_);
}

void QtGraphics::DrawLine(double x1, double y1, double x2, double y2) {
  UseOutline();
  painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtGraphics::DrawRect(double x, double y, double width, double height) {
  UseOutline();
  painter_.drawRect(QRectF(x, y, width, height));
}

// The arcs are given as diameters; the painter takes radii.
void QtGraphics::DrawRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) {
  UseOutline();
  painter_.drawRoundedRect(QRectF(x, y, width, height), arcWidth / 2, arcHeight / 2);
}

void QtGraphics::DrawOval(double x, double y, double width, double height) {
  UseOutline();
  painter_.drawEllipse(QRectF(x, y, width, height));
}

void QtGraphics::FillRect(double x, double y, double width, double height) {
  UseFill();
  painter_.drawRect(QRectF(x, y, width, height));
}

// The arcs are halved into radii here too: 8 by 8 gives corners of radius 4.
void QtGraphics::FillRoundRect(double x, double y, double width, double height, double arcWidth, double arcHeight) {
  UseFill();
  painter_.drawRoundedRect(QRectF(x, y, width, height), arcWidth / 2, arcHeight / 2);
}

void QtGraphics::DrawText(const std::string& text, double x, double y) {
  // The pen here has width 1 whatever SetPenSize set; the next figure resets its pen through
  // UseOutline or UseFill.
  painter_.setPen(color_);
  painter_.setFont(font_);
  painter_.drawText(QPointF(x, y), QString::fromStdString(text));
}

double QtGraphics::TextWidth(const std::string& text) {
  // Measures with the stored font against the painter's device, so the width matches what DrawText
  // would draw.
  return QFontMetricsF(font_, painter_.device()).horizontalAdvance(QString::fromStdString(text));
}

}  // namespace q7m::gui
