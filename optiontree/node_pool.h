#pragma once
// Where option nodes live: 64 KiB chunks of the heap, each cut into equal
// slots of one node size, rounded up to a cache line. A node costs its own
// size and starts on a cache line, so the fields the line walks read share
// one line; a fresh slot is taken in a few instructions. Every deleted
// node's slot is reused by the next node of its size, and a chunk goes back
// to the heap as soon as its last node is deleted. Sizes beyond a slot's
// largest come from the general heap. Nodes are made and deleted on the
// windows' thread only, as the control's windows are.

#include <cstddef>

namespace node_pool {

void* Allocate(std::size_t size);
// The size that the block was allocated with.
void Release(void* block, std::size_t size) noexcept;

// Nodes allocated now, and chunks the pool holds from the heap.
std::size_t NodesInUse();
std::size_t ChunksHeld();

}  // namespace node_pool
