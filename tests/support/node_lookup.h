#pragma once
// Finding what a test names in an option tree: a node by its label, hidden
// or not, and the rectangle of one of its parts as the control reports it.

#include <gtest/gtest.h>

#include <string>

#include "optiontree/opt_tree.h"

// The first node in depth-first order with the label, or nullptr.
inline TOptNode* FindNode(const NodeList& list, const std::string& label) {
  for (TOptNode* node = list.First(); node != nullptr; node = node->Next) {
    if (label == node->Text) return node;
    if (TOptNode* found = FindNode(node->Children, label)) return found;
  }
  return nullptr;
}

inline TOptNode* FindNode(const TOptTree& tree, const std::string& label) {
  return FindNode(tree.Roots, label);
}

// One of TOptTree's part queries: &TOptTree::BoxRect, ButtonRect, TextRect or LineRect.
using NodePart = void (TOptTree::*)(const TOptNode*, TRect&) const;

inline TRect PartRect(const TOptTree& tree, NodePart part, const TOptNode* node) {
  TRect rect;
  (tree.*part)(node, rect);
  return rect;
}

// An empty rectangle, and a failure of the test, when no node has the label.
inline TRect PartRect(const TOptTree& tree, NodePart part, const std::string& label) {
  const TOptNode* node = FindNode(tree, label);
  if (node == nullptr) {
    ADD_FAILURE() << "no node \"" << label << "\"";
    return {};
  }
  return PartRect(tree, part, node);
}
