#include "fuzz/model/choice_source.h"

uint32_t ByteChoices::Below(uint32_t count) {
  // As few bytes as the count needs, so that the fuzzer's mutations of one
  // byte change one choice.
  const size_t bytes = count <= 0x100 ? 1 : count <= 0x10000 ? 2 : 4;
  return Take(bytes) % count;
}

uint32_t ByteChoices::Take(size_t count) {
  if (Bytes.size() - Position < count) {
    Position = Bytes.size();
    RanDry = true;
    return 0;
  }
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) value |= uint32_t{Bytes[Position + i]} << (8 * i);
  Position += count;
  return value;
}
