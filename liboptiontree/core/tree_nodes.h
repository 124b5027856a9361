#pragma once
// How the rules read and write the core's nodes, and the collection of one
// action's change report. Every new state goes through storeState, which
// keeps the parent's per-state child counts true and notes the node's first
// state of the action.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "OptionTree/change_report.h"
#include "OptionTree/node.h"

namespace OptionTree {

struct TreeNodes {
  using Node = OptionTree::Node;

  static Node* parent(Node* node) { return node->parent(); }
  static Node* firstChild(Node* node) { return node->child(0); }
  static Node* nextSibling(const Node* node) { return node->up->child(node->position + 1); }
  // The next node in pre-order, passing over collapsed branches unless asked
  // to enter them; null after the last.
  static Node* following(const Node* node, bool intoCollapsed) {
    if (node->hasChildren() && (intoCollapsed || node->expanded)) return node->children.front();
    for (; node->up != nullptr; node = node->up)
      if (Node* next = nextSibling(node)) return next;
    return nullptr;
  }
  static int state(const Node* node) { return static_cast<int>(node->checkState); }
  static bool stopsSet(const Node* node) { return node->nodeKind != NodeKind::Checkable; }
  static bool isExclusive(const Node* node) { return node->exclusive; }
  static void setValue(Node* node, int value) { node->value = static_cast<std::uint8_t>(value); }

  // Counts stand in for the visit of the children: mixed as soon as one
  // child is, otherwise checked when all are, unchecked when none is.
  static int computeState(const Node* node) {
    const std::uint32_t count = static_cast<std::uint32_t>(node->children.size());
    if (count == 0) return node->value;
    if (node->mixedChildren > 0) return static_cast<int>(CheckState::Mixed);
    if (node->checkedChildren == count) return static_cast<int>(CheckState::Checked);
    if (node->checkedChildren == 0) return static_cast<int>(CheckState::Unchecked);
    return static_cast<int>(CheckState::Mixed);
  }

  void storeState(Node* node, int state) { store(node, static_cast<CheckState>(state)); }

  // Notes the node's first state and its place the first time the action
  // changes it, and its latest state each time, so that putting the report
  // together reads these notes and never the nodes.
  void store(Node* node, CheckState state) {
    Node* parent = node->up;
    if (node->reportAction != action) {
      node->reportAction = action;
      node->reportSlot = static_cast<std::uint32_t>(touched.size());
      if (parent->reportGroup == 0) {
        parents.push_back(parent);
        parent->reportGroup = static_cast<std::uint32_t>(parents.size());
      }
      touched.push_back({node, node->position, parent->reportGroup - 1, node->checkState, state});
    } else {
      touched[node->reportSlot].after = state;
    }
    uncount(parent, node->checkState);
    count(parent, state);
    node->checkState = state;
  }

  static void count(Node* parent, CheckState state) {
    if (state == CheckState::Checked) ++parent->checkedChildren;
    if (state == CheckState::Mixed) ++parent->mixedChildren;
  }
  static void uncount(Node* parent, CheckState state) {
    if (state == CheckState::Checked) --parent->checkedChildren;
    if (state == CheckState::Mixed) --parent->mixedChildren;
  }

  // Starts a report; finish hands it over with only the nodes whose state
  // differs from their first one.
  void begin(Node* origin) {
    reportOrigin = origin;
    ++action;
  }
  ChangeReport finish();

  struct Touch {
    Node* node;
    std::uint32_t row;
    std::uint32_t group;  // index into parents
    CheckState before;
    CheckState after;
  };

  Node* reportOrigin = nullptr;
  std::uint64_t action = 0;  // numbers the actions; never wraps in practice
  std::vector<Touch> touched;
  // The parents of the changed nodes, in the order their groups were made.
  std::vector<Node*> parents;
  std::vector<std::size_t> groupStart;
  std::vector<std::uint32_t> order;  // indexes into touched, grouped
};

}  // namespace OptionTree
