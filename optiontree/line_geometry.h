#pragma once
// The geometry of one line of the option tree as pure arithmetic: where the
// check box, the expand button and the label stand, given the line's place
// and the label's extent. Painting and hit testing both build on these, so a
// click lands on exactly the pixels that were drawn.
//
// From left to right a line is: a gap, the box (13 x 13, or nothing), a gap,
// the button (10 x 10, or nothing), a gap, the label; all three are centred
// on the line's middle. Rectangles are client coordinates with exclusive
// right and bottom edges.

#include <cstdint>

#include "platform/geometry.h"

struct LinePlacement {
  int Depth = 0;
  int LineIndex = 0;
  int TopLine = 0;
  int LineHeight = 0;
  int LeftOffset = 0;
  bool HasBox = true;
  bool ShowsButton = true;
};

struct LineRects {
  TRect Box;
  TRect Button;
  TRect Text;
  TRect Line;
};

namespace line_geometry {

constexpr int IndentPerLevel = 25;
constexpr int Gap = 3;
constexpr int BoxSize = 13;
constexpr int ButtonSize = 10;

// The inputs are the control's 16-bit fields, so every coordinate fits in
// int: the largest line top, (32767 + 32768) x 32768, stays under 2^31.
// Midpoints add two such values and are taken in 64 bits. Inline, as every
// measured label and every painted line goes through them.

namespace detail {

// Halves truncate toward zero, also for lines above the view.
inline int Midpoint(int low, int high) {
  return static_cast<int>((static_cast<int64_t>(low) + high) / 2);
}

}  // namespace detail

inline int LineLeft(const LinePlacement& line) {
  return line.Depth * IndentPerLevel - line.LeftOffset;
}

inline int LineTop(const LinePlacement& line) {
  return (line.LineIndex - line.TopLine) * line.LineHeight;
}

// A part that a line does not show is an empty rectangle at the place where
// it would start, so the parts after it move left by its width.
inline TRect BoxRect(const LinePlacement& line) {
  const int left = LineLeft(line) + Gap;
  const int middle = LineTop(line) + line.LineHeight / 2;
  if (!line.HasBox) return {left, middle, left, middle};
  const int top = middle - 6;
  return {left, top, left + BoxSize, top + BoxSize};
}

inline TRect ButtonRect(const LinePlacement& line, const TRect& box) {
  const int left = box.right + Gap;
  const int centre = detail::Midpoint(box.top, box.bottom);
  if (!line.ShowsButton) return {left, centre, left, centre};
  const int top = centre - 5;
  return {left, top, left + ButtonSize, top + ButtonSize};
}

inline TRect TextRect(const TRect& button, const TSize& extent) {
  const int left = button.right + Gap;
  const int top = detail::Midpoint(button.top, button.bottom) - extent.cy / 2;
  return {left, top, left + extent.cx, top + extent.cy};
}

inline TRect LineRect(const LinePlacement& line, const TRect& text) {
  const int top = LineTop(line);
  return {LineLeft(line), top, text.right, top + line.LineHeight};
}

inline LineRects Layout(const LinePlacement& line, const TSize& extent) {
  LineRects rects;
  rects.Box = BoxRect(line);
  rects.Button = ButtonRect(line, rects.Box);
  rects.Text = TextRect(rects.Button, extent);
  rects.Line = LineRect(line, rects.Text);
  return rects;
}

}  // namespace line_geometry
