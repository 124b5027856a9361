#pragma once
// Where a scroll message asks one axis to go, before clamping. Both axes
// answer the same codes; they differ only in their steps and their end.

#include <cstdint>
#include <optional>

struct ScrollAxis {
  int64_t Position = 0;
  int64_t LineStep = 0;
  int64_t PageStep = 0;
  int64_t End = 0;
};

// The new position for a line, page, thumb-release or end code; nothing for
// the codes that move nothing (thumb tracking, top, end of scroll, unknown).
std::optional<int64_t> ScrollTarget(uint16_t code, int16_t thumb, const ScrollAxis& axis);
