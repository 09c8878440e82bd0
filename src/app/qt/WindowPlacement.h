#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the editor's windows first appear on the screen. Every rectangle is
// in screen coordinates and every size and place is that of a whole window,
// its frame included as far as the platform knows it.
namespace q7m::gui {

// The main window: centred on the screen's available area along each
// direction in which it fits; where it is larger than the area, against the
// area's left or top edge, so that its top-left corner and its title bar are
// always on the screen.
QPoint MainWindowPosition(const QRect& available, const QSize& window);

// The "All Rungs Preview" window: beside the main window's right edge when
// the available area has room for it there; else over the lower right of the
// canvas, clear of the toolbar and the editor fields above the canvas. Moved
// into the available area where it would reach beyond it.
QPoint PreviewWindowPosition(const QRect& available, const QRect& mainWindow, const QRect& canvas, const QSize& window);

}  // namespace q7m::gui
