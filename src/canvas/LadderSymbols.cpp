/*
 * Draws the symbol of each ladder element kind. Contacts, in-line boxes and output-area boxes are
 * each described by rows of a constant table looked up by kind, and the coil has its own routine.
 * DrawSymbol tries the contact table, then the in-line table, then the output table, then the
 * coil, so the first group that lists a kind draws it and a kind in none draws nothing. Contacts
 * and in-line boxes are drawn at the x and y they are given. Output boxes and the coil ignore
 * those, sit at OutputX of the right rail on RungY, and draw their own selection highlight first.
 */
#include "canvas/LadderSymbols.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "canvas/Geometry.h"
#include "model/DecimalReader.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// Colours are 0xRRGGBB values. Green draws contacts and the AIN and TEMP boxes; red draws the
// timer and counter boxes, the output area and the coil.
constexpr std::uint32_t kGreen = 0x00AA00;
constexpr std::uint32_t kRed = 0xCC0000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// ---- contacts -------------------------------------------------------------

enum class ContactFigure { Edge, NormallyOpen, NormallyClosed };

// One row per contact kind; the lookup takes the first row whose kind matches.
struct ContactSymbol {
  Kind kind;
  ContactFigure figure;
  // The kind tag above the pin and debounce texts; the arrow of an edge.
  std::string_view tag;
  // The tag is followed by the element's value.
  bool tagShowsValue;
};

// clang-format off
constexpr ContactSymbol kContactSymbols[] = {
  {Kind::EDGE_RISE,  ContactFigure::Edge,           "\xE2\x86\x91", false},  // upwards arrow
  {Kind::EDGE_FALL,  ContactFigure::Edge,           "\xE2\x86\x93", false},  // downwards arrow
  {Kind::NO,         ContactFigure::NormallyOpen,   "",       false},
  {Kind::STATE_NO,   ContactFigure::NormallyOpen,   "STATE",  false},
  {Kind::TIMER_NO,   ContactFigure::NormallyOpen,   "TMR DN", false},
  {Kind::COUNTER_NO, ContactFigure::NormallyOpen,   "CTR DN", false},
  {Kind::SEQ_STEP,   ContactFigure::NormallyOpen,   "SEQ=",   true},
  {Kind::SEQ_DONE,   ContactFigure::NormallyOpen,   "SEQ DN", false},
  {Kind::GT,         ContactFigure::NormallyOpen,   "> ",     true},
  {Kind::LT,         ContactFigure::NormallyOpen,   "< ",     true},
  {Kind::EQ,         ContactFigure::NormallyOpen,   "= ",     true},
  {Kind::GTE,        ContactFigure::NormallyOpen,   ">= ",    true},
  {Kind::LTE,        ContactFigure::NormallyOpen,   "<= ",    true},
  {Kind::NEQ,        ContactFigure::NormallyOpen,   "<> ",    true},
  {Kind::NC,         ContactFigure::NormallyClosed, "",       false},
  {Kind::STATE_NC,   ContactFigure::NormallyClosed, "STATE",  false},
  {Kind::TIMER_NC,   ContactFigure::NormallyClosed, "TMR DN", false},
  {Kind::COUNTER_NC, ContactFigure::NormallyClosed, "CTR DN", false},
};
// clang-format on

// The pin and debounce texts of a contact, each only when it says something.
void DrawPinAndDebounce(Graphics& g, const LadderElement& e, std::int64_t x, std::int64_t pinY,
                        std::int64_t debounceY) {
  // A GPIO of only blanks shows no pin line. The debounce text is printed as stored, not as the
  // number ReadDecimal reads from it.
  if (!Trim(e.GPIO).empty()) g.DrawText("GPIO " + e.GPIO, Px(x - 24), Px(pinY));
  if (ReadDecimal(e.DebounceMS) > 0) {
    g.DrawText("DB " + e.DebounceMS + "ms", Px(x - 24), Px(debounceY));
  }
}

// x is the left plate and y the line the contact sits on. Each routine in this file sets its own
// font size before drawing text, so leaving the size at 20 after an edge contact does not carry
// into other symbols.
void DrawContact(Graphics& g, const ContactSymbol& s, const LadderElement& e, std::int64_t x, std::int64_t y) {
  // A contact exactly on RungY is drawn taller than one on a branch line: plates 24 pixels high
  // against 18 for an edge, 16 against 10 otherwise.
  const bool onRung = y == RungY;
  g.SetColor(kGreen);
  if (s.figure == ContactFigure::Edge) {
    const std::int64_t h = onRung ? 12 : 9;
    g.DrawLine(Px(x), Px(y - h), Px(x), Px(y + h));
    g.DrawLine(Px(x + 22), Px(y - h), Px(x + 22), Px(y + h));
    g.SetFontSize(7);
    g.DrawText(e.LabelText, Px(x - 30), Px(y - 38));
    DrawPinAndDebounce(g, e, x, y - 26, y - 14);
    g.SetFontSize(20);
    g.SetBold(true);
    g.DrawText(std::string(s.tag), Px(x + 5), Px(y + 7));
    g.SetBold(false);
    return;
  }
  // Plain contacts have plates 10 pixels apart, against 22 for an edge, whose arrow sits between
  // them at x + 5.
  const std::int64_t h = onRung ? 8 : 5;
  g.DrawLine(Px(x), Px(y - h), Px(x), Px(y + h));
  g.DrawLine(Px(x + 10), Px(y - h), Px(x + 10), Px(y + h));
  if (s.figure == ContactFigure::NormallyClosed) {
    // The slash runs 3 pixels past each plate and 2 past the plate ends; on the rung (h = 8) it
    // goes from (x-3, y+10) to (x+13, y-10).
    g.DrawLine(Px(x - 3), Px(y + h + 2), Px(x + 13), Px(y - h - 2));
  }
  g.SetFontSize(7);
  g.DrawText(e.LabelText, Px(x - 30), Px(y - 36));
  // Kinds with an empty tag (NO, NC) draw no tag line, and the pin and debounce rows keep their
  // places. A value-showing tag appends PresetMS: GT with "100" reads "> 100".
  if (!s.tag.empty()) {
    g.DrawText(std::string(s.tag) + (s.tagShowsValue ? e.PresetMS : std::string()), Px(x - 24), Px(y - 24));
  }
  DrawPinAndDebounce(g, e, x, y - 12, y);
}

// ---- in-line boxes --------------------------------------------------------

enum class BoxField { None, GPIO, PresetMS };

// Offsets are relative to the x the box is drawn at; the rectangle spans x-24 to x-24+width.
struct InlineBoxSymbol {
  Kind kind;
  std::uint32_t color;
  std::int64_t width;
  std::string_view title;
  double titleSize;
  std::int64_t titleDx;
  // The second line: prefix + field + suffix, when field is not None.
  std::string_view prefix;
  BoxField field;
  std::string_view suffix;
  std::int64_t secondDx;
};

// clang-format off
constexpr InlineBoxSymbol kInlineBoxSymbols[] = {
  {Kind::AIN,           kGreen, 82, "AIN",       10, -9,  "ADC ",    BoxField::GPIO,     "",    -16},
  {Kind::TEMP,          kGreen, 88, "TEMP",      10, -13, "Sensor ", BoxField::GPIO,     "",    -18},
  {Kind::TON,           kRed,   70, "TON",       10, -12, "",        BoxField::PresetMS, " ms", -16},
  {Kind::TOF,           kRed,   70, "TOF",       10, -12, "",        BoxField::PresetMS, " ms", -16},
  {Kind::TP,            kRed,   70, "TP",        10, -8,  "",        BoxField::PresetMS, " ms", -16},
  {Kind::RTO,           kRed,   70, "RTO",       10, -12, "",        BoxField::PresetMS, " ms", -16},
  {Kind::TIMER_RESTART, kRed,   86, "T RESTART", 9,  -21, "",        BoxField::None,     "",    0},
  {Kind::CTU,           kRed,   78, "CTU",       10, -12, "PV ",     BoxField::PresetMS, "",    -16},
  {Kind::CTD,           kRed,   78, "CTD",       10, -12, "PV ",     BoxField::PresetMS, "",    -16},
  {Kind::CTR_RESET,     kRed,   78, "CTR RST",   9,  -18, "",        BoxField::None,     "",    0},
};
// clang-format on

void DrawInlineBox(Graphics& g, const InlineBoxSymbol& s, const LadderElement& e, std::int64_t x, std::int64_t y) {
  // Drawing order: a 12-pixel lead-in ends at the rectangle's left edge, then a rectangle 36 high
  // centred on y, then a 12-pixel lead-out. For TON (width 70), the box spans x-24 to x+46 and the
  // lead-out ends at x+58.
  const std::int64_t w = s.width;
  g.SetColor(s.color);
  g.DrawLine(Px(x - 36), Px(y), Px(x - 24), Px(y));
  g.DrawRect(Px(x - 24), Px(y - 18), Px(w), 36);
  g.DrawLine(Px(x - 24 + w), Px(y), Px(x - 12 + w), Px(y));
  g.SetFontSize(s.titleSize);
  g.DrawText(std::string(s.title), Px(x + s.titleDx), Px(y - 3));
  g.SetFontSize(7);
  g.DrawText(e.LabelText, Px(x - 24), Px(y - 44));
  // The label sits at y-44 and the second line at y-31, both above the box top at y-18.
  if (s.field != BoxField::None) {
    // CTU with PresetMS "10" reads "PV 10", TON with "500" reads "500 ms", and AIN prints "ADC "
    // and the GPIO text.
    const std::string& value = s.field == BoxField::GPIO ? e.GPIO : e.PresetMS;
    g.DrawText(std::string(s.prefix) + value + std::string(s.suffix), Px(x + s.secondDx), Px(y - 31));
  }
}

// ---- output area ----------------------------------------------------------

enum class ValueLine { None, Whole, ShortValue, ShortPath };

// Offsets are relative to OutputX of the right rail and to RungY.
struct OutputBoxSymbol {
  Kind kind;
  std::int64_t width;
  std::string_view caption;
  std::int64_t captionDx;
  std::int64_t labelDx;
  std::int64_t labelDy;
  // The label is drawn whole rather than shortened.
  bool wholeLabel;
  ValueLine value;
  std::string_view valuePrefix;
  std::int64_t valueDx;
  // An include box: a white backing under it, its lead-out set off from it.
  bool backed;
};

// clang-format off
constexpr OutputBoxSymbol kOutputBoxSymbols[] = {
  {Kind::FUNC,                 70,  "CALL",         -15, -30, -36, true,  ValueLine::None,       "",       0,   false},
  {Kind::PRELOOP_FUNC,         86,  "PRE LOOP",     -23, -30, -36, false, ValueLine::None,       "",       0,   false},
  {Kind::INCLUDE_FILE,         98,  "INCLUDE",      -23, -28, -28, false, ValueLine::ShortPath,  "",       -28, true},
  {Kind::INCLUDE_PRELOOP_FILE, 110, "INIT INCLUDE", -25, -28, -28, false, ValueLine::ShortPath,  "",       -28, true},
  {Kind::PRINT,                78,  "PRINT",        -20, -28, -28, false, ValueLine::None,       "",       0,   false},
  {Kind::PRINT_DOUBLE,         86,  "PRINT DBL",    -24, -28, -28, false, ValueLine::None,       "",       0,   false},
  {Kind::SET_DBL,              86,  "SET DBL",      -22, -28, -28, false, ValueLine::Whole,      "= ",     -22, false},
  {Kind::SET_STRING,           92,  "SET STR",      -22, -28, -28, false, ValueLine::ShortValue, "= ",     -22, false},
  {Kind::ONE_SHOT,             92,  "ONE SHOT",     -24, -28, -28, false, ValueLine::None,       "",       0,   false},
  {Kind::SEQUENCER,            92,  "SEQ",          -8,  -28, -28, false, ValueLine::Whole,      "Steps ", -22, false},
  {Kind::SEQ_RESET,            92,  "SEQ RST",      -20, -28, -28, false, ValueLine::None,       "",       0,   false},
};
// clang-format on

// A path of more than 16 characters as "..." and its last 13.
std::string ShortPath(const std::string& path) {
  // Characters are counted with CharCount rather than bytes. A 20-character path becomes "..." and
  // its last 13 characters, 16 in all, so the result never exceeds 16 characters.
  const std::size_t count = CharCount(path);
  if (count <= 16) return path;
  return "..." + std::string(CharSuffixFrom(path, count - 13));
}

// Builds the text under an output box from PresetMS. Whole keeps it as stored, ShortValue passes
// it through CutWithEllipsis with 14, and ShortPath through ShortPath. None gives the empty text.
std::string ValueText(const OutputBoxSymbol& s, const LadderElement& e) {
  switch (s.value) {
    case ValueLine::Whole: return std::string(s.valuePrefix) + e.PresetMS;
    case ValueLine::ShortValue: return std::string(s.valuePrefix) + CutWithEllipsis(e.PresetMS, 14);
    case ValueLine::ShortPath: return std::string(s.valuePrefix) + ShortPath(e.PresetMS);
    case ValueLine::None: break;
  }
  return {};
}

// Fills a patch 68 pixels high from y, which callers set to RungY-34 so it centres on the rung.
// The colour is set back to red because the caller's outline is drawn over the patch next.
void DrawHighlight(Graphics& g, std::int64_t x, std::int64_t y, std::int64_t width) {
  g.SetColor(kSelectionColor);
  g.FillRoundRect(Px(x), Px(y), Px(width), 68, 8, 8);
  g.SetColor(kRed);
}

void DrawOutputBox(Graphics& g, const OutputBoxSymbol& s, const LadderElement& e, bool selected,
                   std::int64_t rightRailX) {
  const std::int64_t x = OutputX(rightRailX);
  const std::int64_t y = RungY;
  const std::int64_t w = s.width;
  g.SetColor(kRed);
  // The highlight runs from x-42 to x+16+w. For FUNC (width 70), that is x-42 to x+86, which
  // covers the lead-in's end and the box.
  if (selected) DrawHighlight(g, x - 42, y - 34, w + 58);
  g.DrawLine(Px(x - 65), Px(y), Px(x - 42), Px(y));
  // The white backing is drawn after the highlight, so an include box keeps a white rim even when
  // it is selected. It spans x-34 to x-20+w and is 44 pixels high.
  if (s.backed) {
    g.SetColor(kWhite);
    g.FillRoundRect(Px(x - 34), Px(y - 22), Px(w + 14), 44, 8, 8);
    g.SetColor(kRed);
  }
  g.DrawRoundRect(Px(x - 28), Px(y - 18), Px(w), 36, 8, 8);
  // A backed box starts its lead-out 14 pixels past its right edge, clear of the backing. For
  // INCLUDE (width 98), the box ends at x+70, the backing at x+78, and the lead-out starts at
  // x+84.
  g.DrawLine(Px(x + (s.backed ? -14 : -28) + w), Px(y), Px(rightRailX), Px(y));
  g.SetFontSize(9);
  g.DrawText(std::string(s.caption), Px(x + s.captionDx), Px(y - 2));
  g.SetFontSize(8);
  // Only the CALL box prints the whole label; every other output box cuts it with CutWithEllipsis
  // at 18.
  g.DrawText(s.wholeLabel ? e.LabelText : CutWithEllipsis(e.LabelText, 18), Px(x + s.labelDx), Px(y + s.labelDy));
  // The value line sits at y+30, below the box's bottom edge at y+18.
  if (s.value != ValueLine::None) g.DrawText(ValueText(s, e), Px(x + s.valueDx), Px(y + 30));
}

void DrawCoil(Graphics& g, const LadderElement& e, bool selected, std::int64_t rightRailX) {
  const std::int64_t x = OutputX(rightRailX);
  const std::int64_t y = RungY;
  g.SetColor(kRed);
  // The highlight spans x-34 to x+82, a fixed width because the coil has no table row.
  if (selected) DrawHighlight(g, x - 34, y - 34, 116);
  g.DrawLine(Px(x - 65), Px(y), Px(x - 18), Px(y));
  // The circle has a diameter of 36 and is centred on (x, y). The lead-in ends at its left edge
  // and the lead-out starts at its right edge.
  g.DrawOval(Px(x - 18), Px(y - 18), 36, 36);
  g.DrawLine(Px(x + 18), Px(y), Px(rightRailX), Px(y));
  g.SetFontSize(9);
  g.DrawText(e.CoilMode, Px(x - 11), Px(y + 4));
  g.SetFontSize(9);
  g.DrawText(e.LabelText, Px(x - 30), Px(y - 44));
  if (!Trim(e.GPIO).empty()) g.DrawText("GPIO " + e.GPIO, Px(x - 26), Px(y - 32));
}

// A linear search that returns a pointer into the constant table, or nullptr when no row has the
// kind.
template <typename Symbol, std::size_t N>
const Symbol* Find(const Symbol (&table)[N], Kind kind) {
  const auto it = std::find_if(std::begin(table), std::end(table), [kind](const Symbol& s) { return s.kind == kind; });
  return it == std::end(table) ? nullptr : it;
}

}  // namespace

// For TON (width 70), this gives {-26, 48}.
LineGap LineGapOf(Kind kind) {
  // A box leaves the line free from 2 pixels left of it to 2 right of it.
  if (const InlineBoxSymbol* box = Find(kInlineBoxSymbols, kind)) return {-26, box->width - 22};
  // Every kind outside the in-line table gets this fixed gap.
  return {-18, 28};
}

void DrawSymbol(Graphics& g, const LadderElement& element, Kind kind, std::int64_t x, std::int64_t y, bool selected,
                std::int64_t rightRailX) {
  // The contact table is searched first, so a kind listed there is drawn as a contact even if
  // another table also lists it.
  if (const ContactSymbol* contact = Find(kContactSymbols, kind)) {
    DrawContact(g, *contact, element, x, y);
  } else if (const InlineBoxSymbol* box = Find(kInlineBoxSymbols, kind)) {
    DrawInlineBox(g, *box, element, x, y);
  } else if (const OutputBoxSymbol* output = Find(kOutputBoxSymbols, kind)) {
    DrawOutputBox(g, *output, element, selected, rightRailX);
  } else if (kind == Kind::COIL) {
    DrawCoil(g, element, selected, rightRailX);
  }
}

}  // namespace q7m
