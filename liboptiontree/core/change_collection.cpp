// Putting one action's report together: the nodes whose state differs from
// their first one, grouped by parent in row order, and the runs of adjacent
// rows. One walk along each parent's chain of notes does it; the cost
// follows the changes, not the tree.

#include <algorithm>

#include "tree_nodes.h"

namespace OptionTree {

namespace {

// Adds the change at index change, in row row, to the runs of its group,
// which begin at runs[groupRuns].
inline void AddToRuns(std::vector<RowRun>& runs, std::size_t groupRuns, NodeRecord* parent,
                      std::size_t row, std::size_t change) {
  if (runs.size() == groupRuns || row != runs.back().lastRow + 1)
    runs.push_back({parent, row, row, change});
  else
    runs.back().lastRow = row;
}

}  // namespace

ChangeReport TreeNodes::finish() {
  ChangeReport report{reportOrigin, {}, {}};
  std::vector<StateChange>& changes = report.changes;
  std::vector<RowRun>& runs = report.runs;
  changes.reserve(touched.size());
  for (const Group& group : groups) {
    Node* parent = group.parent->up != nullptr ? group.parent : nullptr;
    const std::size_t begin = changes.size();
    const std::size_t groupRuns = runs.size();
    bool inRowOrder = true;
    for (std::uint32_t i = group.first; i != NoTouch; i = touched[i].next) {
      const Touch& touch = touched[i];
      if (touch.before == touch.after) continue;
      if (changes.size() > begin && touch.row < runs.back().lastRow) inRowOrder = false;
      AddToRuns(runs, groupRuns, parent, touch.row, changes.size());
      changes.push_back({touch.node, touch.before});
    }
    // Rarely needed: a set reaches a parent's children in row order, but an
    // exclusive node clears later siblings before it is stored itself.
    if (!inRowOrder) {
      const auto first = changes.begin() + static_cast<std::ptrdiff_t>(begin);
      std::sort(first, changes.end(), [](const StateChange& a, const StateChange& b) {
        return NodeRecord::of(a.node)->position < NodeRecord::of(b.node)->position;
      });
      runs.resize(groupRuns);
      for (std::size_t k = begin; k < changes.size(); ++k)
        AddToRuns(runs, groupRuns, parent, NodeRecord::of(changes[k].node)->position, k);
    }
    group.parent->reportGroup = 0;
  }
  groups.clear();
  touched.clear();
  return report;
}

}  // namespace OptionTree
