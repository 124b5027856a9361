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

  void store(Node* node, CheckState state) {
    if (!node->inReport) {
      node->inReport = true;
      touched.push_back({node, node->checkState});
    }
    uncount(node->up, node->checkState);
    count(node->up, state);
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
    touched.clear();
  }
  ChangeReport finish();

  Node* reportOrigin = nullptr;
  std::vector<StateChange> touched;
  // The parents of the changed nodes and where each one's group starts.
  std::vector<Node*> parents;
  std::vector<std::size_t> groupStart;
};

}  // namespace OptionTree
