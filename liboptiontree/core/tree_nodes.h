#pragma once
// How the rules read and write the core's nodes, and the collection of one
// action's change report. Every new state goes through storeState, which
// keeps the parent's per-state child counts true and notes the change.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "OptionTree/change_report.h"
#include "node_record.h"

namespace OptionTree {

struct TreeNodes {
  using Node = NodeRecord;

  static Node* parent(Node* node) { return node->parentRecord(); }
  // A place in the child list: the rules go from child to child without
  // reading the child they left.
  struct Cursor {
    Node* const* item;
    Node* const* end;
  };
  static Cursor childrenOf(const Node* node) {
    return {node->children.begin(), node->children.end()};
  }
  static Node* at(const Cursor& cursor) {
    return cursor.item != cursor.end ? *cursor.item : nullptr;
  }
  static void advance(Cursor& cursor) { ++cursor.item; }
  static Node* nextSibling(const Node* node) { return node->up->childAt(node->position + 1); }
  // The next node in pre-order, passing over collapsed branches unless asked
  // to enter them; null after the last.
  static Node* following(const Node* node, bool intoCollapsed) {
    if (!node->children.empty() && (intoCollapsed || node->expanded)) return node->children.front();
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
    const ChildCounts& counts = node->children.counts();
    if (counts.mixed > 0) return static_cast<int>(CheckState::Mixed);
    if (counts.checked == count) return static_cast<int>(CheckState::Checked);
    if (counts.checked == 0) return static_cast<int>(CheckState::Unchecked);
    return static_cast<int>(CheckState::Mixed);
  }

  void storeState(Node* node, int state) { store(node, static_cast<CheckState>(state)); }

  // Notes each new state with the one before and the node's row, in the
  // segment of its parent, so that putting the report together reads the
  // notes and the parents' child lists, never the nodes. Nothing else
  // happens per note while the rules run: a node stored twice, and the
  // grouping by parent, wait for finish.
  void store(Node* node, CheckState state) {
    Node* parent = node->up;
    if (noteCount == noteCapacity) growNotes();
    if (parent != segmentParent) openSegment(parent);
    touched[noteCount++] = {node->position, node->checkState, state};
    uncount(parent, node->checkState);
    count(parent, state);
    node->checkState = state;
  }

  static void count(Node* parent, CheckState state) {
    if (state == CheckState::Checked) ++parent->children.counts().checked;
    if (state == CheckState::Mixed) ++parent->children.counts().mixed;
  }
  static void uncount(Node* parent, CheckState state) {
    if (state == CheckState::Checked) --parent->children.counts().checked;
    if (state == CheckState::Mixed) --parent->children.counts().mixed;
  }

  // Starts a report; finish hands it over with only the nodes whose state
  // differs from their first one. The tree's node count bounds the notes of
  // an action without exclusive clears.
  void begin(Node* origin, std::size_t treeSize) {
    reportOrigin = origin;
    noteBound = treeSize;
    segmentParent = nullptr;
  }
  ChangeReport finish(ReportDetail detail = ReportDetail::ChangesAndRuns);

  static constexpr std::uint32_t NoTouch = UINT32_MAX;
  // The node is the parent's child at the row: the rules move no node.
  struct Touch {
    std::uint32_t row;
    CheckState before;
    CheckState after;
  };
  // Notes touched[first] to touched[first + count - 1], made one after the
  // other under one parent (the leaves of a branch being set); next is the
  // parent's following segment, or NoTouch.
  struct Segment {
    Node* parent;
    std::uint32_t first;
    std::uint32_t count;
    std::uint32_t next;
  };
  // The changed children of one parent: the ends of its chain of segments.
  struct Group {
    Node* parent;
    std::uint32_t first;
    std::uint32_t last;
  };

  // Out of line and rarely run, so that a note calls nothing and the rules'
  // walk saves no registers for it.
  [[gnu::cold, gnu::noinline]] void growNotes();
  [[gnu::cold, gnu::noinline]] void growSegments();
  // A note whose parent differs from the one before opens a segment; out
  // of line, so that the walk's notes inline no more than they did.
  [[gnu::noinline]] void openSegment(Node* parent) {
    if (segmentCount == segmentCapacity) growSegments();
    segments[segmentCount++] = {parent, noteCount, 0, NoTouch};
    segmentParent = parent;
  }
  // Counts each segment's notes and chains each parent's segments in the
  // order they were made, so that a parent's changes are found without
  // sorting or counting the others.
  void chainSegments();
  // Writes a group's changes and runs from its notes sorted by row.
  void collectMerged(const Group& group, ChangeReport& report, bool withChanges,
                     std::size_t& changeCount);
  // Writes every group's runs, and its changes when asked.
  template <bool WithChanges>
  void collectGroups(ChangeReport& report);

  Node* reportOrigin = nullptr;
  // The first noteCount are this action's; beyond them, not yet written.
  std::unique_ptr<Touch[]> touched;
  std::uint32_t noteCount = 0;
  std::uint32_t noteCapacity = 0;
  std::size_t noteBound = 0;
  // Likewise; the parent of the open segment.
  std::unique_ptr<Segment[]> segments;
  std::uint32_t segmentCount = 0;
  std::uint32_t segmentCapacity = 0;
  Node* segmentParent = nullptr;
  std::vector<Group> groups;  // in the order they were made
};

}  // namespace OptionTree
