// Putting one action's report together: the nodes whose state differs from
// their first one, grouped by parent in row order, and the runs of adjacent
// rows. A counting pass over the notes of store() does it; the cost follows
// the changes, not the tree.

#include <algorithm>
#include <utility>

#include "tree_nodes.h"

namespace OptionTree {

ChangeReport TreeNodes::finish() {
  groupStart.assign(parents.size(), 0);
  for (const Touch& touch : touched)
    if (touch.before != touch.after) ++groupStart[touch.group];
  std::size_t kept = 0;
  for (std::size_t& group : groupStart) kept += std::exchange(group, kept);
  order.resize(kept);
  for (std::size_t i = 0; i < touched.size(); ++i)
    if (touched[i].before != touched[i].after)
      order[groupStart[touched[i].group]++] = static_cast<std::uint32_t>(i);

  ChangeReport report{reportOrigin, {}, {}};
  report.changes.reserve(kept);
  // Each group now ends where the next begins; a set reports a parent's
  // children in row order already, so sorting is rarely needed.
  const auto byRow = [this](std::uint32_t a, std::uint32_t b) {
    return touched[a].row < touched[b].row;
  };
  std::size_t begin = 0;
  for (std::size_t g = 0; g < parents.size(); ++g) {
    const auto first = order.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = order.begin() + static_cast<std::ptrdiff_t>(groupStart[g]);
    if (!std::is_sorted(first, last, byRow)) std::sort(first, last, byRow);
    Node* parent = parents[g];
    for (auto it = first; it != last; ++it) {
      const Touch& touch = touched[*it];
      if (it == first || touch.row != touched[*(it - 1)].row + 1)
        report.runs.push_back({parent->up != nullptr ? parent : nullptr, touch.row, touch.row,
                               report.changes.size()});
      report.runs.back().lastRow = touch.row;
      report.changes.push_back({touch.node, touch.before});
    }
    begin = groupStart[g];
    parent->reportGroup = 0;
  }
  parents.clear();
  touched.clear();
  return report;
}

}  // namespace OptionTree
