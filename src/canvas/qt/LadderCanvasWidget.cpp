#include "canvas/qt/LadderCanvasWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "canvas/HitTest.h"
#include "canvas/LadderPainter.h"
#include "canvas/qt/QtGraphics.h"

namespace q7m::gui {

LadderCanvasWidget::LadderCanvasWidget(Document& document, QWidget* parent) : QWidget(parent), document_(document) {
  // The paint covers the whole surface; nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LadderCanvasWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QtGraphics graphics(painter, width(), height());
  LadderCanvas_Paint(graphics, document_);
}

void LadderCanvasWidget::mousePressEvent(QMouseEvent* event) {
  // The press position in whole pixels from the canvas's top-left corner.
  const QPointF at = event->position();
  const int x = static_cast<int>(std::floor(at.x()));
  const int y = static_cast<int>(std::floor(at.y()));
  if (LadderCanvas_MouseDown(document_, x, y)) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace q7m::gui
