/*
 * Drives a tree with random events and compares what it does with a prediction made separately.
 * For each event, SendAndCheck notes the state before, sends it, finds the visible lines again and
 * judges the event's own effects; RunEvents then checks the general invariants. A Finding is empty
 * while all is well, and the first one with text ends the run.
 */
#include "fuzz/model/model_run.h"

#include <algorithm>
#include <vector>

#include "fuzz/model/display_order.h"
#include "fuzz/model/tree_events.h"
#include "fuzz/model/tree_invariants.h"

namespace {

using Finding = std::optional<std::string>;

struct Landing {
  int16_t Code = HitNothing;
  TOptNode* Node = nullptr;
};

using Lines = std::vector<TOptNode*>;

// Where a click lands, worked out from the lines found from the links and
// the rectangles that painting uses: the label first, then an active node's
// box, then a group's button.
Landing WhereClickLands(const TreeWorld& world, const Lines& lines, TPoint point) {
  const TOptTree& tree = world.Tree();
  if (!world.Ws().GetClientRect(tree.HWindow).Contains(point) || tree.LineHeight <= 0) return {};
  const int64_t line = int64_t{tree.TopLine} + point.y / tree.LineHeight;
  if (line < 0 || line >= static_cast<int64_t>(lines.size())) return {};
  TOptNode* node = lines[static_cast<size_t>(line)];
  TRect part;
  tree.TextRect(node, part);
  if (part.Contains(point)) return {HitLabel, node};
  tree.BoxRect(node, part);
  // A node of another kind gets no box hit; the click goes on to the button test.
  if (node->Kind == KindActive && part.Contains(point)) return {HitBox, node};
  tree.ButtonRect(node, part);
  if (node->Children.Count() != 0 && part.Contains(point)) return {HitButton, node};
  return {};
}

// CheckScroll expects a code outside this list to leave both positions as they were.
bool MovesSomething(uint16_t code) {
  return code == SB_LINEUP || code == SB_LINEDOWN || code == SB_PAGEUP || code == SB_PAGEDOWN ||
         code == SB_THUMBPOSITION || code == SB_BOTTOM;
}

// What the tree looked like before an event, as far as its effects need.
struct Before {
  // Copies the values, because the event changes the tree in place.
  explicit Before(const CountingTree& tree)
      : CheckReports(tree.CheckReports),
        Selected(tree.Selected),
        TopLine(tree.TopLine),
        LeftOffset(tree.LeftOffset) {}

  int CheckReports;
  const TOptNode* Selected;
  int16_t TopLine;
  int16_t LeftOffset;
};

Finding CheckClick(const TreeWorld& world, const Lines& lines, const Before& before,
                   const Landing& landing, bool expandedBefore) {
  const CountingTree& tree = world.Tree();
  // Only the increase belongs to this click: 7 before and 8 after is one call.
  const int checkReports = tree.CheckReports - before.CheckReports;
  const int expectedReports = landing.Code == HitBox ? 1 : 0;
  if (checkReports != expectedReports)
    return "CheckChanged ran " + std::to_string(checkReports) + " times, expected " +
           std::to_string(expectedReports);
  // A click that hits nothing must leave the selection alone; a hit on any of the three parts
  // selects the node.
  const TOptNode* selected = landing.Code == HitNothing ? before.Selected : landing.Node;
  if (tree.Selected != selected) return std::string("the click selected the wrong node");
  if (landing.Code == HitBox) {
    // These are the lines found after the click, so rows it revealed are looked at and rows it hid
    // are not.
    if (std::any_of(lines.begin(), lines.end(), [](const TOptNode* n) { return n->Changed != 0; }))
      return std::string("a visible node is still marked Changed after a box click");
  }
  if (landing.Code == HitButton && (landing.Node->Expanded != 0) == expandedBefore)
    return std::string("the button click did not expand or collapse");
  return std::nullopt;
}

Finding CheckScroll(const TOptTree& tree, const Before& before, const TreeEvent& event) {
  if (!MovesSomething(event.Code)) {
    if (tree.TopLine != before.TopLine || tree.LeftOffset != before.LeftOffset)
      return std::string("a code that moves nothing moved the view");
    return std::nullopt;
  }
  if (event.Kind == EventKind::HScroll && tree.LeftOffset > tree.MaxWidth)
    return "LeftOffset " + std::to_string(tree.LeftOffset) + " beyond MaxWidth " +
           std::to_string(tree.MaxWidth) + " after a horizontal scroll";
  return std::nullopt;
}

// Sends the event, finds the lines anew and checks the event's own effects;
// lines holds those before the event on the way in.
Finding SendAndCheck(TreeWorld& world, const TreeEvent& event, Lines& lines) {
  // The lambda refreshes lines right after sending, so whatever must be known from before the
  // event has to be read ahead of send().
  CountingTree& tree = world.Tree();
  const Before before(tree);
  const auto send = [&] {
    Send(world, event);
    lines = DisplayOrder(tree);
  };
  switch (event.Kind) {
    case EventKind::Click: {
      // Predicted from the old lines and positions, since the click itself may expand a node or
      // scroll.
      const Landing landing = WhereClickLands(world, lines, event.Point);
      const bool expanded = landing.Node != nullptr && landing.Node->Expanded != 0;
      send();
      return CheckClick(world, lines, before, landing, expanded);
    }
    case EventKind::VScroll:
    case EventKind::HScroll: send(); return CheckScroll(tree, before, event);
    case EventKind::ToggleExpand: {
      const bool expanded = event.Node->Expanded != 0;
      send();
      if ((event.Node->Expanded != 0) == expanded) return std::string("the request did not toggle");
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> RunEvents(TreeWorld& world, ChoiceSource& choices, int maxEvents) {
  TreeInvariants invariants(world.Tree());
  // The full list is made once and only Lines is renewed, which relies on events neither adding
  // nor removing nodes.
  TreeWalk walk{DisplayOrder(world.Tree()), AllNodes(world.Tree())};
  if (Finding broken = invariants.Check(world, walk.Lines)) return "before any event: " + *broken;
  for (int i = 0; i < maxEvents; ++i) {
    const TreeEvent event = NextEvent(world, walk, choices);
    // Tested after the draw: an event drawn as the bytes ran out is partly made of filler zeros,
    // so it is dropped unsent.
    if (choices.Exhausted()) break;
    Finding broken = SendAndCheck(world, event, walk.Lines);
    // Runs only when the event's own effects were right, so the more specific finding is the one
    // reported.
    if (!broken) broken = invariants.Check(world, walk.Lines);
    if (broken)
      return "after event " + std::to_string(i) + " (" + Describe(event) + "): " + *broken;
  }
  return std::nullopt;
}
