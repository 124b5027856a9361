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
// Midpoints add two such values and are taken in 64 bits.
int LineLeft(const LinePlacement& line);
int LineTop(const LinePlacement& line);

TRect BoxRect(const LinePlacement& line);
TRect ButtonRect(const LinePlacement& line, const TRect& box);
TRect TextRect(const TRect& button, const TSize& extent);
TRect LineRect(const LinePlacement& line, const TRect& text);

LineRects Layout(const LinePlacement& line, const TSize& extent);

}  // namespace line_geometry
