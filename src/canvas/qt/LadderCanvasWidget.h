#pragma once

#include <QWidget>

#include "model/Document.h"

class QMouseEvent;
class QPaintEvent;

namespace q7m::gui {

// The canvas of the main window that shows the current rung: every paint
// draws the whole rung afresh from the document, and a mouse press selects
// the element under the pointer.
class LadderCanvasWidget : public QWidget {
  Q_OBJECT

 public:
  explicit LadderCanvasWidget(Document& document, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Document& document_;
};

}  // namespace q7m::gui
