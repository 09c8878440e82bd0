/*
 * Maps a canvas point to an element by rebuilding the placement the painter uses and testing each
 * element's hit box in list order. A mouse press then selects that element and fills the editor
 * fields from it. Contacts and in-line boxes use a box around their group column and row, and
 * output-area kinds share one box near the right edge. Kinds placed as Other use a box at the coil
 * column.
 */
#include "canvas/HitTest.h"

#include <vector>

#include "canvas/Geometry.h"

namespace q7m {

namespace {

// 45 pixels left of the centre to 90 right of it, 28 above and below it;
// every bound belongs to the box.
bool InElementBox(std::int64_t cx, std::int64_t cy, std::int64_t x, std::int64_t y) {
  return cx - 45 <= x && x <= cx + 90 && cy - 28 <= y && y <= cy + 28;
}

// The one box of all output-area elements, around the output area at the
// right end of the rung.
bool InOutputBox(std::int64_t canvasWidth, std::int64_t x, std::int64_t y) {
  return canvasWidth - 215 <= x && x <= canvasWidth - 40 && RungY - 42 <= y && y <= RungY + 42;
}

}  // namespace

std::int64_t ElementAt(const Document& document, int canvasWidth, int x, int y) {
  const std::vector<LadderElement>& elements = document.Elements;
  const std::vector<PlacedElement> placed = PlaceElements(elements);
  const std::int64_t w = canvasWidth;
  for (std::size_t k = 0; k < elements.size(); ++k) {
    const PlacedElement& p = placed[k];
    bool hit = false;
    switch (p.place) {
      case CanvasPlace::Contact:
      case CanvasPlace::InlineBox:
        // In-line boxes have row 0, which maps to RungY. For example, a box in group 1, centred at
        // x 375, is hit from x 330 to 465 and from y 107 to 163.
        hit = InElementBox(GroupCentreX(elements[k].GroupIndex), ElementY(p.BranchRow), x, y);
        break;
      case CanvasPlace::OutputArea: hit = InOutputBox(w, x, y); break;
      case CanvasPlace::Other: hit = InElementBox(w - 105, RungY, x, y); break;
    }
    if (hit) return static_cast<std::int64_t>(k);
  }
  return -1;
}

bool LadderCanvas_MouseDown(Document& document, int x, int y) {
  WindowServices& window = document.Services();
  document.SelectedIndex = ElementAt(document, window.CanvasWidth(), x, y);
  if (document.HasSelection()) {
    const LadderElement& e = document.Elements[static_cast<std::size_t>(document.SelectedIndex)];
    const Kind kind = KindFromCode(e.Kind);
    const bool showsPin = kind == Kind::AIN || kind == Kind::TEMP;
    window.SetFieldText(Field::LabelField, e.LabelText);
    window.SetFieldText(Field::GPIOField, e.GPIO);
    window.SetFieldText(Field::DebounceField, e.DebounceMS);
    // AIN and TEMP elements show their GPIO in the preset field instead of a preset.
    window.SetFieldText(Field::TimerPresetField, showsPin ? e.GPIO : e.PresetMS);
  } else {
    window.SetFieldText(Field::LabelField, "");
    window.SetFieldText(Field::GPIOField, "");
    window.SetFieldText(Field::DebounceField, "0");
    window.SetFieldText(Field::TimerPresetField, "10");
  }
  window.RequestCanvasRedraw();
  return true;
}

}  // namespace q7m
