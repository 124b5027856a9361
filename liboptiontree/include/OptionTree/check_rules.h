#pragma once
// The check-state rules, written once over any node type. A set stores the
// node's value, runs down through the branch while nodes are checkable, and
// recomputes the node and (when asked) its ancestors up to the first one
// whose state stays; an exclusive node that is not unchecked after its
// recompute clears its siblings first. Both the classic control and the
// component's Tree run these rules; each supplies an adapter saying how its
// nodes are read and written:
//
//   Node                                  the node type
//   Node* parent(Node*)                   null for a top-level node
//   Cursor childrenOf(Node*)              a place among the node's children, at the first
//   Node* at(const Cursor&)               the child there, null past the last
//   void advance(Cursor&)                 to the next child
//   int state(const Node*)                0 unchecked, 1 checked, 2 mixed
//   bool stopsSet(const Node*)            locked and box-less nodes
//   bool isExclusive(const Node*)
//   int computeState(const Node*)         what the children give, or the value
//   void setValue(Node*, int)             the value the next toggle inverts
//   void storeState(Node*, int)           a new state, with the adapter's marks

#include <algorithm>
#include <cstddef>
#include <vector>

namespace OptionTree {

template <typename Nodes>
class CheckRules {
 public:
  using Node = typename Nodes::Node;
  using Cursor = typename Nodes::Cursor;

  explicit CheckRules(Nodes& adapter) : nodes(adapter) {}

  void setChecked(Node* node, int value, bool propagate) {
    nodes.setValue(node, value);
    if (nodes.state(node) == value) return;
    if (nodes.stopsSet(node)) return;
    setBranch(node, value);
    recompute(node, propagate);
  }

  void clearSiblings(Node* node) {
    Node* parent = nodes.parent(node);
    if (parent == nullptr) return;
    // An exclusive sibling that stays set after its own clear (a locked or
    // box-less checked child keeps it mixed) would clear this group again from
    // inside this loop: the node being set would lose its value half-way, and
    // two such siblings would clear each other without end. The clear already
    // running covers every sibling, so a nested one has nothing to add.
    if (std::find(clearing.begin(), clearing.end(), parent) != clearing.end()) return;
    clearing.push_back(parent);
    for (Cursor cursor = nodes.childrenOf(parent); Node* child = nodes.at(cursor);) {
      nodes.advance(cursor);
      if (child != node) setChecked(child, 0, true);
    }
    clearing.pop_back();
  }

 private:
  // Calling setChecked(child, value, false) for each child of top would do
  // the same, in the same order, recursing once per node; this is one loop
  // over the whole branch instead, since a large branch is mostly leaves
  // and a call for each would cost more than the rules it runs. The next
  // child comes from the cursor, not from the child before: its node can
  // be fetched while the one before is still on its way from memory.
  void setBranch(Node* top, int value) {
    const std::size_t base = path.size();
    Node* parent = top;
    Cursor cursor = nodes.childrenOf(top);
    while (true) {
      Node* child = nodes.at(cursor);
      if (child == nullptr) {
        if (path.size() == base) return;
        Node* done = parent;
        parent = path.back().parent;
        cursor = path.back().next;
        path.pop_back();
        recomputeNode(done);
        continue;
      }
      nodes.advance(cursor);
      nodes.setValue(child, value);
      if (nodes.state(child) != value && !nodes.stopsSet(child)) {
        Cursor inner = nodes.childrenOf(child);
        if (nodes.at(inner) != nullptr) {
          path.push_back({parent, cursor});
          parent = child;
          cursor = inner;
          continue;
        }
        recomputeNode(child);
      }
    }
  }

  // The node and, when asked, its ancestors up to the first whose state
  // stays.
  void recompute(Node* node, bool propagate) {
    for (Node* p = node; p != nullptr && recomputeNode(p) && propagate; p = nodes.parent(p)) {
    }
  }

  // Siblings are cleared before the new state is stored, so their own walks
  // may pass the parent through an intermediate state. False when the
  // node's state stays.
  bool recomputeNode(Node* node) {
    const int state = nodes.computeState(node);
    if (nodes.isExclusive(node) && state != 0) clearSiblings(node);
    if (nodes.state(node) == state) return false;
    nodes.storeState(node, state);
    return true;
  }

  Nodes& nodes;
  // The levels above the one setBranch is walking, each with the place to
  // go on from, above the part that enclosing walks (of exclusive clears)
  // hold.
  struct Level {
    Node* parent;
    Cursor next;
  };
  std::vector<Level> path;
  // Groups whose children a clearSiblings is clearing right now.
  std::vector<const Node*> clearing;
};

}  // namespace OptionTree
