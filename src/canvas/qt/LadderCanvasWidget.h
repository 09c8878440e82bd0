#pragma once

#include <QWidget>

#include "model/Document.h"

namespace q7m::gui {

// The canvas of the main window that shows the current rung.
class LadderCanvasWidget : public QWidget {
  Q_OBJECT

 public:
  explicit LadderCanvasWidget(Document& document, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Document& document_;
};

}  // namespace q7m::gui
