#pragma once
// Tells which of a set of heap objects have been deleted since the watch
// began, or went back to the heap with the pool chunk that held them: the
// GUI tests' global operator delete marks them. One watch at a
// time, on the thread that made it. Under valgrind the test's operator
// delete stays in use only with --soname-synonyms=somalloc=nouserintercepts.

#include <cstddef>
#include <vector>

class FreedBlocks {
 public:
  explicit FreedBlocks(std::vector<const void*> blocks);
  ~FreedBlocks();
  FreedBlocks(const FreedBlocks&) = delete;
  FreedBlocks& operator=(const FreedBlocks&) = delete;

  size_t Watched() const { return Blocks.size(); }
  size_t Freed() const;

  // For operator delete: marks the block if it is watched.
  void Mark(const void* block);
  // For a sized delete of a block that holds smaller ones (the node pool's
  // chunks): marks every watched block within it.
  void MarkWithin(const void* block, std::size_t size);

 private:
  std::vector<const void*> Blocks;  // sorted
  std::vector<char> IsFreed;
};
