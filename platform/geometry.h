#pragma once
// Value types for points, sizes and rectangles. The window system's own
// coordinates are 16-bit; these hold them in int so that intermediate results
// (lines far above or below the view) never wrap. Right and bottom are
// exclusive: a rectangle whose left equals its right contains no point.

#include <algorithm>

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr TRect() = default;
  constexpr TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(TPoint p) const {
    return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
  }
  constexpr TRect OffsetBy(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  constexpr TRect Intersection(const TRect& o) const {
    TRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
    return r.IsEmpty() ? TRect{} : r;
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A rectangle's centre, rounded toward the top left: where a click hits it.
constexpr TPoint Centre(const TRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// What any screen can show: a few of the largest screens (7680 x 4320) side
// by side. A window, control or picture beyond it is damaged input, and a
// buffer of that size stays below 256 MB. The window system's coordinates
// are 16-bit, well beyond the bound.
constexpr int MaxScreenExtent = 8192;
