#include "optiontree/node_pool.h"

#include <array>
#include <cstdint>
#include <new>

namespace node_pool {
namespace {

constexpr std::size_t ChunkSize = std::size_t{64} * 1024;  // also the chunks' alignment
constexpr std::size_t LineSize = 64;
constexpr std::size_t LargestSlot = 1024;

// The head of a chunk, one cache line; the slots follow it.
struct alignas(LineSize) Chunk {
  Chunk* Prev = nullptr;  // among the chunks of its size with a free slot
  Chunk* Next = nullptr;
  void* FreeSlots = nullptr;     // a list through the freed slots themselves
  std::size_t Slot = 0;          // bytes
  std::size_t Fresh = LineSize;  // offset of the first never-used slot
  std::size_t Used = 0;          // slots holding a node
};

struct SizeClass {
  Chunk* WithRoom = nullptr;
};

std::array<SizeClass, LargestSlot / LineSize> Classes;
std::size_t Nodes = 0;
std::size_t Chunks = 0;

std::size_t SlotFor(std::size_t size) { return (size + LineSize - 1) / LineSize * LineSize; }

SizeClass& ClassOf(std::size_t slot) { return Classes[slot / LineSize - 1]; }

Chunk* ChunkOf(void* block) {
  return reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(block) & ~(ChunkSize - 1));
}

void Link(SizeClass& sizes, Chunk* chunk) {
  chunk->Prev = nullptr;
  chunk->Next = sizes.WithRoom;
  if (sizes.WithRoom != nullptr) sizes.WithRoom->Prev = chunk;
  sizes.WithRoom = chunk;
}

void Unlink(SizeClass& sizes, Chunk* chunk) {
  if (chunk->Prev != nullptr)
    chunk->Prev->Next = chunk->Next;
  else
    sizes.WithRoom = chunk->Next;
  if (chunk->Next != nullptr) chunk->Next->Prev = chunk->Prev;
}

Chunk* NewChunk(SizeClass& sizes, std::size_t slot) {
  void* memory = ::operator new (ChunkSize, std::align_val_t{ChunkSize});
  auto* chunk = new (memory) Chunk;
  chunk->Slot = slot;
  ++Chunks;
  Link(sizes, chunk);
  return chunk;
}

void* TakeSlot(Chunk* chunk) {
  if (void* slot = chunk->FreeSlots) {
    chunk->FreeSlots = *static_cast<void**>(slot);
    return slot;
  }
  void* slot = reinterpret_cast<char*>(chunk) + chunk->Fresh;
  chunk->Fresh += chunk->Slot;
  return slot;
}

bool IsFull(const Chunk* chunk) {
  return chunk->FreeSlots == nullptr && chunk->Fresh + chunk->Slot > ChunkSize;
}

}  // namespace

void* Allocate(std::size_t size) {
  const std::size_t slot = SlotFor(size == 0 ? 1 : size);
  if (slot > LargestSlot) {
    void* block = ::operator new(size);
    ++Nodes;
    return block;
  }
  SizeClass& sizes = ClassOf(slot);
  Chunk* chunk = sizes.WithRoom != nullptr ? sizes.WithRoom : NewChunk(sizes, slot);
  void* block = TakeSlot(chunk);
  ++chunk->Used;
  ++Nodes;
  if (IsFull(chunk)) Unlink(sizes, chunk);
  return block;
}

void Release(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  --Nodes;
  const std::size_t slot = SlotFor(size == 0 ? 1 : size);
  if (slot > LargestSlot) {
    ::operator delete(block);
    return;
  }
  SizeClass& sizes = ClassOf(slot);
  Chunk* chunk = ChunkOf(block);
  // A chunk is among its size's chunks with room exactly while it is not full.
  const bool wasFull = IsFull(chunk);
  if (--chunk->Used == 0) {
    if (!wasFull) Unlink(sizes, chunk);
    chunk->~Chunk();
    ::operator delete (chunk, ChunkSize, std::align_val_t{ChunkSize});
    --Chunks;
    return;
  }
  *static_cast<void**>(block) = chunk->FreeSlots;
  chunk->FreeSlots = block;
  if (wasFull) Link(sizes, chunk);
}

std::size_t NodesInUse() { return Nodes; }

std::size_t ChunksHeld() { return Chunks; }

}  // namespace node_pool
