#pragma once
// The control keeps its counts, line numbers and pixel positions in signed
// 16-bit fields. Anything that could leave that range is computed in 64-bit
// arithmetic and brought back here, so that a huge tree or an extreme input
// saturates at the limit instead of wrapping into a corrupt value.

#include <cstdint>
#include <limits>

constexpr int16_t ClampToInt16(int64_t value) {
  constexpr int64_t low = std::numeric_limits<int16_t>::min();
  constexpr int64_t high = std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(value < low ? low : value > high ? high : value);
}

// A scroll position: first below 0 becomes 0, then above the end becomes the end.
constexpr int16_t ClampScrollPosition(int64_t position, int16_t end) {
  if (position < 0) position = 0;
  if (position > end) position = end;
  return ClampToInt16(position);
}
