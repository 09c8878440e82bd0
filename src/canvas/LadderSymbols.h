#pragma once

#include <cstdint>

#include "canvas/Graphics.h"
#include "model/Kinds.h"
#include "model/LadderElement.h"

// The symbol of each element kind, drawn at the place the frame of the
// ladder canvas works out for it.
namespace q7m {

// The colour of the selection patch and of the highlight of an output.
inline constexpr std::uint32_t kSelectionColor = 0xD6E9FF;

// A whole-pixel position as the graphics take it; exact for every position
// the canvas works out.
inline double Px(std::int64_t v) { return static_cast<double>(v); }

// The stretch of the rung line left free around the contact or in-line box
// that carries a branch group, relative to the group's centre x.
struct LineGap {
  std::int64_t left = 0;
  std::int64_t right = 0;
};

// For contacts and in-line boxes, the kinds that carry a branch group.
LineGap LineGapOf(Kind kind);

// Draws the element's symbol with (x, y) as its place: ElementX and ElementY
// for contacts and in-line boxes; output-area symbols move to
// (OutputX, RungY) themselves. Kind::Unknown draws nothing.
void DrawSymbol(Graphics& g, const LadderElement& element, Kind kind, std::int64_t x, std::int64_t y, bool selected,
                std::int64_t rightRailX);

}  // namespace q7m
