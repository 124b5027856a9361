// Putting one action's report together: the nodes whose state differs from
// their first one, grouped by parent in row order, and the runs of adjacent
// rows. One walk along each parent's chain of notes does it; the cost
// follows the changes, not the tree.

#include <algorithm>
#include <numeric>
#include <utility>

#include "tree_nodes.h"

namespace OptionTree {

namespace {

// Puts the changes from begin on in row order, carrying their rows along;
// rarely needed, since a set reaches a parent's children in row order.
void SortByRow(std::vector<StateChange>& changes, std::vector<std::uint32_t>& rows,
               std::size_t begin) {
  std::vector<std::size_t> order(rows.size() - begin);
  std::iota(order.begin(), order.end(), begin);
  std::sort(order.begin(), order.end(),
            [&rows](std::size_t a, std::size_t b) { return rows[a] < rows[b]; });
  std::vector<StateChange> sortedChanges;
  std::vector<std::uint32_t> sortedRows;
  sortedChanges.reserve(order.size());
  sortedRows.reserve(order.size());
  for (const std::size_t i : order) {
    sortedChanges.push_back(changes[i]);
    sortedRows.push_back(rows[i]);
  }
  std::copy(sortedChanges.begin(), sortedChanges.end(),
            changes.begin() + static_cast<std::ptrdiff_t>(begin));
  std::copy(sortedRows.begin(), sortedRows.end(),
            rows.begin() + static_cast<std::ptrdiff_t>(begin));
}

}  // namespace

ChangeReport TreeNodes::finish() {
  ChangeReport report{reportOrigin, {}, {}};
  std::vector<StateChange>& changes = report.changes;
  changes.reserve(touched.size());
  rows.clear();
  for (const Group& group : groups) {
    const std::size_t begin = changes.size();
    for (std::uint32_t i = group.first; i != NoTouch; i = touched[i].next) {
      const Touch& touch = touched[i];
      if (touch.before == touch.after) continue;
      changes.push_back({touch.node, touch.before});
      rows.push_back(touch.row);
    }
    if (!std::is_sorted(rows.begin() + static_cast<std::ptrdiff_t>(begin), rows.end()))
      SortByRow(changes, rows, begin);
    Node* parent = group.parent->up != nullptr ? group.parent : nullptr;
    for (std::size_t k = begin; k < changes.size(); ++k) {
      if (k == begin || rows[k] != rows[k - 1] + 1)
        report.runs.push_back({parent, rows[k], rows[k], k});
      report.runs.back().lastRow = rows[k];
    }
    group.parent->reportGroup = 0;
  }
  groups.clear();
  touched.clear();
  return report;
}

}  // namespace OptionTree
