#pragma once
// One option of an option tree: its label, its check box (kind and state),
// whether its branch is expanded, and its links to parent and neighbours.

#include <cstddef>
#include <cstdint>

#include "optiontree/int16_range.h"
#include "optiontree/node_list.h"
#include "optiontree/node_pool.h"

// Kind: how the node's box looks and whether a set reaches into the node.
constexpr int16_t KindGreyed = 0;  // grey box, inert; a set stops here
constexpr int16_t KindActive = 1;  // normal box; a set goes on into the children
constexpr int16_t KindNoBox = 2;   // no box; a set stops here

// CheckState: what the box shows.
constexpr int16_t StateUnchecked = 0;
constexpr int16_t StateChecked = 1;
constexpr int16_t StateMixed = 2;  // only a node with children becomes mixed

class TOptNode {
 public:
  static constexpr int TextSize = 40;  // label buffer, NUL included

  // Group: state, kind and value are derived from the children by Recompute.
  TOptNode(const char* text, int16_t exclusive, int16_t expanded);
  // Item: state and value as given, collapsed.
  TOptNode(const char* text, int16_t exclusive, int16_t checked, int16_t kind);
  // Deletes no child: the list's DeleteAll deletes them first.
  virtual ~TOptNode();
  TOptNode(const TOptNode&) = delete;
  TOptNode& operator=(const TOptNode&) = delete;

  // Nodes of every derived class live in the node pool.
  static void* operator new(std::size_t size) { return node_pool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    node_pool::Release(block, size);
  }

  // Appends to Children and becomes the child's Parent. The node takes the
  // child in any case: a full list refuses it (false) and deletes it with its
  // descendants, so that a refused child is never left without an owner.
  bool AddChild(TOptNode* child);
  void InitChildren();
  void DeleteChildren();
  // Number of ancestors: 0 for a top-level node.
  int16_t Depth() const;

  // The state and kind that the direct children give the node; a node
  // without children gives its own Checked and Kind.
  int16_t ComputeState() const;
  int16_t ComputeKind() const;
  // Stores both and derives Checked (1 unless the state is unchecked).
  void Recompute();

  // What the line walks read comes first: with the pool's alignment it all
  // lies in the node's first cache line.
  TOptNode* Next;
  TOptNode* Parent;
  NodeList Children;
  int16_t LineIndex;  // line in display order; -1 until first numbered
  int16_t Expanded;
  int16_t Changed;  // new CheckState not yet reported by the tree
  int16_t Kind;
  int16_t CheckState;
  int16_t Checked;    // the value the next click inverts
  int16_t Exclusive;  // when set and not unchecked, siblings are unchecked
  TOptNode* Prev;
  char Text[TextSize];

 private:
  TOptNode(const char* text, int16_t exclusive, int16_t expanded, int16_t checked, int16_t kind);
};

// Deletes the node with all its descendants, children before parents.
void DeleteBranch(TOptNode* node);

// Whether every ancestor is expanded, so that the node is one of the
// visible lines.
bool IsVisible(const TOptNode* node);

inline int16_t TOptNode::Depth() const {
  int64_t depth = 0;  // wider than the result, which saturates
  for (const TOptNode* p = Parent; p != nullptr; p = p->Parent) ++depth;
  return ClampToInt16(depth);
}

inline bool IsVisible(const TOptNode* node) {
  for (const TOptNode* p = node->Parent; p != nullptr; p = p->Parent)
    if (p->Expanded == 0) return false;
  return true;
}

inline TOptNode* NodeList::Next(const TOptNode* node) { return node->Next; }

inline TOptNode* NodeList::Prev(const TOptNode* node) { return node->Prev; }
