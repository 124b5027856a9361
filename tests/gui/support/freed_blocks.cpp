/*
 * Replaces the program's global new and delete so that a test can see which heap addresses have
 * been given back. The constructor sorts the watched addresses and publishes the object in Active;
 * from then on a delete on the same thread looks its address up and sets a flag, and Freed counts
 * the flags. The allocation forms end in malloc or aligned_alloc and the delete forms in free, so
 * they share one heap.
 */
#include "tests/gui/support/freed_blocks.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {

std::atomic<FreedBlocks*> Active{nullptr};
std::thread::id WatchingThread;

}  // namespace

FreedBlocks::FreedBlocks(std::vector<const void*> blocks) : Blocks(std::move(blocks)) {
  // Mark and MarkWithin search by halves, so the order must be settled before Active is set below;
  // a delete must not meet half-built vectors.
  std::sort(Blocks.begin(), Blocks.end());
  IsFreed.assign(Blocks.size(), 0);
  WatchingThread = std::this_thread::get_id();
  Active = this;
}

// Cleared before the members go, so the vectors' own deletes no longer reach Mark.
FreedBlocks::~FreedBlocks() { Active = nullptr; }

size_t FreedBlocks::Freed() const {
  return static_cast<size_t>(std::count(IsFreed.begin(), IsFreed.end(), 1));
}

// Allocates nothing: it runs inside operator delete.
void FreedBlocks::Mark(const void* block) {
  const auto found = std::lower_bound(Blocks.begin(), Blocks.end(), block);
  // lower_bound gives the first address not below block, which may be a later one; hence the
  // comparison.
  if (found != Blocks.end() && *found == block)
    IsFreed[static_cast<size_t>(found - Blocks.begin())] = 1;
}

void FreedBlocks::MarkWithin(const void* block, std::size_t size) {
  const auto* begin = static_cast<const char*>(block);
  auto found = std::lower_bound(Blocks.begin(), Blocks.end(), block);
  // The end is exclusive: a block at 1000 of size 64 marks watched addresses 1000 to 1063, not
  // 1064.
  for (; found != Blocks.end() && static_cast<const char*>(*found) < begin + size; ++found)
    IsFreed[static_cast<size_t>(found - Blocks.begin())] = 1;
}

namespace {

FreedBlocks* WatchOfThisThread() {
  FreedBlocks* watch = Active.load(std::memory_order_relaxed);
  return watch != nullptr && std::this_thread::get_id() == WatchingThread ? watch : nullptr;
}

}  // namespace

namespace {

void* AlignedBlock(std::size_t size, std::align_val_t alignment) {
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a multiple of the alignment: size 20 at 16 gives 35 / 16 * 16 = 32, and
  // size 0 counts as 1 and gives 16.
  const std::size_t rounded = ((size == 0 ? 1 : size) + align - 1) / align * align;
  return std::aligned_alloc(align, rounded);
}

}  // namespace

// The replaceable allocation functions of the whole test program; the array
// forms go through these. The nothrow forms are replaced too: a sanitizer's
// own would hand out blocks that the delete below could not free (Qt's item
// models allocate some that way).
void* operator new(std::size_t size) {
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* block) noexcept {
  if (FreedBlocks* watch = WatchOfThisThread(); watch != nullptr && block != nullptr)
    watch->Mark(block);
  std::free(block);
}

// The size is dropped: only the exact address is marked, unlike in the sized aligned form.
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

void operator delete(void* block, const std::nothrow_t&) noexcept { operator delete(block); }

void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* block = AlignedBlock(size, alignment)) return block;
  throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AlignedBlock(size, alignment);
}

void operator delete(void* block, std::align_val_t) noexcept { operator delete(block); }

void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  operator delete(block);
}

void operator delete(void* block, std::size_t size, std::align_val_t) noexcept {
  if (FreedBlocks* watch = WatchOfThisThread(); watch != nullptr && block != nullptr)
    watch->MarkWithin(block, size);
  std::free(block);
}
