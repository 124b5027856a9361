#include "bench/heap_in_use.h"

#include <malloc.h>

// Blocks from the arenas and blocks mapped on their own alike.
size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}
