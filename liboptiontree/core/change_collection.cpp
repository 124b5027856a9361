// Putting one action's report together: the nodes whose state differs from
// their first one, grouped by parent in row order. A counting pass over
// the changes does it, with the group's number kept on each parent, so the
// cost follows the changes and not the tree.

#include <algorithm>
#include <utility>

#include "tree_nodes.h"

namespace OptionTree {

ChangeReport TreeNodes::finish() {
  std::size_t kept = 0;
  for (const StateChange& change : touched) {
    change.node->inReport = false;
    if (change.node->checkState == change.before) continue;
    touched[kept++] = change;
    Node* parent = change.node->up;
    if (parent->reportGroup == 0) {
      parents.push_back(parent);
      groupStart.push_back(0);
      parent->reportGroup = static_cast<std::uint32_t>(parents.size());
    }
    ++groupStart[parent->reportGroup - 1];
  }
  touched.resize(kept);
  std::size_t start = 0;
  for (std::size_t& group : groupStart) start += std::exchange(group, start);
  ChangeReport report{reportOrigin, std::vector<StateChange>(kept)};
  for (const StateChange& change : touched)
    report.changes[groupStart[change.node->up->reportGroup - 1]++] = change;
  // Each group now ends where the next begins; a set reports a parent's
  // children in row order already, so sorting is rarely needed.
  std::size_t begin = 0;
  for (std::size_t g = 0; g < parents.size(); ++g) {
    const auto first = report.changes.begin() + static_cast<std::ptrdiff_t>(begin);
    const auto last = report.changes.begin() + static_cast<std::ptrdiff_t>(groupStart[g]);
    const auto byRow = [](const StateChange& a, const StateChange& b) {
      return a.node->position < b.node->position;
    };
    if (!std::is_sorted(first, last, byRow)) std::sort(first, last, byRow);
    begin = groupStart[g];
    parents[g]->reportGroup = 0;
  }
  parents.clear();
  groupStart.clear();
  touched.clear();
  return report;
}

}  // namespace OptionTree
