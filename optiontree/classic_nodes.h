#pragma once
// How the shared check-state rules read and write the classic control's
// nodes: their 16-bit fields, the Changed mark with the list of marked
// nodes, and the line invalidation of each change when the tree asks for it.

#include <cstdint>

#include "optiontree/opt_node.h"

class TOptTree;

struct ClassicNodes {
  using Node = TOptNode;

  static TOptNode* parent(TOptNode* node) { return node->Parent; }
  // The children are a linked list: the place is the child itself.
  using Cursor = TOptNode*;
  static Cursor childrenOf(TOptNode* node) { return node->Children.First(); }
  static TOptNode* at(Cursor cursor) { return cursor; }
  static void advance(Cursor& cursor) { cursor = cursor->Next; }
  static int state(const TOptNode* node) { return node->CheckState; }
  static bool stopsSet(const TOptNode* node) {
    return node->Kind == KindGreyed || node->Kind == KindNoBox;
  }
  static bool isExclusive(const TOptNode* node) { return node->Exclusive != 0; }
  static int computeState(const TOptNode* node) { return node->ComputeState(); }
  static void setValue(TOptNode* node, int value) { node->Checked = static_cast<int16_t>(value); }
  void storeState(TOptNode* node, int state);

  TOptTree& Tree;
};
