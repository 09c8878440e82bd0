#include "app/qt/WindowPlacement.h"

#include <algorithm>

namespace q7m::gui {

namespace {

// The space kept between the preview window and the edges it is placed by.
constexpr int kGap = 8;

// The start of a window of that length along one direction, moved into the
// area where it would reach beyond its end, and onto the area's start where
// the window is longer than the area.
int Fit(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

QPoint Fit(const QPoint& place, const QSize& window, const QRect& available) {
  return {Fit(place.x(), window.width(), available.left(), available.width()),
          Fit(place.y(), window.height(), available.top(), available.height())};
}

}  // namespace

QPoint MainWindowPosition(const QRect& available, const QSize& window) {
  const QPoint centred(available.left() + (available.width() - window.width()) / 2,
                       available.top() + (available.height() - window.height()) / 2);
  return Fit(centred, window, available);
}

QPoint PreviewWindowPosition(const QRect& available, const QRect& mainWindow, const QRect& canvas,
                             const QSize& window) {
  const QPoint beside(mainWindow.right() + 1 + kGap, mainWindow.top());
  if (beside.x() + window.width() - 1 <= available.right()) return Fit(beside, window, available);
  // The window is about as high as the canvas, so it keeps its distance from
  // the main window's bottom edge rather than from the canvas's top edge;
  // that also holds while the platform does not yet know the title bars.
  const QPoint overCanvas(canvas.right() + 1 - kGap - window.width(), mainWindow.bottom() + 1 - kGap - window.height());
  return Fit(overCanvas, window, available);
}

}  // namespace q7m::gui
