/*
 * Multiplies and divides in 64 bits, so the product cannot overflow, and rounds halves away from
 * zero.
 */
#include "platform/win_types.h"

#include <cstdlib>
#include <limits>

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = static_cast<int64_t>(a) * b;
  const int64_t half = std::llabs(static_cast<int64_t>(c)) / 2;
  const bool negative = (product < 0) != (c < 0);
  // Rounding works on magnitudes: for -7 * 1 / 2, (7 + 1) / 2 = 4, then -4.
  const int64_t magnitude = (std::llabs(product) + half) / std::llabs(static_cast<int64_t>(c));
  const int64_t result = negative ? -magnitude : magnitude;
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
    return -1;
  return static_cast<int>(result);
}
