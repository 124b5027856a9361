#pragma once
// A tree of option nodes under the check-state rules (OptionTree/check_rules.h):
// building, setting and toggling with one change report per action, the
// visible rows of the expanded branches for a view, and saving and restoring
// the checked nodes by key. No Qt; one thread.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "OptionTree/change_report.h"
#include "OptionTree/node.h"
#include "OptionTree/optiontree_export.h"

namespace OptionTree {

// Which nodes a saved list names.
enum class SaveMode {
  CheckedLeaves,     // checked nodes without children
  EveryCheckedNode,  // every node that shows checked, groups included
};

struct RestoreResult {
  std::vector<std::string> unknownKeys;  // listed, but no node has them
  std::vector<std::string> lockedKeys;   // named only locked nodes, which kept their state
  ChangeReport report;
};

class OPTIONTREE_EXPORT Tree {
 public:
  // Deeper nodes are refused: the rules recurse once per level.
  static constexpr std::size_t MaxDepth = 4096;

  Tree();
  ~Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  // Building. A null parent means the top level. The node goes after the
  // parent's last child; the ancestors whose state it changes are reported
  // into changes when given. Null when the node would lie deeper than MaxDepth.
  Node* append(Node* parent, NodeAttributes attributes, ChangeReport* changes = nullptr);
  // Whether append would take a child under this parent (null: the top level).
  bool acceptsChild(const Node* parent) const;
  // Deletes the node with its branch; the ancestors it changes are reported.
  void removeBranch(Node* node, ChangeReport* changes = nullptr);
  void clear();

  std::size_t topLevelCount() const;
  Node* topLevel(std::size_t index) const;  // null beyond the last
  std::size_t nodeCount() const;
  // The first node with this key in pre-order, or null.
  Node* findByKey(std::string_view key) const;

  // A longer text than the label, for tooltips and screen readers; empty
  // unless set.
  void setDescription(Node* node, std::string text);
  const std::string& description(const Node* node) const;

  // The rules. A set of a locked node, or to Mixed, changes nothing.
  ChangeReport setState(Node* node, CheckState state,
                        ReportDetail detail = ReportDetail::ChangesAndRuns);
  // Checks an unchecked node and unchecks a checked one; a mixed node is
  // checked, or unchecked when checking would change nothing.
  ChangeReport toggle(Node* node, ReportDetail detail = ReportDetail::ChangesAndRuns);

  // Visible rows: the pre-order of the nodes whose ancestors are all
  // expanded. Lookups descend from the top and skip whole branches by their
  // counts, so they cost the depth times the siblings passed, never the
  // tree; a level where no sibling shows rows below it is indexed directly.
  void setExpanded(Node* node, bool expanded);
  std::size_t visibleRowCount() const;
  Node* nodeAtVisibleRow(std::size_t row) const;                    // null beyond the last
  std::optional<std::size_t> visibleRowOf(const Node* node) const;  // none when hidden
  Node* nextVisible(const Node* node) const;                        // null after the last
  Node* previousVisible(const Node* node) const;                    // null before the first

  // Saving and restoring. A restore unchecks every checkable node that has
  // no children, then checks each listed node by the rules in list order
  // (a later exclusive node wins over an earlier sibling), and recomputes
  // the groups. Locked nodes keep their state.
  std::vector<std::string> checkedKeys(SaveMode mode) const;
  RestoreResult restoreCheckedKeys(const std::vector<std::string>& keys);

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace OptionTree
