#include "canvas/qt/LadderCanvasWidget.h"

#include <QPainter>

namespace q7m::gui {

LadderCanvasWidget::LadderCanvasWidget(Document& document, QWidget* parent)
    : QWidget(parent), document_(document) {}

void LadderCanvasWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
}

}  // namespace q7m::gui
