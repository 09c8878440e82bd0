#include "preview/qt/RungsPreviewWindow.h"

#include <QPlainTextEdit>

namespace q7m::gui {

RungsPreviewWindow::RungsPreviewWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint),
      text_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("rungsWindow"));
  setWindowTitle(QStringLiteral("All Rungs Preview"));
  setFixedSize(317, 400);
  // The editor ends when its main window closes, whatever this window does.
  setAttribute(Qt::WA_QuitOnClose, false);
  text_->setObjectName(QStringLiteral("txtPreviewRungs"));
  text_->setGeometry(9, 8, 296, 372);
}

void RungsPreviewWindow::SetText(const QString& text) { text_->setPlainText(text); }

QString RungsPreviewWindow::Text() const { return text_->toPlainText(); }

}  // namespace q7m::gui
