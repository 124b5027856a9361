/*
 * Draws random input for an option tree, delivers it and puts it into words. NextEvent picks a
 * kind and fills the fields that kind uses, reading the tree's scroll position and the walked
 * lines so that many clicks land on or beside something. Send turns the finished event into a
 * window message or a direct call, and Describe renders it as text. The walk must match the tree
 * as it stands, because its node pointers go to the tree's rectangle functions and into the event.
 */
#include "fuzz/model/tree_events.h"

#include <algorithm>
#include <array>

#include "fuzz/model/display_order.h"

namespace {

constexpr std::array<int, 7> ExtremeCoordinates = {-32768, -32767, -1, 0, 1, 32766, 32767};

// A coordinate inside one part of a line, on its edges, or just outside.
int NearSpan(ChoiceSource& choices, int low, int high) {
  // Half of the draws go to the four edge values, the rest inside. For the span 10 .. 20 these are
  // 9, 10, 19 and 20, or any of 10 .. 19. An empty span falls back to low, since Below needs a
  // range above zero.
  switch (choices.Below(8)) {
    case 0: return low - 1;
    case 1: return low;
    case 2: return high - 1;
    case 3: return high;  // exclusive: just outside
    default:
      return high > low ? low + static_cast<int>(choices.Below(static_cast<uint32_t>(high - low)))
                        : low;
  }
}

// Mostly a line in view or next to it, now and then any line.
size_t AimedLine(const TOptTree& tree, size_t lineCount, ChoiceSource& choices) {
  const auto count = static_cast<uint32_t>(lineCount);
  // The LineHeight test also keeps the division below from dividing by zero. The caller has
  // already ruled out an empty list, so count is at least 1.
  if (choices.OneIn(4) || tree.LineHeight <= 0) return choices.Below(count);
  const int inView = std::max(tree.Attr.H / tree.LineHeight, 0);
  // Height 200 with 18-pixel lines gives inView 11 and a draw of 0 .. 13, so TopLine - 1 up to
  // TopLine + 12: one line above the view, the partly shown last one and one beyond it.
  const int line =
      tree.TopLine - 1 + static_cast<int>(choices.Below(static_cast<uint32_t>(inView) + 3));
  return static_cast<size_t>(std::clamp(line, 0, static_cast<int>(count) - 1));
}

TPoint AimedPoint(const TreeWorld& world, const TreeWalk& walk, ChoiceSource& choices) {
  const TOptTree& tree = world.Tree();
  const std::vector<TOptNode*>& lines = walk.Lines;
  if (lines.empty()) return {0, 0};
  const TOptNode* node = lines[AimedLine(tree, lines.size(), choices)];
  TRect part;
  // Boxes twice as often: their clicks set off the most.
  switch (choices.Below(5)) {
    case 0:
    case 1: tree.BoxRect(node, part); break;
    case 2: tree.ButtonRect(node, part); break;
    case 3: tree.TextRect(node, part); break;
    default: tree.LineRect(node, part); break;
  }
  return {NearSpan(choices, part.left, part.right), NearSpan(choices, part.top, part.bottom)};
}

TPoint ClickPoint(const TreeWorld& world, const TreeWalk& walk, ChoiceSource& choices) {
  switch (choices.Below(4)) {
    case 0:
    case 1: return AimedPoint(world, walk, choices);
    case 2: {
      const TRect client = world.Ws().GetClientRect(world.Tree().HWindow);
      constexpr int margin = 20;
      const auto near = [&](int low, int high) {
        // A client span of 0 .. 200 gives -20 .. 219. The margins keep the range at 40 even for an
        // empty client area.
        return low - margin +
               static_cast<int>(choices.Below(static_cast<uint32_t>(high - low + 2 * margin)));
      };
      return {near(client.left, client.right), near(client.top, client.bottom)};
    }
    default: {
      const std::span<const int> extremes(ExtremeCoordinates);
      // Each coordinate chooses for itself, so an extreme x can meet an ordinary y. The braces fix
      // the order of the draws, x before y, so equal choices give equal points.
      return {choices.OneIn(2) ? choices.OneOf(extremes) : choices.AnyInt16(),
              choices.OneIn(2) ? choices.OneOf(extremes) : choices.AnyInt16()};
    }
  }
}

// Mostly the codes a scroll bar sends, now and then any word at all.
uint16_t ScrollCode(ChoiceSource& choices) {
  return choices.OneIn(8) ? static_cast<uint16_t>(choices.AnyInt16())
                          : static_cast<uint16_t>(choices.Below(10));
}

// Near the current range, or any 16-bit value.
int16_t Thumb(const TreeWorld& world, ChoiceSource& choices, EventKind kind) {
  const TOptTree& tree = world.Tree();
  const int end = kind == EventKind::VScroll ? tree.LineCount : tree.MaxWidth;
  if (choices.OneIn(3)) return choices.AnyInt16();
  // Yields -1 .. end + 1, so both limits are overstepped by one: five lines give -1 .. 6. With end
  // at 32767 the topmost draw, 32768, wraps to -32768, still a value a message can carry.
  return static_cast<int16_t>(static_cast<int>(choices.Below(static_cast<uint32_t>(end) + 3)) - 1);
}

TOptNode* AnyNode(const TreeWalk& walk, ChoiceSource& choices) {
  const std::vector<TOptNode*>& nodes = walk.Nodes;
  return nodes.empty() ? nullptr : nodes[choices.Below(static_cast<uint32_t>(nodes.size()))];
}

const char* KindName(EventKind kind) {
  switch (kind) {
    case EventKind::Click: return "click";
    case EventKind::VScroll: return "WM_VSCROLL";
    case EventKind::HScroll: return "WM_HSCROLL";
    default: return "ToggleExpand";
  }
}

}  // namespace

TreeEvent NextEvent(const TreeWorld& world, const TreeWalk& walk, ChoiceSource& choices) {
  TreeEvent event;
  // Of ten picks, 0 to 4 click, 5 scrolls sideways, 6 and 7 scroll vertically, 8 and 9 toggle a
  // node.
  const uint32_t pick = choices.Below(10);
  if (pick < 5) {
    // A message carries 16-bit coordinates: a point aimed far outside
    // arrives wrapped, and the event holds it as it arrives.
    const TPoint aimed = ClickPoint(world, walk, choices);
    // An aimed x of 40000, for example, becomes -25536.
    event.Point = {static_cast<int16_t>(aimed.x), static_cast<int16_t>(aimed.y)};
  } else if (pick < 8) {
    event.Kind = pick == 5 ? EventKind::HScroll : EventKind::VScroll;
    event.Code = ScrollCode(choices);
    // Kind must be set by now, as it decides whether the thumb is drawn around LineCount or
    // MaxWidth.
    event.Thumb = Thumb(world, choices, event.Kind);
  } else {
    event.Kind = EventKind::ToggleExpand;
    event.Node = AnyNode(walk, choices);
    // Describe dereferences Node for a toggle, so that kind must not leave here with a null node.
    // The replacement scroll keeps code 0 and thumb 0.
    if (event.Node == nullptr) event.Kind = EventKind::VScroll;  // nothing to expand
  }
  return event;
}

void Send(TreeWorld& world, const TreeEvent& event) {
  const HWND window = world.Tree().HWindow;
  switch (event.Kind) {
    case EventKind::Click:
      world.Ws().SendMessage(window, WM_LBUTTONDOWN, 0, MAKELPARAM(event.Point.x, event.Point.y));
      break;
    case EventKind::VScroll:
    case EventKind::HScroll:
      // The code travels as wParam and the thumb in the low word of lParam, the layout of 16-bit
      // scroll messages.
      world.Ws().SendMessage(window, event.Kind == EventKind::VScroll ? WM_VSCROLL : WM_HSCROLL,
                             event.Code, MAKELPARAM(event.Thumb, 0));
      break;
    case EventKind::ToggleExpand: world.Tree().ToggleExpand(event.Node); break;
  }
  // The log only grows; nothing here reads it.
  world.Ws().ClearLog();
}

std::string Describe(const TreeEvent& event) {
  std::string text = KindName(event.Kind);
  switch (event.Kind) {
    case EventKind::Click:
      return text + " at " + std::to_string(event.Point.x) + "," + std::to_string(event.Point.y);
    case EventKind::VScroll:
    case EventKind::HScroll:
      return text + " code " + std::to_string(event.Code) + " thumb " + std::to_string(event.Thumb);
    default: return text + " of \"" + event.Node->Text + "\"";
  }
}
