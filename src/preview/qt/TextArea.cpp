#include "preview/qt/TextArea.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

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
  const QString wanted = QString::fromUtf8(lines.data(), static_cast<qsizetype>(lines.size()));
  QTextDocument* document = area->document();
  // What the area holds now, typed text included, one character for each
  // position of the document: a block separator where a line ends.
  const QString held = document->toRawText();
  auto same = [](QChar heldChar, QChar wantedChar) {
    return heldChar == wantedChar || (wantedChar == u'\n' && heldChar == QChar::ParagraphSeparator);
  };
  // Only the stretch between the longest common start and the longest
  // common end changes, so that a small change to a long text stays cheap.
  const qsizetype shorter = std::min(held.size(), wanted.size());
  qsizetype start = 0;
  while (start < shorter && same(held[start], wanted[start])) ++start;
  qsizetype end = 0;
  while (end < shorter - start && same(held[held.size() - 1 - end], wanted[wanted.size() - 1 - end])) ++end;
  if (start == held.size() && start == wanted.size()) {
    // Typing that left the text as it was cannot be undone either.
    document->clearUndoRedoStacks();
    return;
  }
  // Never cut a character made of two halves.
  if (start > 0 && wanted[start - 1].isHighSurrogate()) --start;
  if (end > 0 && wanted[wanted.size() - end].isLowSurrogate()) --end;

  // Like an assignment of the whole text, the change is one step that
  // cannot be undone, and it forgets the steps typed before it.
  const bool undo = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  QTextCursor cursor(document);
  cursor.setPosition(static_cast<int>(start));
  cursor.setPosition(static_cast<int>(held.size() - end), QTextCursor::KeepAnchor);
  const QString inserted = wanted.mid(start, wanted.size() - end - start);
  if (inserted.isEmpty()) {
    cursor.removeSelectedText();
  } else {
    cursor.insertText(inserted);
  }
  document->setUndoRedoEnabled(undo);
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
