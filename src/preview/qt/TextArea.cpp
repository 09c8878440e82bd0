#include "preview/qt/TextArea.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "model/TextUtil.h"

namespace q7m::gui {

QPlainTextEdit* CreateTextArea(QWidget* window, const QString& name, const QRect& geometry) {
  auto* area = new QPlainTextEdit(window);
  area->setObjectName(name);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
  palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0x00));
  area->setPalette(palette);
  area->setGeometry(geometry);
  area->setReadOnly(false);
  area->setFrameShape(QFrame::StyledPanel);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  area->setTabChangesFocus(true);
  return area;
}

void SetAreaText(QPlainTextEdit* area, std::string_view text) {
  // The area keeps its own line breaks; any line ending starts a new line.
  const std::string lines = ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
  area->setPlainText(QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size())));
}

std::string AreaText(const QPlainTextEdit* area) {
  // The raw text keeps every character as typed (no-break spaces included);
  // only the separators between lines become line endings.
  QString raw = area->document()->toRawText();
  raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return NormalizeLineBreaks(raw.toStdString());
}

}  // namespace q7m::gui
