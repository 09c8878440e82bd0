/*
 * Supplies the single font that the main window gives its controls.
 */
#include "app/qt/ControlFont.h"

#include <QString>

namespace q7m::gui {

QFont ControlFont() { return QFont(QStringLiteral("DejaVu Sans Condensed"), 8); }

}  // namespace q7m::gui
