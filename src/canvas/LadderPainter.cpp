#include "canvas/LadderPainter.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "canvas/Geometry.h"
#include "canvas/LadderSymbols.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

constexpr std::uint32_t kBackground = 0xFFFFFF;
constexpr std::uint32_t kWire = 0x0066FF;
constexpr std::uint32_t kSymbolDefault = 0x111111;
constexpr std::uint32_t kComment = 0x444444;
constexpr std::uint32_t kHelp = 0x666666;

constexpr std::size_t kCommentChars = 120;

// The branch groups from 0 up to `last` that hold an element, each with the
// index of its carrier (the first contact or in-line box of the group) and
// its number of contacts, in ascending group order. Only the groups that
// occur are visited, however large their numbers.
struct Group {
  std::int64_t number = 0;
  std::size_t carrier = 0;
  std::int64_t contacts = 0;
};

std::vector<Group> GroupsUpTo(const std::vector<LadderElement>& elements, const std::vector<PlacedElement>& placed,
                              std::int64_t last) {
  std::unordered_map<std::int64_t, Group> byNumber;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const CanvasPlace place = placed[i].place;
    if (place != CanvasPlace::Contact && place != CanvasPlace::InlineBox) continue;
    const std::int64_t number = elements[i].GroupIndex;
    if (number < 0 || number > last) continue;
    Group& group = byNumber.try_emplace(number, Group{number, i, 0}).first->second;
    if (place == CanvasPlace::Contact) ++group.contacts;
  }
  std::vector<Group> groups;
  groups.reserve(byNumber.size());
  for (auto& entry : byNumber) groups.push_back(entry.second);
  std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.number < b.number; });
  return groups;
}

// The rung line from the left rail through the gaps of the branch groups and
// on to the output area or the right rail.
void DrawRungLine(Graphics& g, const std::vector<PlacedElement>& placed, const std::vector<Group>& groups,
                  std::int64_t rightRailX) {
  std::int64_t lineX = RailX;
  for (const Group& group : groups) {
    const std::int64_t x = GroupCentreX(group.number);
    const LineGap gap = LineGapOf(placed[group.carrier].kind);
    if (lineX < x + gap.left) g.DrawLine(Px(lineX), Px(RungY), Px(x + gap.left), Px(RungY));
    lineX = x + gap.right;
  }
  const bool hasOutput =
      std::any_of(placed.begin(), placed.end(), [](const PlacedElement& p) { return EndsRungLine(p.kind); });
  const std::int64_t end = hasOutput ? OutputX(rightRailX) - 65 : rightRailX;
  if (lineX < end) g.DrawLine(Px(lineX), Px(RungY), Px(end), Px(RungY));
}

// The connectors that join a lower-row contact at (x, y) to the rung line.
void DrawBranchConnectors(Graphics& g, std::int64_t x, std::int64_t y) {
  g.SetColor(kWire);
  g.SetPenSize(2);
  g.DrawLine(Px(x - 36), Px(RungY), Px(x - 36), Px(y));
  g.DrawLine(Px(x + 34), Px(RungY), Px(x + 34), Px(y));
  g.DrawLine(Px(x - 36), Px(y), Px(x - 6), Px(y));
  g.DrawLine(Px(x + 16), Px(y), Px(x + 34), Px(y));
  g.SetPenSize(3);
}

void DrawElements(Graphics& g, const Document& doc, const std::vector<PlacedElement>& placed, std::int64_t rightRailX) {
  for (std::size_t i = 0; i < doc.Elements.size(); ++i) {
    const LadderElement& e = doc.Elements[i];
    const PlacedElement& p = placed[i];
    const std::int64_t x = ElementX(e, p.kind, rightRailX);
    const std::int64_t y = ElementY(p.BranchRow);
    if (p.BranchRow >= 2) DrawBranchConnectors(g, x, y);
    const bool selected = doc.SelectedIndex == static_cast<std::int64_t>(i);
    if (selected) {
      g.SetColor(kSelectionColor);
      g.FillRoundRect(Px(x - 22), Px(y - 16), 58, 30, 7, 7);
    }
    g.SetColor(kSymbolDefault);
    g.SetPenSize(3);
    DrawSymbol(g, e, p.kind, x, y, selected, rightRailX);
  }
}

// Text centred across the canvas by its measured width, at baseline y.
void DrawCentred(Graphics& g, const std::string& text, double y) {
  g.DrawText(text, (g.Width() - g.TextWidth(text)) / 2, y);
}

void DrawAnnotations(Graphics& g, const Document& doc, const std::vector<Group>& groups) {
  // "OR" under every branch group of two or more contacts, below its last row.
  for (const Group& group : groups) {
    if (group.contacts < 2) continue;
    g.SetColor(kWire);
    g.SetFontSize(12);
    g.DrawText("OR", Px(GroupCentreX(group.number) - 8), Px(RungY + BranchRowPitch * group.contacts + 16));
  }

  const std::int64_t rung = doc.CurrentRungIndex;
  if (rung >= 0 && rung < static_cast<std::int64_t>(doc.RungComments.size())) {
    const std::string_view comment = Trim(doc.RungComments[static_cast<std::size_t>(rung)]);
    if (!comment.empty()) {
      g.SetColor(kComment);
      g.SetFontSize(10);
      g.SetBold(false);
      DrawCentred(g, "Rung comment: " + CutWithEllipsis(comment, kCommentChars), Px(RungY + 86));
    }
  }

  g.SetColor(kHelp);
  g.SetFontSize(8);
  DrawCentred(g, "Select a contact, then press ADD PARALLEL to add parallel paths.", g.Height() - 26);
  DrawCentred(g, "Parallel contacts are ORed. Series groups are ANDed in the Q7M Basic export.", g.Height() - 12);
}

}  // namespace

void LadderCanvas_Paint(Graphics& g, const Document& doc) {
  const double width = g.Width();
  const double height = g.Height();
  g.SetColor(kBackground);
  g.FillRect(0, 0, width, height);

  const std::int64_t rightRailX = RightRailX(width);
  const std::int64_t railBottomY = RailBottomY(height);
  g.SetColor(kWire);
  g.SetPenSize(3);
  g.DrawLine(Px(RailX), Px(RailTopY), Px(RailX), Px(railBottomY));
  g.DrawLine(Px(rightRailX), Px(RailTopY), Px(rightRailX), Px(railBottomY));

  const std::vector<PlacedElement> placed = PlaceElements(doc.Elements);
  const std::vector<Group> groups = GroupsUpTo(doc.Elements, placed, doc.NextGroupIndex());
  DrawRungLine(g, placed, groups, rightRailX);
  DrawElements(g, doc, placed, rightRailX);
  DrawAnnotations(g, doc, groups);
}

}  // namespace q7m
