/*
 * Adds the usable size of each block taken through operator new to a running total, subtracts it
 * on delete, and keeps the highest total reached. A scope object sets that maximum back to the
 * current total and later reports the rise above it. Both counters are shared by all threads and
 * scopes, so starting a second scope also resets the maximum that an earlier one reads.
 */
#include "tests/support/heap_peak.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> InUse{0};
std::atomic<size_t> Peak{0};

void* Allocate(size_t size) {
  // malloc(0) may return null, which would pass for exhausted memory here.
  void* block = std::malloc(std::max<size_t>(size, 1));
  if (block == nullptr) throw std::bad_alloc();
  const size_t now = InUse += malloc_usable_size(block);
  size_t peak = Peak.load();
  // A failed exchange reloads peak, so the loop ends once a higher maximum is stored.
  while (now > peak && !Peak.compare_exchange_weak(peak, now)) {
  }
  return block;
}

void Release(void* block) noexcept {
  if (block == nullptr) return;
  InUse -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

HeapPeak::HeapPeak() : Start(InUse.load()) { Peak = Start; }

size_t HeapPeak::Bytes() const { return Peak.load() - Start; }

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
