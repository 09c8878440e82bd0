#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Kinds.h"
#include "model/LadderElement.h"

// Where the ladder canvas puts things. The drawing and the click test both
// place elements with these values, so that a click finds an element where
// the canvas shows it. All positions are whole canvas pixels.
namespace q7m {

inline constexpr std::int64_t RailX = 85;                // left power rail
inline constexpr std::int64_t RailTopY = 35;             // upper end of both rails
inline constexpr std::int64_t RungY = 135;               // the rung line, row 1 of every group
inline constexpr std::int64_t FirstGroupX = RailX + 70;  // centre of branch group 0
inline constexpr std::int64_t GroupPitch = 220;          // from one branch group to the next
inline constexpr std::int64_t BranchRowPitch = 52;       // from one row of a group to the next

// The boxes drawn on the rung line at their branch group's column.
inline constexpr std::array<Kind, 10> InlineBoxKinds = {Kind::TON,           Kind::TOF, Kind::TP,  Kind::RTO,
                                                        Kind::TIMER_RESTART, Kind::CTU, Kind::CTD, Kind::CTR_RESET,
                                                        Kind::AIN,           Kind::TEMP};

// The symbols drawn in the output area at the right end of the rung, on one
// spot whatever their branch group.
inline constexpr std::array<Kind, 12> OutputAreaKinds = {
    Kind::COIL,      Kind::FUNC,         Kind::PRELOOP_FUNC, Kind::INCLUDE_FILE, Kind::INCLUDE_PRELOOP_FILE,
    Kind::PRINT,     Kind::PRINT_DOUBLE, Kind::SET_DBL,      Kind::SET_STRING,   Kind::ONE_SHOT,
    Kind::SEQUENCER, Kind::SEQ_RESET};

enum class CanvasPlace {
  Contact,     // stacked in rows within its branch group
  InlineBox,   // one of InlineBoxKinds
  OutputArea,  // one of OutputAreaKinds
  Other,       // a kind code that is none of the forty
};

CanvasPlace PlaceOf(Kind kind);

// The output-area kinds that end the rung line before the output area; the
// two that run once before the scan loop do not.
bool EndsRungLine(Kind kind);

// x of the right power rail on a canvas of the given width.
std::int64_t RightRailX(double canvasWidth);
// Lower end of both rails on a canvas of the given height.
std::int64_t RailBottomY(double canvasHeight);
// x anchor of the output-area symbols.
std::int64_t OutputX(std::int64_t rightRailX);

// Centre x of branch group g: FirstGroupX + GroupPitch * g. Group numbers
// that come from a file may be huge; beyond a trillion groups the column is
// held at that of the trillionth (far off any canvas either way), so the
// arithmetic never overflows.
std::int64_t GroupCentreX(std::int64_t group);

// One element as the canvas sees it: its kind, where it belongs and, for a
// contact, its 1-based row within its branch group (list order among the
// contacts of that group); 0 for every other element.
struct PlacedElement {
  Kind kind = Kind::Unknown;
  CanvasPlace place = CanvasPlace::Other;
  std::int64_t BranchRow = 0;
};

// Every element of a rung, placed in one pass over the list.
std::vector<PlacedElement> PlaceElements(const std::vector<LadderElement>& elements);

// The x at which the frame works out an element: its group's centre, or
// RightRailX - 105 for a coil.
std::int64_t ElementX(const LadderElement& element, Kind kind, std::int64_t rightRailX);
// The y of a contact in the given row; RungY for everything else (row 0).
std::int64_t ElementY(std::int64_t branchRow);

}  // namespace q7m
