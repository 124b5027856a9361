// Putting one action's report together: the nodes whose state differs from
// their first one, grouped by parent in row order, and the runs of adjacent
// rows. One walk along each parent's chain of segments does it; the cost
// follows the changes, not the tree.

#include <algorithm>
#include <utility>

#include "tree_nodes.h"

namespace OptionTree {

namespace {

// Gathers the changes of one group, in the order given, into runs of
// adjacent rows, keeping the open run in locals until it ends.
class RunCollector {
 public:
  RunCollector(std::vector<RowRun>& into, NodeRecord* runParent) : runs(into), parent(runParent) {}

  void add(std::size_t row, std::size_t change) {
    if (open && row == last + 1) {
      last = row;
      return;
    }
    if (open) {
      if (row < last) inRowOrder = false;
      runs.push_back({parent, first, last, firstChange});
    }
    open = true;
    first = last = row;
    firstChange = change;
  }
  // Whether every change came after the one before it in row order.
  bool close() {
    if (open) runs.push_back({parent, first, last, firstChange});
    open = false;
    return inRowOrder;
  }

 private:
  std::vector<RowRun>& runs;
  NodeRecord* parent;
  bool open = false;
  bool inRowOrder = true;
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t firstChange = 0;
};

}  // namespace

// The first large action of a tree grows the notes many times over: left
// unwritten, the new ones cost no pass of their own before the rules write
// them, and only the notes so far are copied.
void TreeNodes::growNotes() {
  const std::uint32_t capacity = noteCapacity == 0
                                     ? 64
                                     : static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                           2 * std::uint64_t{noteCapacity}, NoTouch));
  auto grown = std::make_unique_for_overwrite<Touch[]>(capacity);
  std::copy_n(touched.get(), noteCount, grown.get());
  touched = std::move(grown);
  noteCapacity = capacity;
}

void TreeNodes::chainSegments() {
  const Touch* notes = touched.get();
  std::uint32_t slot = 0;
  while (slot != noteCount) {
    Node* parent = notes[slot].parent;
    std::uint32_t end = slot + 1;
    while (end != noteCount && notes[end].parent == parent) ++end;
    const auto segment = static_cast<std::uint32_t>(segments.size());
    segments.push_back({slot, end - slot, NoTouch});
    if (parent->reportGroup == 0) {
      groups.push_back({parent, segment, segment});
      parent->reportGroup = static_cast<std::uint32_t>(groups.size());
    } else {
      segments[std::exchange(groups[parent->reportGroup - 1].last, segment)].next = segment;
    }
    slot = end;
  }
}

ChangeReport TreeNodes::finish() {
  ChangeReport report{reportOrigin, {}, {}};
  std::vector<StateChange>& changes = report.changes;
  std::vector<RowRun>& runs = report.runs;
  chainSegments();
  // Reserved, not resized: an entry is written once, never zeroed first.
  changes.reserve(noteCount);
  // Each group with a change gives at least one run, most give one.
  runs.reserve(groups.size());
  for (const Group& group : groups) {
    Node* parent = group.parent->up != nullptr ? group.parent : nullptr;
    const std::size_t groupOut = changes.size();
    const std::size_t groupRuns = runs.size();
    RunCollector collector(runs, parent);
    for (std::uint32_t s = group.first; s != NoTouch; s = segments[s].next) {
      const Touch* touch = touched.get() + segments[s].first;
      for (const Touch* end = touch + segments[s].count; touch != end; ++touch) {
        if (touch->before == touch->after) continue;
        collector.add(touch->row, changes.size());
        changes.push_back({touch->node, touch->before});
      }
    }
    // Rarely needed: a set reaches a parent's children in row order, but an
    // exclusive node clears later siblings before it is stored itself.
    if (!collector.close()) {
      const auto groupChanges = changes.begin() + static_cast<std::ptrdiff_t>(groupOut);
      std::sort(groupChanges, changes.end(), [](const StateChange& a, const StateChange& b) {
        return NodeRecord::of(a.node)->position < NodeRecord::of(b.node)->position;
      });
      runs.resize(groupRuns);
      RunCollector sorted(runs, parent);
      for (std::size_t change = groupOut; change != changes.size(); ++change)
        sorted.add(NodeRecord::of(changes[change].node)->position, change);
      sorted.close();
    }
    group.parent->reportGroup = 0;
  }
  groups.clear();
  segments.clear();
  noteCount = 0;
  return report;
}

}  // namespace OptionTree
