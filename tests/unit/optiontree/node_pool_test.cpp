/*
 * Checks the pool that supplies the memory of nodes created by ordinary new or make_unique,
 * whatever their class. Nodes sit in slots aligned to 64 bytes inside larger chunks; a deleted
 * node's slot is reused, and a chunk is given back once its last node is gone. The pool's counters
 * are shared by the whole process, so they are compared with values taken beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "app/data_sets/my_opt_node.h"
#include "optiontree/node_fields.h"
#include "optiontree/node_pool.h"
#include "optiontree/opt_node.h"

namespace {

// A node of another size, as a program's own node class may be.
class WideNode : public TOptNode {
 public:
  WideNode() : TOptNode("wide", 0, 0, KindActive) {}
  char Extra[300] = {};
};

bool OnCacheLine(const void* block) { return reinterpret_cast<std::uintptr_t>(block) % 64 == 0; }

}  // namespace

// Enough nodes to fill several chunks, deleted in a shuffled order.
TEST(NodePoolTest, NodesOfEverySizeStartOnACacheLineAndTheirChunksGoBackWhenTheLastIsDeleted) {
  const size_t nodesBefore = node_pool::NodesInUse();
  const size_t chunksBefore = node_pool::ChunksHeld();
  std::vector<std::unique_ptr<TOptNode>> nodes;
  for (int i = 0; i < 2000; ++i) {
    // Mixes 667 wide nodes with 1333 of the other class, so the pool has to serve two sizes in
    // turn.
    if (i % 3 == 0)
      nodes.push_back(std::make_unique<WideNode>());
    else
      nodes.push_back(std::make_unique<TMyOptNode>("item", 0, 1, KindActive));
    ASSERT_TRUE(OnCacheLine(nodes.back().get())) << i;
  }
  EXPECT_EQ(node_pool::NodesInUse(), nodesBefore + nodes.size());
  EXPECT_GT(node_pool::ChunksHeld(), chunksBefore + 2);
  // Empties slots scattered over the chunks instead of in order of creation. The fixed seed
  // repeats the same order on each run.
  std::shuffle(nodes.begin(), nodes.end(), std::mt19937(7));
  nodes.clear();
  EXPECT_EQ(node_pool::NodesInUse(), nodesBefore);
  EXPECT_EQ(node_pool::ChunksHeld(), chunksBefore);
}

TEST(NodePoolTest, ADeletedNodesSlotTakesTheNextNodeOfItsSize) {
  auto keep = std::make_unique<TMyOptNode>("keep", 0, 1, KindActive);  // keeps the chunk
  auto* first = NewItem<TMyOptNode>("first", {.Checked = 1});
  // Kept only for comparing addresses; it must not be dereferenced after the delete.
  const void* slot = first;
  delete first;
  auto second = std::make_unique<TMyOptNode>("second", 0, 1, KindActive);
  EXPECT_EQ(second.get(), slot);
  EXPECT_STREQ(second->Text, "second");
  EXPECT_STREQ(second->Description, "second");
}

// Every slot is distinct, and each node keeps its own contents.
TEST(NodePoolTest, LiveNodesNeverShareMemory) {
  std::vector<std::unique_ptr<TMyOptNode>> nodes;
  for (int i = 0; i < 1000; ++i) {
    nodes.push_back(std::make_unique<TMyOptNode>(std::to_string(i).c_str(), 0, 1, KindActive));
    // Runs at i = 1, 5, 9 and so on, 250 times in all, and leaves 750 nodes. The index i / 2 stays
    // inside the shrinking vector: at i = 997 it is 498 of 749.
    if (i % 4 == 1) nodes.erase(nodes.begin() + i / 2);  // frees slots amid live ones
  }
  std::vector<std::uintptr_t> places;
  places.reserve(nodes.size());
  for (const auto& node : nodes) places.push_back(reinterpret_cast<std::uintptr_t>(node.get()));
  std::sort(places.begin(), places.end());
  // Once the addresses are sorted, comparing neighbours is enough to show that no two nodes
  // overlap.
  for (size_t i = 1; i < places.size(); ++i)
    EXPECT_GE(places[i] - places[i - 1], sizeof(TMyOptNode));
  for (const auto& node : nodes) EXPECT_STREQ(node->Description, node->Text);
}
