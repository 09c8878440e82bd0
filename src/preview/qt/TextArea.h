#pragma once

#include <QRect>
#include <QString>
#include <string>
#include <string_view>

class QPlainTextEdit;
class QWidget;

namespace q7m::gui {

// The multi-line text areas of the preview and variables windows: editable,
// white with black text, a border, a vertical and no horizontal scroll bar
// (long lines wrap), the Tab key moving the focus, no length limit.
QPlainTextEdit* CreateTextArea(QWidget* window, const QString& name, const QRect& geometry);

// Makes an area hold a text of the core (UTF-8, any line endings) in place
// of whatever it holds, typed text included. Only the stretch that differs
// from what the area holds is replaced; the rest of the document stays as
// it is. Like a new text, the change cannot be undone.
void SetAreaText(QPlainTextEdit* area, std::string_view text);
// The whole text of an area as the core reads it: UTF-8, every line ending
// the native one, nothing else changed.
std::string AreaText(const QPlainTextEdit* area);

}  // namespace q7m::gui
