// The libFuzzer side of one fuzz entry; ZORVEX_FUZZ_ENTRY names it.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ZORVEX_FUZZ_ENTRY(FuzzInput(data, size));
  return 0;
}
