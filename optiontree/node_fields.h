#pragma once
// Nodes made with their fields named, Item("Red", {.Checked = 1, .Exclusive = 1}),
// where the constructors' positional 0s and 1s read alike whatever they set.
// Fields left out keep the values below.

#include <cstdint>
#include <initializer_list>

#include "optiontree/opt_node.h"

struct ItemFields {
  int16_t Checked = 0;
  int16_t Kind = KindActive;
  int16_t Exclusive = 0;
};

struct GroupFields {
  int16_t Exclusive = 0;
  int16_t Expanded = 1;
};

// Node is TOptNode or a class derived from it with the same constructors.
template <class Node = TOptNode>
Node* NewItem(const char* label, const ItemFields& fields = {}) {
  return new Node(label, fields.Exclusive, fields.Checked, fields.Kind);
}

// A group without children yet, for the caller to fill and Recompute.
template <class Node = TOptNode>
Node* NewEmptyGroup(const char* label, const GroupFields& fields = {}) {
  auto* group = new Node(label, fields.Exclusive, fields.Expanded);
  group->InitChildren();
  return group;
}

// Adds the children in order, then derives the group's state from them.
template <class Node = TOptNode>
Node* NewGroup(const char* label, std::initializer_list<TOptNode*> children,
               const GroupFields& fields = {}) {
  Node* group = NewEmptyGroup<Node>(label, fields);
  for (TOptNode* child : children) group->AddChild(child);
  group->Recompute();
  return group;
}
