/*
 * Case nodes are appended depth first, a parent before its children, so that a node exists before
 * its branch is hung on it. The resulting states are read back as one string for comparison with
 * an expected one. Because the label doubles as the key, labels within one tree have to differ for
 * a lookup to reach the intended node.
 */
#pragma once
// Core trees for tests, written in the notation of the shared rule cases;
// every node's key is its label.

#include <cstddef>
#include <string>
#include <vector>

#include "OptionTree/tree.h"
#include "tests/support/check_rule_cases.h"

inline void AppendCaseNodes(OptionTree::Tree& tree, OptionTree::Node* parent,
                            const std::vector<CaseNode>& nodes) {
  using OptionTree::CheckState;
  using OptionTree::NodeKind;
  for (const CaseNode& c : nodes) {
    // A node marked both locked and box-less becomes Locked, because that mark is tested first.
    const NodeKind kind = c.locked  ? NodeKind::Locked
                          : c.noBox ? NodeKind::NoBox
                                    : NodeKind::Checkable;
    OptionTree::Node* node = tree.append(
        parent, {c.label, c.label, kind, c.checked ? CheckState::Checked : CheckState::Unchecked,
                 c.exclusive, true});
    AppendCaseNodes(tree, node, c.children);
  }
}

inline void BuildCaseTree(OptionTree::Tree& tree, const std::string& notation) {
  AppendCaseNodes(tree, nullptr, ParseCaseTree(notation));
}

inline OptionTree::Node* Find(const OptionTree::Tree& tree, const std::string& label) {
  return tree.findByKey(label);
}

// "Label=state" of every node in pre-order.
inline std::string States(const OptionTree::Tree& tree) {
  std::string out;
  std::vector<const OptionTree::Node*> pending;
  // Pushed last to first so that the stack pops them first to last; children are pushed the same
  // way, which puts a node's whole branch before its next sibling.
  for (std::size_t i = tree.topLevelCount(); i > 0; --i) pending.push_back(tree.topLevel(i - 1));
  while (!pending.empty()) {
    const OptionTree::Node* node = pending.back();
    pending.pop_back();
    if (!out.empty()) out += ' ';
    out += node->label() + "=" + std::to_string(static_cast<int>(node->state()));
    for (std::size_t i = node->childCount(); i > 0; --i) pending.push_back(node->child(i - 1));
  }
  return out;
}
