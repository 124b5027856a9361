/*
 * Compares a tree with values worked out afresh from its lines and nodes, and returns the first
 * difference as a sentence. Check goes from line numbers and width to the view, the scroll bars,
 * the check states, and last the selection and cursor; the later steps compare against LineCount,
 * MaxWidth and TopLine, which the earlier ones have confirmed. The object keeps the node list and
 * the inert leaves' states from its construction, so it has to be built before the first event,
 * and it remembers the last width measurement between calls.
 */
#include "fuzz/model/tree_invariants.h"

#include <algorithm>
#include <vector>

#include "fuzz/model/display_order.h"
#include "optiontree/int16_range.h"

namespace {

using Finding = std::optional<std::string>;

std::string Name(const TOptNode* node) {
  return node == nullptr ? "null" : "\"" + std::string(node->Text) + "\"";
}

std::string Numbers(int actual, int expected) {
  return std::to_string(actual) + ", expected " + std::to_string(expected);
}

bool IsInert(const TOptNode* node) { return node->Kind == KindGreyed || node->Kind == KindNoBox; }

Finding CheckLines(const TOptTree& tree, const std::vector<TOptNode*>& lines, int16_t widest) {
  for (size_t i = 0; i < lines.size(); ++i) {
    // Lines beyond the 16-bit numbers all carry the last one.
    const int16_t expected = ClampToInt16(static_cast<int64_t>(i));
    if (lines[i]->LineIndex != expected)
      return "line " + std::to_string(i) + " " + Name(lines[i]) + " is numbered " +
             Numbers(lines[i]->LineIndex, expected);
  }
  const int16_t count = ClampToInt16(static_cast<int64_t>(lines.size()));
  if (tree.LineCount != count) return "LineCount is " + Numbers(tree.LineCount, count);
  if (tree.MaxWidth != widest) return "MaxWidth is " + Numbers(tree.MaxWidth, widest);
  return std::nullopt;
}

Finding CheckView(const TOptTree& tree, const std::vector<TOptNode*>& lines) {
  // TopLine may equal LineCount, which is the only value an empty tree allows. Ruling out
  // negatives here also makes the casts to size_t below valid.
  if (tree.TopLine < 0 || tree.TopLine > tree.LineCount)
    return "TopLine " + std::to_string(tree.TopLine) + " is outside 0 .. " +
           std::to_string(tree.LineCount);
  // Compared with the real number of lines, not the clamped LineCount: among 40000 lines, TopLine
  // 32767 equals LineCount and still has a node on it.
  const TOptNode* top = static_cast<size_t>(tree.TopLine) < lines.size()
                            ? lines[static_cast<size_t>(tree.TopLine)]
                            : nullptr;
  if (tree.TopNode != top)
    return "TopNode is " + Name(tree.TopNode) + ", the node on TopLine " +
           std::to_string(tree.TopLine) + " is " + Name(top);
  if (tree.LeftOffset < 0) return "LeftOffset is negative: " + std::to_string(tree.LeftOffset);
  return std::nullopt;
}

Finding CheckScrollBar(const TreeWorld& world, int bar, int end, int position) {
  const RecordingWindowSystem::ScrollBar shown = world.Ws().ScrollBarOf(world.Tree().HWindow, bar);
  // The horizontal offset may exceed the width: offset 50 with width 30 expects the thumb at 30.
  // For the vertical bar CheckView has already bounded the position.
  const int thumb = std::min(position, end);
  if (shown.Min == 0 && shown.Max == end && shown.Pos == thumb) return std::nullopt;
  return std::string(bar == SB_VERT ? "vertical" : "horizontal") + " scroll bar shows " +
         std::to_string(shown.Min) + " .. " + std::to_string(shown.Max) + " at " +
         std::to_string(shown.Pos) + ", expected 0 .. " + std::to_string(end) + " at " +
         std::to_string(thumb);
}

}  // namespace

TreeInvariants::TreeInvariants(const TOptTree& tree) : Nodes(AllNodes(tree)) {
  // Groups are left out even when greyed or box-less, since Check compares them with ComputeState
  // instead.
  for (const TOptNode* node : Nodes)
    if (node->Children.Count() == 0 && IsInert(node)) InertLeafStates[node] = node->CheckState;
}

int16_t TreeInvariants::WidestLine(const TOptTree& tree, const std::vector<TOptNode*>& lines) {
  // The four-iterator form of equal also compares the lengths, so a list that merely begins like
  // the last one is measured again. Anything further that RightEdge comes to depend on must join
  // LineKey or this test, or an outdated width is returned.
  const bool same = Measured && tree.LeftOffset == MeasuredOffset &&
                    std::equal(lines.begin(), lines.end(), MeasuredLines.begin(),
                               MeasuredLines.end(), [](const TOptNode* node, const LineKey& key) {
                                 return node == key.Node && node->Kind == key.Kind;
                               });
  if (same) return MeasuredWidest;
  MeasuredLines.clear();
  // Starting from 0 gives the expected width of a tree without lines.
  MeasuredWidest = 0;
  for (const TOptNode* node : lines) {
    MeasuredLines.push_back({node, node->Kind});
    MeasuredWidest = std::max(MeasuredWidest, tree.RightEdge(node));
  }
  MeasuredOffset = tree.LeftOffset;
  Measured = true;
  return MeasuredWidest;
}

std::optional<std::string> TreeInvariants::Check(const TreeWorld& world,
                                                 const std::vector<TOptNode*>& lines) {
  const TOptTree& tree = world.Tree();
  // A finding that holds a value means a broken invariant and ends the check; an empty one lets
  // the next step run.
  if (Finding broken = CheckLines(tree, lines, WidestLine(tree, lines))) return broken;
  if (Finding broken = CheckView(tree, lines)) return broken;
  if (Finding broken = CheckScrollBar(world, SB_VERT, tree.LineCount, tree.TopLine)) return broken;
  if (Finding broken = CheckScrollBar(world, SB_HORZ, tree.MaxWidth, tree.LeftOffset))
    return broken;

  for (const TOptNode* node : Nodes) {
    if (node->Children.Count() != 0) {
      if (node->CheckState != node->ComputeState())
        return "group " + Name(node) + " shows " + Numbers(node->CheckState, node->ComputeState());
    } else if (const auto inert = InertLeafStates.find(node); inert != InertLeafStates.end()) {
      if (node->CheckState != inert->second)
        return "inert leaf " + Name(node) + " shows " + Numbers(node->CheckState, inert->second);
    } else if (node->CheckState != node->Checked || (node->Checked != 0 && node->Checked != 1)) {
      // Agreement alone is not enough: CheckState and Checked both at 2 are still a finding.
      return "active leaf " + Name(node) + " shows " + Numbers(node->CheckState, node->Checked);
    }
  }

  // Only the pointer is compared, so a Selected that points to a deleted node is reported without
  // being read.
  if (tree.Selected != nullptr &&
      std::find(Nodes.begin(), Nodes.end(), tree.Selected) == Nodes.end())
    return std::string("Selected is no node of the tree");
  if (world.Ws().Cursor() != RecordingWindowSystem::CursorHandle(IDC_ARROW))
    return std::string("the wait cursor stayed");
  return std::nullopt;
}
