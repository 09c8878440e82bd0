#pragma once

#include <QFont>

namespace q7m::gui {

// The font of the main window's controls: DejaVu Sans Condensed at 8 points,
// narrow enough that every caption, label and field text fits the fixed size
// of its control. The canvas keeps the application's default font.
QFont ControlFont();

}  // namespace q7m::gui
