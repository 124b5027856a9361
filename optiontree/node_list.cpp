/*
 * Chains nodes through their own Prev and Next, so a node can stand in only one list at a time.
 */
#include "optiontree/node_list.h"

#include "optiontree/opt_node.h"

void NodeList::Reset() {
  NodeCount = 0;
  FirstNode = nullptr;
  LastNode = nullptr;
}

bool NodeList::Append(TOptNode* node) {
  // Tested before any link is written, so a refusal changes nothing.
  if (NodeCount == Capacity) return false;
  if (FirstNode == nullptr) {
    FirstNode = node;
    node->Prev = nullptr;
  } else {
    node->Prev = LastNode;
    LastNode->Next = node;
  }
  node->Next = nullptr;
  LastNode = node;
  ++NodeCount;
  return true;
}

TOptNode* NodeList::ChildAt(int index) const {
  TOptNode* node = FirstNode;
  for (int i = 0; i < index && node != nullptr; ++i) node = node->Next;
  return node;
}

void NodeList::DeleteAll() {
  TOptNode* node = FirstNode;
  while (node != nullptr) {
    // Read first, because the link goes with the node.
    TOptNode* next = node->Next;
    DeleteBranch(node);
    node = next;
  }
  Reset();
}
