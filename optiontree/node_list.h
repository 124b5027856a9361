#pragma once
// A list of option nodes whose links live in the nodes themselves: a count
// and the two ends. It holds a node's children and the tree's top-level nodes.
// Emptying the list or destroying it deletes no node; only DeleteAll does.

#include <cstdint>

class TOptNode;

class NodeList {
 public:
  // The count is 16-bit, so a list holds at most this many nodes.
  static constexpr int16_t Capacity = INT16_MAX;

  // Forgets the nodes without deleting or unlinking them.
  void Reset();
  // Links the node at the end; touches neither its Parent nor its Children.
  // Refuses (false) only when the list already holds Capacity nodes.
  bool Append(TOptNode* node);

  TOptNode* First() const { return FirstNode; }
  TOptNode* Last() const { return LastNode; }
  int16_t Count() const { return NodeCount; }

  // The node at a zero-based position: 0 or less gives First, Count or more null.
  TOptNode* ChildAt(int index) const;
  // Inline in opt_node.h, where the links are known: the line walks call them per line.
  static inline TOptNode* Next(const TOptNode* node);
  static inline TOptNode* Prev(const TOptNode* node);

  // Deletes every node with all its descendants, children before parents and
  // each list from First to Last, then resets.
  void DeleteAll();

 private:
  int16_t NodeCount = 0;
  TOptNode* FirstNode = nullptr;
  TOptNode* LastNode = nullptr;
};
