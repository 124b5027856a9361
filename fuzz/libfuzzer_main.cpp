// The libFuzzer side of one fuzz entry; ZORVEX_FUZZ_ENTRY names it. Every
// input is held to the heap budget: the sanitizer's allocation hooks follow
// the bytes in use and their peak while the entry runs.

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"

namespace {

std::atomic<size_t> InUse{0};
std::atomic<size_t> Peak{0};

void Allocated(const volatile void*, size_t size) {
  const size_t now = InUse += size;
  size_t peak = Peak.load();
  while (now > peak && !Peak.compare_exchange_weak(peak, now)) {
  }
}

void Freed(const volatile void* block) {
  // The hook hands the block over as volatile; the size query takes it plain.
  InUse -= __sanitizer_get_allocated_size(const_cast<const void*>(block));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  __sanitizer_install_malloc_and_free_hooks(Allocated, Freed);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t start = InUse.load();
  Peak = start;
  ZORVEX_FUZZ_ENTRY(FuzzInput(data, size));
  const size_t held = Peak.load() - start;
  if (held > FuzzHeapBudget) {
    std::fprintf(stderr, "==FUZZ== the input had %zu MiB of heap at once, the budget is %zu MiB\n",
                 held >> 20, FuzzHeapBudget >> 20);
    std::abort();
  }
  return 0;
}
