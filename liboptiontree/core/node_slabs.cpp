// Where a tree's nodes live: slabs that grow with the tree, each slot one
// node on a cache line of its own, beside slabs of their strings.

#include <algorithm>
#include <new>
#include <utility>

#include "tree_private.h"

namespace OptionTree {

namespace {

// Slabs double with the tree, from a few nodes for a small tree up to a
// bound that keeps the unused end of the last slab a few percent of a tree
// of ten thousand nodes.
constexpr std::size_t FirstSlabSize = 16;
constexpr std::size_t LargestSlabSize = 512;

}  // namespace

NodeRecord* Tree::Private::makeNode(NodeAttributes attributes) {
  FreeSlot slot{};
  if (!freeSlots.empty()) {
    slot = freeSlots.back();
    freeSlots.pop_back();
  } else {
    if (lastSlabUsed == lastSlabSize) {
      lastSlabSize = std::clamp(lastSlabSize * 2, FirstSlabSize, LargestSlabSize);
      // Left uninitialised: each slot is constructed when it is handed out.
      slabs.push_back({std::make_unique_for_overwrite<NodeSlot[]>(lastSlabSize),
                       std::make_unique_for_overwrite<TextSlot[]>(lastSlabSize)});
      lastSlabUsed = 0;
    }
    slot = {&slabs.back().nodes[lastSlabUsed], &slabs.back().texts[lastSlabUsed]};
    ++lastSlabUsed;
  }
  auto* texts =
      new (slot.texts->bytes) NodeTexts{std::move(attributes.label), std::move(attributes.key)};
  return new (slot.node->bytes) NodeRecord(attributes, texts);
}

void Tree::Private::destroyNode(NodeRecord* node) {
  NodeTexts* texts = node->texts;
  node->~NodeRecord();
  texts->~NodeTexts();
  freeSlots.push_back({reinterpret_cast<NodeSlot*>(node), reinterpret_cast<TextSlot*>(texts)});
}

void Tree::Private::releaseSlabs() {
  slabs.clear();
  freeSlots.clear();
  lastSlabSize = 0;
  lastSlabUsed = 0;
}

}  // namespace OptionTree
