/*
 * Turns element kinds and group numbers into canvas places and pixel coordinates, for painting and
 * hit testing alike. PlaceElements classifies each element once and numbers the contacts of each
 * group in list order, which ElementY turns into a y. Group numbers are clamped so that the
 * arithmetic stays exact.
 */
#include "canvas/Geometry.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace q7m {

namespace {

// A trillion and then some: 2^40. GroupCentreX stays below 2^48, so every
// offset added to it and every conversion to floating point is exact.
constexpr std::int64_t kFarthestGroup = std::int64_t{1} << 40;

template <std::size_t N>
bool Contains(const std::array<Kind, N>& set, Kind kind) {
  return std::find(set.begin(), set.end(), kind) != set.end();
}

}  // namespace

CanvasPlace PlaceOf(Kind kind) {
  if (kind == Kind::Unknown) return CanvasPlace::Other;
  // The contact test comes before the box lists, so a contact kind is placed as a Contact.
  if (InfoOf(kind).contact) return CanvasPlace::Contact;
  if (Contains(InlineBoxKinds, kind)) return CanvasPlace::InlineBox;
  if (Contains(OutputAreaKinds, kind)) return CanvasPlace::OutputArea;
  return CanvasPlace::Other;
}

bool EndsRungLine(Kind kind) { return PlaceOf(kind) == CanvasPlace::OutputArea && InfoOf(kind).actsInRung; }

std::int64_t RightRailX(double canvasWidth) {
  return static_cast<std::int64_t>(std::trunc(canvasWidth - static_cast<double>(RailX)));
}

std::int64_t RailBottomY(double canvasHeight) { return static_cast<std::int64_t>(std::trunc(canvasHeight - 55.0)); }

std::int64_t OutputX(std::int64_t rightRailX) { return rightRailX - 115; }

std::int64_t GroupCentreX(std::int64_t group) {
  // For example, group 2 gives 155 + 220·2 = 595, while group 2^50 is held at 2^40.
  return FirstGroupX + GroupPitch * std::clamp(group, -kFarthestGroup, kFarthestGroup);
}

std::vector<PlacedElement> PlaceElements(const std::vector<LadderElement>& elements) {
  std::vector<PlacedElement> placed;
  placed.reserve(elements.size());
  std::unordered_map<std::int64_t, std::int64_t> contactsSoFar;
  for (const LadderElement& e : elements) {
    PlacedElement p;
    p.kind = KindFromCode(e.Kind);
    p.place = PlaceOf(p.kind);
    // The count is kept per group, so the first contact of group 3 gets row 1 and the next gets
    // row 2, wherever they sit in the list.
    if (p.place == CanvasPlace::Contact) p.BranchRow = ++contactsSoFar[e.GroupIndex];
    placed.push_back(p);
  }
  return placed;
}

std::int64_t ElementX(const LadderElement& element, Kind kind, std::int64_t rightRailX) {
  return kind == Kind::COIL ? rightRailX - 105 : GroupCentreX(element.GroupIndex);
}

std::int64_t ElementY(std::int64_t branchRow) {
  // Rows 0 and 1 both lie on the rung line; row 3 is at 135 + 52·2 = 239.
  return branchRow <= 1 ? RungY : RungY + BranchRowPitch * (branchRow - 1);
}

}  // namespace q7m
