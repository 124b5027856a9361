#pragma once
// The pictures of the expand button and the leaf marker, as offsets from the
// button's top-left corner inside its 10 x 10 square. Outlines are polylines
// drawn with a black pen; the strokes and the dot fill them in cyan.

#include <array>

#include "platform/geometry.h"

namespace glyphs {

struct Stroke {
  TPoint From;
  TPoint To;
};

// A plus sign, closed.
inline constexpr std::array<TPoint, 13> CollapsedOutline{{{0, 3},
                                                          {3, 3},
                                                          {3, 0},
                                                          {6, 0},
                                                          {6, 3},
                                                          {9, 3},
                                                          {9, 6},
                                                          {6, 6},
                                                          {6, 9},
                                                          {3, 9},
                                                          {3, 6},
                                                          {0, 6},
                                                          {0, 3}}};
// A minus sign, closed.
inline constexpr std::array<TPoint, 5> ExpandedOutline{{{0, 3}, {9, 3}, {9, 6}, {0, 6}, {0, 3}}};
// A small square, closed.
inline constexpr std::array<TPoint, 5> LeafOutline{{{3, 3}, {6, 3}, {6, 6}, {3, 6}, {3, 3}}};

// The first two fill a minus; all four fill a plus.
inline constexpr std::array<Stroke, 4> SignStrokes{
    {{{1, 4}, {9, 4}}, {{1, 5}, {9, 5}}, {{4, 1}, {4, 9}}, {{5, 1}, {5, 9}}}};
inline constexpr int MinusStrokeCount = 2;

// The inside of the leaf marker, set in this order.
inline constexpr std::array<TPoint, 4> LeafDot{{{4, 4}, {4, 5}, {5, 4}, {5, 5}}};

}  // namespace glyphs
